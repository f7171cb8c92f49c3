/*
 * Works out which character ids a skill reaches and keeps them as a list of marks. Bind supplies
 * the simulator and the views that the look-ups read; with neither bound they give empty, null,
 * zero or 255 results. PreviewSkillTargets rebuilds the list, either from the attempted actions or
 * from the skill's target types, and journals it if it differs from the previous one. Hovered ids
 * live in a set of their own, which previews do not touch. The rules on adjacency, pending heroes
 * and vulnerability are free functions, fed with the data gathered here.
 */
#include "fight/client/target_preview.h"

#include <algorithm>
#include <exception>

#include "content/defs/skill_def.h"
#include "content/lookup/game_data_lookup.h"
#include "engine/core/engine.h"
#include "engine/core/journal.h"
#include "fight/client/target_rules.h"
#include "fight/scene/character_manager.h"
#include "sim/combat/character.h"
#include "sim/combat/skill.h"
#include "sim/database/game_database.h"
#include "sim/match/sim_board.h"
#include "sim/match/simulator.h"
#include "sim/records/element_resistances.h"
#include "sim/records/sim_config.h"

namespace fight {

namespace {

const char* MarkName(TargetPreview::Mark mark) {
  switch (mark) {
    case TargetPreview::Mark::Targeted:
      return "targeted";
    case TargetPreview::Mark::Area:
      return "area";
    // Leaves for the final return, so the function yields a name on every path.
    case TargetPreview::Mark::Targetable:
      break;
  }
  return "targetable";
}

// Null covers both a skill without an id and an id the content look-up throws on. The pointer is
// borrowed from the game data.
const SkillDef* DefinitionOf(const Raid::Skill& skill) {
  if (!skill.m_SkillDefId) return nullptr;
  try {
    return &GameUtils::GameData().GetSkillById(*skill.m_SkillDefId);
  } catch (const std::exception&) {
    return nullptr;
  }
}

// Without a current engine the line is dropped, so marks can be kept with no journal at hand.
void JournalLine(const char* text, std::vector<engine::JournalField> fields) {
  if (engine::Engine* engine = engine::Engine::Current())
    engine->GetJournal().Info(TargetPreview::kChannel, text, fields);
}

}  // namespace

// Both pointers are borrowed: what they point to must outlive this object or be replaced by
// another Bind. Marks and hovered ids stay as they are.
void TargetPreview::Bind(const Raid::Simulator* simulator, const CharacterManager* characters) {
  simulator_ = simulator;
  characters_ = characters;
}

// ---- hover marks ----

void TargetPreview::SetCharacterHovered(const std::string& id, bool hovered) {
  if (hovered) {
    hovered_.insert(id);
  } else {
    hovered_.erase(id);
  }
}

void TargetPreview::HideAllHoveredIndicators() { hovered_.clear(); }

// ---- look-ups ----

std::vector<std::string> TargetPreview::SideIds(bool playerSide) const {
  std::vector<std::string> ids;
  if (characters_ == nullptr) return ids;
  for (const CharacterManager::View& view : playerSide ? characters_->m_PlayerViews : characters_->m_EnemyViews) {
    ids.push_back(view.id);
  }
  return ids;
}

// Only the id is compared, not the side, and the first match in stage order is returned.
Raid::CharacterPtr TargetPreview::StageCharacter(const std::string& id) const {
  if (simulator_ == nullptr) return nullptr;
  for (const Raid::CharacterPtr& character : simulator_->m_StageCharacters) {
    if (character != nullptr && character->m_Id == id) return character;
  }
  return nullptr;
}

bool TargetPreview::CharactersAreAdjacent(const std::string& a, const std::string& b) const {
  const Raid::CharacterPtr first = StageCharacter(a);
  const Raid::CharacterPtr second = StageCharacter(b);
  return CharactersAreAdjacent(first.get(), second.get());
}

// The line searched is that of the first character's side. A null second one is passed on, as
// happens when the id overload finds no such character.
bool TargetPreview::CharactersAreAdjacent(const Raid::Character* a, const Raid::Character* b) const {
  if (a == nullptr) return false;
  return fight::CharactersAreAdjacent(a, b, SideIds(a->m_IsPlayer));
}

std::uint8_t TargetPreview::GetByteIndexOfCharacter(const Raid::Character* character) const {
  if (simulator_ == nullptr) return 255;
  return fight::GetByteIndexOfCharacter(simulator_->m_StageCharacters, character);
}

// Controlling player 2 counts only in a sandbox fight; elsewhere the flag is ignored and the ally
// list is returned. The pointer leads into the board and is valid only as long as the board is.
const Raid::CharacterList* TargetPreview::ControlledCharacters(bool controllingPlayer2) const {
  if (simulator_ == nullptr || simulator_->m_SimBoard == nullptr) return nullptr;
  const bool sandbox = simulator_->HasConfig() && simulator_->Config().IsSandbox();
  const Raid::SimBoard& board = *simulator_->m_SimBoard;
  return sandbox && controllingPlayer2 ? &board.m_EnemyCharacters : &board.m_AllyCharacters;
}

int TargetPreview::PendingCharacters(bool controllingPlayer2, std::size_t heroesWithChosenSkill) const {
  const Raid::CharacterList* controlled = ControlledCharacters(controllingPlayer2);
  return controlled != nullptr ? fight::PendingCharacters(*controlled, heroesWithChosenSkill) : 0;
}

Raid::CharacterPtr TargetPreview::NextPendingCharacter(bool controllingPlayer2,
                                                       std::size_t heroesWithChosenSkill) const {
  const Raid::CharacterList* controlled = ControlledCharacters(controllingPlayer2);
  if (controlled == nullptr) return nullptr;
  // With no views bound every character counts as shown; otherwise its view needs an object that
  // is active in the tree.
  const auto shown = [this](const Raid::Character& character) {
    if (characters_ == nullptr) return true;
    const CharacterManager::View* view = characters_->Find(character.m_Id, character.m_IsPlayer);
    const engine::Object* object = view != nullptr ? view->object.Get() : nullptr;
    return object != nullptr && object->ActiveInTree();
  };
  // The simulator needs no check here, since a non-null list above implies that it is bound.
  return fight::NextPendingCharacter(*controlled, heroesWithChosenSkill, simulator_->m_PlayerAttemptedActions, shown);
}

// ---- the skill's targets ----

bool TargetPreview::IsVulnerableTo(const Raid::Skill& skill, const Raid::Character& character) const {
  const SkillDef* definition = DefinitionOf(skill);
  if (definition == nullptr || simulator_ == nullptr) return false;
  Raid::Decimal resistance(1);
  try {
    // If this look-up throws, the resistance is 1 and the shared rule still decides.
    resistance = simulator_->Database().GetElementResistances(definition->m_Element).GetResistance(character.m_Element);
  } catch (const std::exception&) {
    resistance = Raid::Decimal(1);
  }
  return IsVulnerable(character, resistance);
}

// Id, mark and flag must all match for an entry to be dropped, so one character can be listed both
// as Targeted and as Area.
void TargetPreview::Add(const std::string& id, Mark mark, bool vulnerable) {
  const ViewMark entry{id, mark, vulnerable};
  if (std::find(marks_.begin(), marks_.end(), entry) == marks_.end()) marks_.push_back(entry);
}

void TargetPreview::HideAllTargetSelectors() {
  if (!marks_.empty()) JournalLine("clear", {});
  marks_.clear();
}

// Writes the whole list in order, not just the entries that changed.
void TargetPreview::Journal() const {
  for (const ViewMark& mark : marks_) {
    JournalLine(
        "mark",
        {{"character", mark.id}, {"mark", MarkName(mark.mark)}, {"vulnerable", mark.vulnerable ? "true" : "false"}});
  }
}

void TargetPreview::PreviewSkillTargets(const Raid::SkillPtr& skill, bool onTimeline, bool areaFlag,
                                        bool controllingPlayer2) {
  // A null skill leaves the earlier marks standing, as the list is cleared only afterwards.
  if (skill == nullptr) return;
  const std::vector<ViewMark> before = marks_;
  marks_.clear();
  const Raid::TargetType main = SkillDef::GetMainTargetType(*skill);
  const SkillDef* definition = DefinitionOf(*skill);
  const bool needsChoice = definition != nullptr && definition->NeedsChosenTarget();
  const Raid::CharacterPtr owner = skill->m_OwnerId ? StageCharacter(*skill->m_OwnerId) : nullptr;
  // Neighbours are marked Targeted whether the skill is planned or only held, and never as
  // vulnerable, being on the caster's own side.
  const auto adjacentTo = [&](const Raid::Character& caster) {
    for (const std::string& id : SideIds(caster.m_IsPlayer)) {
      if (CharactersAreAdjacent(caster.m_Id, id)) Add(id, Mark::Targeted, false);
    }
  };
  // The area indicators: every view the area reaches, when shown.
  const auto area = [&](const Raid::Character* caster) {
    if (!areaFlag || caster == nullptr) return;
    using enum Raid::TargetType;
    // A random type could hit anyone on its side, so it marks the whole side just as the
    // corresponding "all" type does.
    const bool allies = skill->HasTargetType(ALL_ALLIES) || skill->HasTargetType(RANDOM_ALLY);
    const bool enemies = skill->HasTargetType(ALL_ENEMIES) || skill->HasTargetType(RANDOM_ENEMY);
    const bool all = skill->HasTargetType(ALL);
    for (const bool playerSide : {true, false}) {
      // Sides are relative to the caster: for an enemy caster with ALL_ENEMIES the player side
      // passes the test below and the enemy side is skipped.
      const bool ownSide = playerSide == caster->m_IsPlayer;
      if (!(all || (allies && ownSide) || (enemies && !ownSide))) continue;
      for (const std::string& id : SideIds(playerSide)) {
        const Raid::CharacterPtr character = StageCharacter(id);
        Add(id, Mark::Area, character != nullptr && !ownSide && IsVulnerableTo(*skill, *character));
      }
    }
  };
  // Only skills whose reach depends on who plays them or on a chosen target are read from the
  // planned actions; on the timeline, others still take the branch by target type.
  const bool planned =
      onTimeline && (main == Raid::TargetType::SELF || main == Raid::TargetType::ADJACENT_ALLIES || needsChoice);
  if (planned) {
    if (simulator_ != nullptr) {
      for (const Raid::CharacterAction& action : simulator_->m_PlayerAttemptedActions) {
        if (action.m_Skill == nullptr || action.m_Caster == nullptr) continue;
        // Matched by definition id rather than by object, so another instance of the same skill
        // finds its action.
        if (action.m_Skill->m_SkillDefId != skill->m_SkillDefId) continue;
        if (action.m_Target != nullptr) {
          const bool otherSide = action.m_Target->m_IsPlayer != action.m_Caster->m_IsPlayer;
          Add(action.m_Target->m_Id, Mark::Targeted, otherSide && IsVulnerableTo(*skill, *action.m_Target));
        }
        if (main == Raid::TargetType::SELF) {
          Add(action.m_Caster->m_Id, Mark::Targeted, false);
        } else if (main == Raid::TargetType::ADJACENT_ALLIES) {
          adjacentTo(*action.m_Caster);
        } else {
          area(action.m_Caster.get());
        }
      }
    }
  } else {
    // The flag doubles as the side to mark: player 1 passes false and gets the enemy views, player
    // 2 passes true and gets the player views.
    if (skill->HasTargetType(Raid::TargetType::RANDOM_ENEMY)) {
      for (const std::string& id : SideIds(controllingPlayer2)) {
        const Raid::CharacterPtr character = StageCharacter(id);
        Add(id, Mark::Targetable, character != nullptr && IsVulnerableTo(*skill, *character));
      }
    } else if (main == Raid::TargetType::SELF && owner != nullptr) {
      Add(owner->m_Id, Mark::Targetable, false);
    } else if (main == Raid::TargetType::ADJACENT_ALLIES && owner != nullptr) {
      adjacentTo(*owner);
    }
    // Without a known owner no area is marked, since its sides could not be told apart.
    area(owner.get());
  }
  // The comparison includes order, so repeating the same preview over an unchanged fight writes
  // nothing.
  if (marks_ != before) Journal();
}

}  // namespace fight

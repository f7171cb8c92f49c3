// The encoders and decoders between the simulator's choices and the compact
// ServerActions record, and the skill instances a round carries for cards
// the other side has not seen yet.

#include <cstddef>
#include <exception>
#include <string>

#include "sim/combat/character.h"
#include "sim/combat/skill.h"
#include "sim/database/game_database.h"
#include "sim/database/skill_factory.h"
#include "sim/match/replay.h"

namespace Raid {

namespace {

// Meant for indexes below 255: 255 itself reads as kNoIndex, and 256 would wrap to 0.
uint8_t IndexOf(std::size_t index) { return static_cast<uint8_t>(index); }

// The first stage character with that id, as an index; 255 when none.
uint8_t CharacterIndex(const CharacterList& stageCharacters, const CharacterPtr& character) {
  if (!character) return kNoIndex;
  for (std::size_t j = 0; j < stageCharacters.size(); ++j) {
    // Matching goes by m_Id, so a different object that stands for the same character is found
    // too. Empty stage places are skipped but still count in the index.
    if (stageCharacters[j] && stageCharacters[j]->m_Id == character->m_Id) return IndexOf(j);
  }
  return kNoIndex;
}

// The result points into the match's own line-up, so it must not outlive that data. It is null
// when the line-up, the side's list or the hero is missing.
const HeroLineUp::HeroConfig* FirstHeroOf(const MatchData& match, bool player1,
                                          const std::optional<std::string>& heroId) {
  if (!match.m_HeroLineUp) return nullptr;
  const auto& heroes = player1 ? match.m_HeroLineUp->m_HeroesPlayer1 : match.m_HeroLineUp->m_HeroesPlayer2;
  if (!heroes) return nullptr;
  for (const HeroLineUp::HeroConfig& hero : *heroes) {
    if (hero.m_HeroId == heroId) return &hero;
  }
  return nullptr;
}

// A hidden card of the caster's list, created from the instance the round
// names for it. False when the instance is missing or unknown.
bool RevealCard(const GameDatabase& database, const MatchData& match, bool player1, Character& caster, std::size_t slot,
                const SkillInstanceList& instances, std::size_t position) {
  // Two indexes are in play: position is the action's place in the round, slot the card's place in
  // the caster's list. If the third action plays card 1, instances[2] fills m_Skills[1].
  if (position >= instances.size() || !instances[position]) return false;
  const SkillInstanceData& instance = *instances[position];
  if (!instance.m_DefId) return false;
  const SkillCreationData* record = database.Skills().Find(*instance.m_DefId);
  if (record == nullptr) return false;
  std::optional<std::string> runeId;
  // A caster without a line-up entry or skin is no failure; the card is then created without a
  // rune.
  if (const HeroLineUp::HeroConfig* hero = FirstHeroOf(match, player1, caster.m_DefId); hero && hero->m_Skin) {
    const auto findPerk = [&database](const std::string& id) { return database.Perks().Find(id); };
    runeId = hero->m_Skin->GetRuneForSkill(instance.m_DefId, findPerk);
  }
  // The instance's level comes with the round: one the skill's data cannot
  // build is a refused card, not a failed match.
  try {
    // Writes into the caster itself, so the card stays revealed after decoding, even if a later
    // entry of the round is refused. When CreateSkill throws, the slot is left hidden.
    caster.m_Skills[slot] = CreateSkill(*record, database, instance.m_Collectible, caster.m_Id, instance.m_Level,
                                        instance.m_CosmeticLevel, runeId);
  } catch (const std::exception&) {
    return false;
  }
  return true;
}

}  // namespace

// Writes one entry for each action, in the same order. BuildSkillInstances and DecodeActions pair
// skill instances with actions by that position, so no action may be dropped here, even if part of
// it is not found.
void ServerActions::EncodeSkillActions(const CharacterList& stageCharacters,
                                       const std::vector<CharacterAction>& characterActions) {
  if (actions) {
    actions->clear();
  } else {
    actions.emplace();
  }
  actions->reserve(characterActions.size());
  for (const CharacterAction& action : characterActions) {
    // Whatever the search below does not find stays at kNoIndex; DecodeActions refuses an entry
    // whose caster is still that.
    SkillAction entry{kNoIndex, kNoIndex, kNoIndex};
    for (std::size_t j = 0; j < stageCharacters.size(); ++j) {
      const CharacterPtr& character = stageCharacters[j];
      if (!character) continue;
      // The same character has the same id, without comparing it.
      if (action.m_Caster && (character == action.m_Caster || character->m_Id == action.m_Caster->m_Id)) {
        if (action.m_Skill) {
          if (action.m_Skill->m_IsUltimate) {
            // The ultimate is not part of m_Skills, so it gets the index one past the last card:
            // with five cards, 0 to 4 are cards and 5 is the ultimate. DecodeActions relies on the
            // same list length to recognise it.
            entry.skill = IndexOf(action.m_Caster->m_Skills.size());
          } else {
            const SkillList& skills = action.m_Caster->m_Skills;
            for (std::size_t k = 0; k < skills.size(); ++k) {
              if (skills[k] && skills[k]->m_SkillDefId == action.m_Skill->m_SkillDefId) {
                entry.skill = IndexOf(k);
                break;
              }
            }
          }
        }
        entry.caster = IndexOf(j);
      }
      // Tested apart from the caster, and without leaving the loop at a match, because the two
      // usually stand at different places; a character that targets itself gets the same index in
      // both fields.
      if (action.m_Target && (action.m_Target == character || action.m_Target->m_Id == character->m_Id)) {
        entry.target = IndexOf(j);
      }
    }
    actions->push_back(entry);
  }
}

// Without options, a choice or a match the field keeps its earlier value, which is kNoIndex in a
// fresh record.
void ServerActions::EncodeMulligan(const std::optional<std::vector<SkillPtr>>& options, const SkillPtr& choice) {
  if (!options || !choice) return;
  for (std::size_t i = 0; i < options->size(); ++i) {
    const SkillPtr& option = (*options)[i];
    if (option && option->m_SkillDefId == choice->m_SkillDefId) {
      mulligan = IndexOf(i);
      return;
    }
  }
}

// Without an offer, powers stays as it was. An offer with no choice still writes an entry whose
// power is kNoIndex, which DecodeActions accepts as no power taken. Taking the second offered
// power for stage place 4 gives {1, 4}.
void ServerActions::EncodePower(const std::optional<std::vector<Power>>& offered, const std::optional<Power>& choice,
                                const CharacterList& stageCharacters, const CharacterPtr& target) {
  if (!offered) return;
  PowerAction entry{kNoIndex, kNoIndex};
  if (choice) {
    for (std::size_t i = 0; i < offered->size(); ++i) {
      if ((*offered)[i].m_PowerDefId == choice->m_PowerDefId) {
        entry.power = IndexOf(i);
        break;
      }
    }
  }
  if (target) entry.target = CharacterIndex(stageCharacters, target);
  powers = std::vector<PowerAction>{entry};
}

// Flattens the grid row by row, with the hero's row as the target and no slot number.
// DecodeActions recovers the slot by counting neighbouring entries with the same target, so a
// hero's entries must stay together and in slot order.
void ServerActions::EncodeRaidPowers(const std::vector<std::string>& starterPowerIds, const RaidPowerGrid& grid) {
  powers = std::vector<PowerAction>(starterPowerIds.size());
  std::size_t j = 0;
  for (std::size_t hero = 0; hero < grid.size(); ++hero) {
    for (const std::optional<std::string>& id : grid[hero]) {
      // A row counts as filled from the left, so its first gap ends it.
      if (!id) break;
      // A grid holding more powers than there are starter ids has nowhere
      // to put the rest.
      if (j >= powers->size()) return;
      PowerAction& entry = (*powers)[j];
      entry = PowerAction{kNoIndex, IndexOf(hero)};
      for (std::size_t i = 0; i < starterPowerIds.size(); ++i) {
        if (starterPowerIds[i] == *id) {
          entry.power = IndexOf(i);
          break;
        }
      }
      ++j;
    }
  }
}

void ServerActions::EncodePerks(const RaidPerkAssignment& assignment, const CharacterList& stageCharacters) {
  // An empty assignment still produces a list, which DecodePerks turns into an empty assignment
  // and not into none.
  perks.emplace();
  for (const auto& [perkId, heroDefId] : assignment) {
    PerkAction entry{perkId, 0};
    // The search covers the first three stage places, which are player 1's; BuildSkillInstances
    // counts player 2's heroes from place 3.
    for (std::size_t j = 0; j < 3 && j < stageCharacters.size(); ++j) {
      if (stageCharacters[j] && stageCharacters[j]->m_DefId == heroDefId) {
        entry.target = IndexOf(j);
        break;
      }
    }
    perks->push_back(entry);
  }
}

// Decodes actions, then the mulligan, then powers, and returns at the first entry it refuses. By
// then decoded, choices, the power grid and revealed cards may already hold earlier entries, so
// the outputs are complete only on SUCCESS. raidPowers also selects the mode: with a value, powers
// fill the grid; without one, the first entry is a single offered power.
ActionResult ServerActions::DecodeActions(const GameDatabase& database, const CharacterList& stageCharacters,
                                          const std::optional<std::vector<Power>>& offeredPowers,
                                          const std::optional<std::vector<SkillPtr>>& mulliganOptions,
                                          const std::vector<std::string>& starterPowerIds, const MatchData& match,
                                          const std::optional<SkillInstanceList>& skillInstances,
                                          std::vector<CharacterAction>& decoded, DecodedChoices& choices,
                                          std::optional<RaidPowerGrid>& raidPowers, bool player1) const {
  if (actions) {
    for (std::size_t i = 0; i < actions->size(); ++i) {
      const SkillAction& entry = (*actions)[i];
      // The caster is checked before anything reads its skills.
      if (entry.caster == kNoIndex || entry.caster >= stageCharacters.size() || !stageCharacters[entry.caster]) {
        return ActionResult::WRONG_CASTER;
      }
      const CharacterPtr& caster = stageCharacters[entry.caster];
      // Reveals a card only where the caster's slot exists and is empty. The ultimate's index
      // equals the list size, so it does not get in here.
      if (skillInstances && entry.skill < caster->m_Skills.size() && !caster->m_Skills[entry.skill]) {
        if (!RevealCard(database, match, player1, *caster, entry.skill, *skillInstances, i)) {
          return ActionResult::CARD_NOT_IN_HAND;
        }
      }
      SkillPtr skill;
      // Must come before the lookup below, for which this index lies past the end of the list.
      if (entry.skill == caster->m_Skills.size()) {
        if (!caster->m_Ultimate) return ActionResult::CARD_NOT_IN_HAND;
        skill = caster->m_Ultimate;
      } else if (!TryGetByIndex(skill, caster->m_Skills, entry.skill)) {
        return ActionResult::CARD_NOT_IN_HAND;
      }
      CharacterPtr target;
      if (!TryGetByIndex(target, stageCharacters, entry.target)) return ActionResult::INVALID_TARGET;
      decoded.emplace_back(player1, std::move(skill), caster, std::move(target));
    }
  }

  if (mulligan != kNoIndex) {
    // Cleared before the lookup, so an index sent when there are no options leaves no mulligan and
    // is not refused.
    choices.m_Mulligan = nullptr;
    if (mulliganOptions && !TryGetByIndex(choices.m_Mulligan, *mulliganOptions, mulligan)) {
      return ActionResult::INVALID_MULLIGAN;
    }
  }

  // With no powers sent, the earlier power choice stands; it is reset only when there is an entry
  // to read.
  if (!powers || powers->empty()) return ActionResult::SUCCESS;
  if (!raidPowers) {
    choices.m_Power.reset();
    choices.m_PowerTarget = nullptr;
    const PowerAction& entry = powers->front();
    // Here kNoIndex is a valid answer, meaning no power, while the raid grid below refuses it. The
    // target is looked up in both cases.
    if (entry.power != kNoIndex) {
      if (!offeredPowers || entry.power >= offeredPowers->size()) return ActionResult::POWER_NOT_OFFERED;
      choices.m_Power = (*offeredPowers)[entry.power];
    }
    if (!TryGetByIndex(choices.m_PowerTarget, stageCharacters, entry.target)) {
      return ActionResult::INVALID_PERK_TARGET;
    }
    return ActionResult::SUCCESS;
  }

  std::size_t slot = 0;
  for (std::size_t i = 0; i < powers->size(); ++i) {
    const PowerAction& entry = (*powers)[i];
    // The slot goes on counting while the target stays the same and restarts at 0 when it changes:
    // targets 0, 0, 1 give slots 0, 1, 0. The i > 0 test keeps the first entry from looking at one
    // before it.
    slot = i > 0 && entry.target == (*powers)[i - 1].target ? slot : 0;
    // The grid is 3 by 3, so a fourth entry in a row for one hero reaches slot 3 and is refused,
    // as is a target of 3 or more, kNoIndex included.
    if (entry.target >= raidPowers->size() || slot >= (*raidPowers)[entry.target].size()) {
      return ActionResult::INVALID_PERK_TARGET;
    }
    if (entry.power == kNoIndex || entry.power >= starterPowerIds.size()) return ActionResult::POWER_NOT_OFFERED;
    (*raidPowers)[entry.target][slot] = starterPowerIds[entry.power];
    ++slot;
  }
  return ActionResult::SUCCESS;
}

// Without perks the assignment is left untouched and the result is true. On false it may already
// hold the perks before the refused entry, so it is usable only on true.
bool ServerActions::DecodePerks(std::optional<RaidPerkAssignment>& assignment,
                                const CharacterList& stageCharacters) const {
  if (!perks) return true;
  assignment.emplace();
  for (const PerkAction& entry : *perks) {
    if (entry.target == kNoIndex || entry.target >= stageCharacters.size() || !stageCharacters[entry.target]) {
      return false;
    }
    const std::string perkId = entry.perk.value_or("");
    // Refuses a perk listed twice, even for the same hero, before Add meets a key that is already
    // there.
    if (assignment->ContainsKey(perkId)) return false;
    assignment->Add(perkId, stageCharacters[entry.target]->m_DefId.value_or(""));
  }
  return true;
}

// The result has one place for each action, and a place stays null when its hero or card is not
// found, so later instances keep their position. RevealCard treats such a null as a missing card.
std::optional<SkillInstanceList> ServerRoundActions::BuildSkillInstances(
    const ServerActions& actions, const std::vector<HeroLineUp::HeroConfig>& heroes, bool player1) {
  if (!actions.actions) return std::nullopt;
  SkillInstanceList instances(actions.actions->size());
  for (std::size_t i = 0; i < actions.actions->size(); ++i) {
    const SkillAction& entry = (*actions.actions)[i];
    // Player 2's heroes stand from stage place 3 on, so caster 4 is hero 1 of that side. The
    // signed type lets a caster below 3 come out negative and be skipped.
    const int32_t position = player1 ? entry.caster : entry.caster - 3;
    if (position < 0 || static_cast<std::size_t>(position) >= heroes.size()) continue;
    const auto& skills = heroes[static_cast<std::size_t>(position)].m_Skills;
    // An index past the hero's cards, as an ultimate has when both lists are equally long, names
    // no instance.
    if (skills && entry.skill < skills->size()) instances[i] = (*skills)[entry.skill];
  }
  return instances;
}

}  // namespace Raid

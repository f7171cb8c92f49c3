// A hero view's row of hand cards on the fight screen: the view fills its
// row from its simulator character's hand, shows or hides it, enables the
// cards the simulator would let the hero play now, and draws and discards
// single cards.
#include <algorithm>
#include <exception>
#include <string>
#include <vector>

#include "content/defs/skill_def.h"
#include "content/lookup/game_data_lookup.h"
#include "engine/core/object.h"
#include "engine/core/tracked.h"
#include "engine/ui/ui_group.h"
#include "fight/cards/skill_handler.h"
#include "fight/links/board_screen_links.h"
#include "fight/links/fight_controller_links.h"
#include "fight/links/tutorial_rules_links.h"
#include "fight/scene/character_handler.h"
#include "sim/combat/character.h"
#include "sim/combat/skill.h"

namespace fight {

namespace {

// The view's character in `stage` and its 1-based place among its side;
// none when the view's id is absent.
struct Placed {
  Raid::CharacterPtr character;
  int slot = 0;
};

// Players and others are counted separately, and null entries are skipped without using up a
// place. For a stage of player "first", enemy "foe" and player "second", looking up "second" gives
// slot 2 although it stands third. The slot selects the row on the screen, so it depends on the
// stage keeping its order.
Placed Find(const std::vector<Raid::CharacterPtr>& stage, const std::string& id) {
  int players = 0;
  int others = 0;
  for (const Raid::CharacterPtr& character : stage) {
    if (character == nullptr) continue;
    const int slot = character->m_IsPlayer ? ++players : ++others;
    if (character->m_Id == id) return {character, slot};
  }
  return {};
}

// Clearing the skill is what frees a button: AddCardToHand takes the first one whose m_Skill is
// null, whatever its active state.
void Empty(SkillHandler& button) {
  button.SetSkill(nullptr);
  button.GetObject().SetActive(false);
}

// A null list excludes nothing, and a skill without a definition id cannot match, so it stays in
// the row.
bool Excluded(const std::vector<std::string>* excluded, const Raid::Skill& skill) {
  return excluded != nullptr && skill.m_SkillDefId &&
         std::find(excluded->begin(), excluded->end(), *skill.m_SkillDefId) != excluded->end();
}

}  // namespace

// `index` counts from zero and becomes sorting order index + 1, so hand entry 2 gets order 3.
void CharacterHandler::SetupSkillButton(const Raid::Character& caster, SkillHandler& button,
                                        const Raid::SkillPtr& skill, int index) {
  button.GetObject().SetActive(true);
  const SkillDef* def = nullptr;
  if (skill != nullptr && skill->m_SkillDefId) {
    // A failed lookup arrives as an exception. Catching it here leaves one button unfilled while
    // the rest of the row is still set up.
    try {
      def = &GameUtils::GameData().GetSkillById(*skill->m_SkillDefId);
    } catch (const std::exception&) {
      def = nullptr;
    }
  }
  // A card without a definition stays an active, unfilled button.
  if (def == nullptr) return;
  button.SetBaseCanvasSortingOrder(index + 1);
  button.GetObject().SetActive(true);
  button.SetCaster(caster);
  button.SetSkill(skill);
  button.SetSkillDef(def);
  button.UpdateManaCost();
  button.RefreshVisualIndicators(true, true);
}

// A slot outside 1 to 3 or a missing screen leaves both the buttons and the tutorial highlight
// untouched. The caller passes the caster's own slot, as the two are not checked against each
// other.
void CharacterHandler::SetupSkillButtons(const Raid::Character& caster, int slot,
                                         const std::vector<std::string>* excluded) {
  const fight::BoardScreenLinks* screen = ui::kit::Seated(m_Screen);
  if (screen == nullptr || slot < 1 || slot > 3) return;
  {
    const std::vector<SkillHandler*> buttons = screen->GetSkillButtons(slot);
    std::size_t hand = 0;
    // `hand` can run ahead of the buttons. With A, B, C in hand and B excluded, the second button
    // skips to entry 2 and shows C with order 3, and the leftover buttons are emptied. A null
    // entry is not skipped: it empties its button and keeps the gap.
    for (SkillHandler* button : buttons) {
      // A left-out card gives its button to the next card of the hand.
      while (hand < caster.m_Hand.size() && caster.m_Hand[hand] != nullptr && Excluded(excluded, *caster.m_Hand[hand]))
        ++hand;
      if (hand < caster.m_Hand.size() && caster.m_Hand[hand] != nullptr) {
        SetupSkillButton(caster, *button, caster.m_Hand[hand], static_cast<int>(hand));
      } else {
        Empty(*button);
      }
      ++hand;
    }
  }
  if (fight::TutorialRulesLinks* rules = ui::kit::Seated(m_TutorialRules)) rules->RefreshHighlightedSkill();
}

// A dead character still gets its row filled; m_IsAlive decides just whether the row is made
// visible. Playability is worked out last, over the buttons of the filled row.
void CharacterHandler::ShowSkillButtons(const std::vector<Raid::CharacterPtr>& stage,
                                        const std::vector<std::string>* excluded) {
  const Placed placed = Find(stage, m_Id);
  if (placed.character == nullptr) return;
  fight::BoardScreenLinks* screen = ui::kit::Seated(m_Screen);
  if (screen != nullptr) {
    if (placed.character->m_IsHero) screen->ShowSkillButtons(true);
    if (placed.character->m_IsAlive) screen->ShowCharacterSkillButtons(true, placed.slot);
  }
  SetupSkillButtons(*placed.character, placed.slot, excluded);
  if (screen == nullptr) return;
  fight::FightControllerLinks* game = ui::kit::Seated(m_Controller);
  for (SkillHandler* button : screen->GetSkillButtons(placed.slot)) {
    const std::string& name = button->GetObject().Name();
    // A button is tied to its card by object name, and the first card with that name decides.
    // Without a match the button keeps the enabled state it had.
    for (const Raid::SkillPtr& card : placed.character->m_Hand) {
      if (card == nullptr || card->m_Name != name) continue;
      button->SetEnabled(
          card->CanBePlayed(placed.character, stage, stage, game != nullptr ? game->MatchSimulator() : nullptr));
      break;
    }
  }
}

void CharacterHandler::HideSkillButtons(const std::vector<Raid::CharacterPtr>& stage) {
  const Placed placed = Find(stage, m_Id);
  if (placed.character == nullptr) return;
  if (fight::BoardScreenLinks* screen = ui::kit::Seated(m_Screen))
    screen->ShowCharacterSkillButtons(false, placed.slot);
}

// The card is looked up by definition id among the character's own skills, not in m_Hand. An
// unknown id or a row without a free button draws nothing.
void CharacterHandler::AddCardToHand(const std::vector<Raid::CharacterPtr>& stage, const std::string& skillDefId) {
  const Placed placed = Find(stage, m_Id);
  const fight::BoardScreenLinks* screen = ui::kit::Seated(m_Screen);
  if (placed.character == nullptr || screen == nullptr) return;
  const Raid::Character& caster = *placed.character;
  Raid::SkillPtr skill;
  // The definition id is optional, and an empty one compares unequal to any string, so no separate
  // check is needed.
  if (caster.m_Ultimate != nullptr && caster.m_Ultimate->m_SkillDefId == skillDefId) {
    skill = caster.m_Ultimate;
  } else {
    const auto found = std::find_if(caster.m_Skills.begin(), caster.m_Skills.end(), [&](const Raid::SkillPtr& s) {
      return s != nullptr && s->m_SkillDefId == skillDefId;
    });
    if (found != caster.m_Skills.end()) skill = *found;
  }
  if (skill == nullptr) return;
  const std::vector<SkillHandler*> buttons = screen->GetSkillButtons(placed.slot);
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    SkillHandler& button = *buttons[i];
    // Cards passed on the way are put back in order by position: one that was filled with order 3
    // on the second button, after an exclusion, gets 2 here.
    if (button.m_Skill != nullptr) {
      button.SetBaseCanvasSortingOrder(static_cast<int>(i) + 1);
      continue;
    }
    // A button whose discard is still playing already has a null skill and counts as free. The
    // interruption comes before the new card is set, so that RemoveCardFromHand does not shift the
    // row over it on resuming.
    button.InterruptOngoingDiscardAnimation();
    SetupSkillButton(caster, button, skill, static_cast<int>(i));
    button.HideVisualIndicators();
    const bool ultimate = button.m_Skill != nullptr && button.m_Skill->m_IsUltimate;
    GetEngine().GetJournal().Info(kChannel, "draw",
                                  {{"id", m_Id}, {"card", skillDefId}, {"button", std::to_string(i + 1)}});
    engine::StartTask(*this, ultimate ? button.DrawUltimateAnimation() : button.DrawAnimation());
    return;
  }
}

// Both parameters are taken by value: the coroutine needs its own copies across the wait, when the
// caller's objects may be gone.
engine::Task CharacterHandler::RemoveCardFromHand(std::vector<Raid::CharacterPtr> stage, std::string skillDefId) {
  const Placed placed = Find(stage, m_Id);
  const fight::BoardScreenLinks* screen = ui::kit::Seated(m_Screen);
  if (placed.character == nullptr || screen == nullptr) co_return;
  // Held as references: the row may go while the discard plays.
  std::vector<engine::Ref<SkillHandler>> row;
  for (SkillHandler* button : screen->GetSkillButtons(placed.slot)) row.emplace_back(button);
  // The row's size stands for "not found", and the loop's condition uses it to stop at the first
  // match.
  std::size_t discarded = row.size();
  for (std::size_t i = 0; i < row.size() && discarded == row.size(); ++i) {
    const SkillHandler* button = row[i].Get();
    if (button != nullptr && button->m_Skill != nullptr && button->m_Skill->m_SkillDefId == skillDefId) discarded = i;
  }
  if (discarded == row.size()) co_return;
  GetEngine().GetJournal().Info(kChannel, "discard",
                                {{"id", m_Id}, {"card", skillDefId}, {"button", std::to_string(discarded + 1)}});
  // Cleared before the wait, so a draw during the animation can already take this button.
  row[discarded].Get()->SetSkill(nullptr);
  co_await row[discarded].Get()->PlayDiscardAnimation();
  // Fetched again after the wait, because the button may have been destroyed meanwhile.
  SkillHandler* button = row[discarded].Get();
  if (button == nullptr) co_return;
  if (button->m_DiscardAnimationInterrupted) {
    // A drawn card has taken the button: nothing moves.
    button->m_DiscardAnimationInterrupted = false;
    co_return;
  }
  button->GetObject().SetActive(false);
  // Each button takes the card of its right neighbour. Discarding A from A, B, C and a free button
  // gives B, then C, then a null skill that hides the third button; the last one has no neighbour
  // and is emptied.
  for (std::size_t k = discarded; k < row.size(); ++k) {
    SkillHandler* here = row[k].Get();
    if (here == nullptr) continue;
    const SkillHandler* next = k + 1 < row.size() ? row[k + 1].Get() : nullptr;
    if (next == nullptr) {
      Empty(*here);
      continue;
    }
    const Raid::SkillPtr skill = next->m_Skill;
    here->SetSkill(skill);
    here->SetSkillDef(next->m_SkillDef);
    if (engine::UiGroup* group = here->m_Group.Get()) group->SetAlpha(skill != nullptr ? 1.0f : 0.0f);
    here->GetObject().SetActive(skill != nullptr);
  }
}

}  // namespace fight

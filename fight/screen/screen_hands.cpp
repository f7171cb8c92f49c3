/*
 * Works on the three heroes' hands through one flat list of skill buttons, which is rebuilt from
 * the screen's references at each call. The lookups and the bulk changes all go through that list,
 * so they share its order and its skipping of absent hands and buttons. Moving the hands starts
 * one task per hand and waits on a shared count. The mana displays take their number either from
 * the board's local side or straight from the caller.
 */
#include "fight/screen/screen_hands.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/utils/pointer_input.h"
#include "engine/core/engine.h"
#include "engine/core/templates.h"
#include "fight/cards/hand_handler.h"
#include "fight/cards/mulligan_card_handler.h"
#include "fight/cards/skill_handler.h"
#include "fight/hud/combat_floating_text.h"
#include "fight/links/chosen_cards_links.h"
#include "fight/screen/raid_ui_manager.h"
#include "sim/combat/skill.h"
#include "sim/match/sim_board.h"
#include "sim/match/simulator.h"
#include "ui/kit/controls.h"

namespace fight {

// ---- the skill buttons ----

std::vector<fight::SkillHandler*> ScreenHands::GetSkillButtons(int heroSlot) const {
  const RaidUIManager& screen = *screen_;
  const std::array<const engine::Ref<fight::HandHandler>*, 3> hands = {
      &screen.m_HandCharacter1, &screen.m_HandCharacter2, &screen.m_HandCharacter3};
  std::vector<fight::SkillHandler*> buttons;
  for (int slot = 1; slot <= 3; ++slot) {
    // The filter applies only to slots 1 to 3: slot 2 skips hands 1 and 3, while -1, 0 or 4 skips
    // none.
    if (heroSlot >= 1 && heroSlot <= 3 && slot != heroSlot) continue;
    const fight::HandHandler* hand = hands[static_cast<std::size_t>(slot - 1)]->Get();
    if (hand == nullptr) continue;
    for (const engine::Ref<fight::SkillHandler>& button : hand->m_SkillHandlers) {
      // References that no longer resolve are left out, so callers may use each pointer without a
      // null test. The pointers do not own the buttons and are meant for use at once, not for
      // keeping.
      if (fight::SkillHandler* handler = button.Get()) buttons.push_back(handler);
    }
  }
  return buttons;
}

fight::SkillHandler* ScreenHands::GetSkillButton(const std::string& skillDefId) const {
  for (fight::SkillHandler* button : GetSkillButtons(-1)) {
    // A button without a skill cannot match. If several buttons carry the same id, the first in
    // hero order wins, and null means that no hand holds it.
    if (button->m_Skill != nullptr && button->m_Skill->m_SkillDefId == skillDefId) return button;
  }
  return nullptr;
}

void ScreenHands::ShowCharacterSkillButtons(bool show, int heroSlot) {
  RaidUIManager& screen = *screen_;
  const engine::Ref<fight::HandHandler>* hand = heroSlot == 1   ? &screen.m_HandCharacter1
                                                : heroSlot == 2 ? &screen.m_HandCharacter2
                                                : heroSlot == 3 ? &screen.m_HandCharacter3
                                                                : nullptr;
  // Showing only turns on the hand itself; the buttons that hiding switched off come back through
  // ShowSkillButtons. Showing with a slot outside 1 to 3 changes nothing.
  if (hand != nullptr) ui::kit::SetShown(*hand, show);
  if (show) return;
  // Hiding clears the buttons of that hero, or of every hero for a slot
  // outside 1 to 3.
  for (fight::SkillHandler* button : GetSkillButtons(heroSlot)) {
    // The skill goes as well as the visibility, because ShowSkillButtons uses the skill to decide
    // which buttons may appear again.
    button->SetSkill(nullptr);
    button->GetObject().SetActive(false);
  }
}

void ScreenHands::ShowSkillButtons(bool show) {
  // A button appears only if it also has a skill, so empty places in a hand stay hidden when the
  // rest is shown.
  for (fight::SkillHandler* button : GetSkillButtons(-1))
    button->GetObject().SetActive(show && button->m_Skill != nullptr);
}

void ScreenHands::MakeSkillButtonsInteractable(bool interactable) {
  for (fight::SkillHandler* button : GetSkillButtons(-1)) {
    if (button->m_Skill != nullptr) button->SetInteractable(interactable);
  }
}

void ScreenHands::RefreshCardsVisualIndicators() {
  const fight::ChosenCardsLinks* chosen = ui::kit::Seated(screen_->m_Timeline);
  if (chosen == nullptr) return;
  // Both answers are read once before the loop, so all the buttons are marked against the same
  // state of the timeline.
  const bool instant = chosen->IsInstantSlotFree();
  const bool normal = chosen->IsNonInstantSlotFree();
  for (fight::SkillHandler* button : GetSkillButtons(-1)) button->RefreshVisualIndicators(instant, normal);
}

void ScreenHands::UnselectMulligan() {
  for (const engine::Ref<fight::MulliganCardHandler>& ref : screen_->m_MulliganCards) {
    if (fight::MulliganCardHandler* card = ref.Get()) card->SelectMulligan(false);
  }
}

engine::Task ScreenHands::MoveHands(bool down) {
  RaidUIManager& screen = *screen_;
  // Shared with the hands' callbacks, which may outlive this task.
  const auto pending = std::make_shared<int>(0);
  for (const engine::Ref<fight::HandHandler>* ref :
       {&screen.m_HandCharacter1, &screen.m_HandCharacter2, &screen.m_HandCharacter3}) {
    fight::HandHandler* hand = ref->Get();
    if (hand == nullptr) continue;
    // Counted before the hand's task starts, so the count cannot fall below zero even if that hand
    // finishes immediately. Three present hands give 3; with none it stays 0 and the wait below
    // ends without any callback.
    ++*pending;
    // The callback holds its own share of the counter, so a late call still writes to live memory.
    std::function<void()> done = [pending] { --*pending; };
    engine::StartTask(*hand, hand->MoveHand(down, std::move(done)));
  }
  // The reference stays valid during the wait because this task holds a share of the counter as
  // well. The wait ends once each started hand has called its callback.
  const int& left = *pending;
  co_await engine::Until([&left] { return left <= 0; });
}

// ---- the mana displays ----

int ScreenHands::LocalMana() const {
  const Raid::Simulator* simulator = screen_->FightSimulator();
  const Raid::SimBoard* board = simulator != nullptr ? simulator->m_SimBoard.get() : nullptr;
  // No fight or no board counts as 0 mana, so the bar is then set to empty rather than left as it
  // was.
  if (board == nullptr) return 0;
  return board->m_Player1 ? board->m_ManaPlayer1 : board->m_ManaPlayer2;
}

void ScreenHands::SetManaBar() {
  if (fight::ManaBarHandler* bar = screen_->ManaBar()) bar->Setup(LocalMana());
}

void ScreenHands::RefillManaBar() {
  // Same value as SetManaBar, but applied by a task on the bar, so it can take several frames. The
  // amount is read now, and later changes on the board do not reach this run.
  if (fight::ManaBarHandler* bar = screen_->ManaBar()) engine::StartTask(*bar, bar->SetupCoroutine(LocalMana()));
}

void ScreenHands::SetMana(int current, int maximum) {
  if (fight::ManaBallHandler* ball = screen_->m_ManaBallHandler.Get()) ball->SetMana(current, maximum);
}

void ScreenHands::ShowManaEffect(int amount, int max, int cost) {
  if (fight::ManaBallHandler* ball = screen_->m_ManaBallHandler.Get()) ball->ShowManaEffect(amount, max, cost);
}

void ScreenHands::ShowFloatingManaGained(int amount, bool spent) {
  RaidUIManager& screen = *screen_;
  const engine::Object* prefab = screen.m_AnimatedFloatingTextPrefab.Get();
  engine::UiGroup* layer = screen.m_CanvasInGame.Get();
  // Both are needed before anything is created: the prefab to copy and the layer to hold the copy.
  if (prefab == nullptr || layer == nullptr) return;
  engine::Object& text = engine::Instantiate(*prefab, &layer->GetObject());
  const engine::Vec3 pointer = GameUtils::GetPointerPosition();
  // Only x and y follow the pointer; the depth is fixed. The position is taken once, so the text
  // does not follow later pointer movement from here.
  text.GetTransform().SetPosition({pointer.x, pointer.y, 5.0f});
  // The sign comes from the flag alone, so the amount is passed as a positive number: 3 with spent
  // set reads "-3" followed by the mana icon.
  std::string caption(spent ? "-" : "+");
  caption += std::to_string(amount);
  caption += "<sprite name=mana_icon>";
  if (fight::CombatFloatingText* floating = text.Get<fight::CombatFloatingText>()) floating->Setup(caption, true);
  // The removal is scheduled at creation, so the text needs no owner to clean it up.
  screen.GetEngine().Destroy(text, RaidUIManager::kFloatingManaSeconds);
}

}  // namespace fight

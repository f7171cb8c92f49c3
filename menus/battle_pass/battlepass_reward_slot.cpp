/*
 * Runs one track column, from filling its visuals to claiming its reward or buying the next level.
 * The setup methods and UpdateSlotsStatus both end in SetCurrentSlot, which reads the main
 * visual's status and decides which place a tap will claim. OnPointerClick and the pay button
 * start coroutines, whose replies arrive in OnClaimed and OnLevelBought. Those two store the new
 * pass state in the player data first and refresh the screen afterwards, because the slots work
 * from that shared state. Layout handles and services may be empty, so they are tested before use.
 */
#include "menus/battle_pass/battlepass_reward_slot.h"

#include <string>

#include "core/audio/sound_id.h"
#include "core/text/composite_format.h"
#include "core/text/translation.h"
#include "core/utils/manager_access.h"
#include "core/utils/navigation.h"
#include "core/utils/sound.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/while_alive.h"
#include "engine/ui/button.h"
#include "menus/badges/todo_handler.h"
#include "menus/battle_pass/battlepass_reward_claim.h"
#include "menus/battle_pass/battlepass_reward_visuals.h"
#include "menus/battle_pass/battlepass_track_math.h"
#include "menus/battle_pass/battlepass_update_call.h"
#include "menus/battle_pass/popup_battlepass_handler.h"
#include "menus/links/menus_shell_links.h"
#include "model/player/player_data.h"
#include "net/endpoints/battlepass_api.h"
#include "net/session/session_access.h"
#include "ui/kit/controls.h"
#include "ui/popups/popups_manager.h"
#include "ui/toolkit/animation/ui_animation_handler.h"
#include "ui/toolkit/buttons/button_visuals.h"

namespace menus {

namespace {

constexpr float kBannerSeconds = 2.5f;

Model::QXBattlePassState* CurrentState() {
  Model::PlayerData* player = GameUtils::GetPlayerData();
  return player != nullptr ? player->GetCurrentBattlePassState() : nullptr;
}

// Says nothing when the menus shell is not seated.
void Banner(const Slot<MenusShellLinks>* seat, const std::string& text) {
  if (MenusShellLinks* shell = ui::kit::Seated(seat)) shell->ShowRefusalText(text, kBannerSeconds);
}

std::string Formatted(const std::string& textId, const std::string& value) {
  return GameUtils::FormatComposite(GameUtils::GetTranslation(textId), {value});
}

BattlepassRewardVisuals* VisualOf(engine::Object& child) { return child.Get<BattlepassRewardVisuals>(); }

}  // namespace

// The tier comes from the place and not from the reward, so m_BattlePassTier has to be right
// before this is called.
void BattlepassRewardSlot::BattlePassSlot::Setup(const Model::QXBattlePassReward& reward, int32_t index) const {
  if (BattlepassRewardVisuals* visual = m_BattlePassRewardVisual.Get()) visual->Setup(reward, m_BattlePassTier, index);
}

BattlepassRewardSlot::BattlepassRewardSlot(const BattlepassClaimServices& services)
    : BattlepassClaimServices(services) {
  // These are registered by string, so a changed string has to be changed wherever the call is
  // named too.
  RegisterCall("OnPointerClick", &BattlepassRewardSlot::OnPointerClick);
  RegisterCall("OnPayToAdvanceButtonClicked", &BattlepassRewardSlot::OnPayToAdvanceButtonClicked);
  RegisterCall("ChangeSlotPosition", &BattlepassRewardSlot::ChangeSlotPosition);
}

// Read from the pass on each call, so the label, the grey look and the deduction each use the
// price of that moment; without a pass it is 0.
int32_t BattlepassRewardSlot::Price() const {
  const Model::QXBattlePassData* pass = GameUtils::GetBattlePassData();
  return pass != nullptr ? pass->m_PurchaseExperienceHardCost : 0;
}

void BattlepassRewardSlot::Setup(const Model::QXBattlePassReward& reward, int32_t index) {
  m_MainBattlepassSlot.Setup(reward, index);
  SetSlotLevel(index);
}

// Both visuals are filled before SetSlotLevel, which ends by reading the main one's status.
// m_HasSecondary is not set here: unless it is already true, SetCurrentSlot ignores the VIP place.
void BattlepassRewardSlot::SetupDoubleSlot(const Model::QXBattlePassReward& premium,
                                           const Model::QXBattlePassReward& vip, int32_t index) {
  m_MainBattlepassSlot.Setup(premium, index);
  m_SecondaryBattlepassSlot.Setup(vip, index);
  SetSlotLevel(index);
}

void BattlepassRewardSlot::SetSlotLevel(int32_t index) {
  ui::kit::SetText(m_PayToAdvanceCostText, std::to_string(Price()) + " <sprite name=currency_hard>");
  // The icon stands for the whole level display: a template without it skips the number as well.
  // Index 0 shows the icon in place of a number, index 3 shows "3".
  if (m_ImageExperienceCurrency.Get() != nullptr) {
    ui::kit::SetText(m_TextLevel, std::to_string(index));
    ui::kit::SetShown(m_TextLevel, index != 0);
    ui::kit::SetShown(m_ImageExperienceCurrency, index == 0);
  }
  m_SlotIndex = index;
  SetCurrentSlot();
}

int32_t BattlepassRewardSlot::MainStatus() const {
  const BattlepassRewardVisuals* main = m_MainBattlepassSlot.m_BattlePassRewardVisual.Get();
  return static_cast<int32_t>(main != nullptr ? main->m_ClaimStatus : ClaimStatus::BASE);
}

// Picks the place a tap claims and puts its visual in front; the last child of the container is
// the front one. The main place is the default, and only a main reward already claimed hands over
// to the secondary. Single slots stop after the default.
void BattlepassRewardSlot::SetCurrentSlot() {
  m_CurrentBattlepassSlot = m_MainBattlepassSlot;
  if (!m_HasSecondary) return;
  ui::UIAnimationHandler* alternation = m_AnimationHandler.Get();
  engine::Object* container = m_SlotContianer.Get();
  const auto status = static_cast<ClaimStatus>(MainStatus());
  switch (status) {
    case ClaimStatus::BASE:
    case ClaimStatus::LOCKED:
      // This runs on every refresh, so a sequence already playing is left alone instead of being
      // started again.
      if (alternation != nullptr && !alternation->IsPlayingSequence()) alternation->PlaySequence();
      return;
    case ClaimStatus::MAIN_CLAIMABLE:
    case ClaimStatus::SECONDARY_CLAIMABLE:
      if (alternation != nullptr) alternation->StopSequence();
      if (container == nullptr) return;
      for (std::size_t i = 0; i < container->ChildCount(); ++i) {
        engine::Object& child = container->Child(i);
        const BattlepassRewardVisuals* visual = VisualOf(child);
        if (visual != nullptr && visual->m_RewardTier == Raid::BattlePassTier::PREMIUM) {
          // Moving a child reorders the list being walked, so the loop ends right after the move.
          child.SetSiblingIndex(static_cast<int>(container->ChildCount()) - 1);
          break;
        }
      }
      return;
    case ClaimStatus::CLAIMED: {
      if (alternation != nullptr) alternation->StopSequence();
      m_CurrentBattlepassSlot = m_SecondaryBattlepassSlot;
      BattlepassRewardVisuals* vip = m_SecondaryBattlepassSlot.m_BattlePassRewardVisual.Get();
      BattlepassRewardVisuals* premium = m_MainBattlepassSlot.m_BattlePassRewardVisual.Get();
      if (vip != nullptr) vip->SetToMainPosition();
      if (premium != nullptr) premium->SetToSecondaryPosition();
      if (container != nullptr) {
        // Collected first and moved afterwards, because a move shifts the indices: with a VIP
        // child at 0 of two, moving it last would make the walk meet it again at 1.
        std::vector<engine::Object*> vipChildren;
        for (std::size_t i = 0; i < container->ChildCount(); ++i) {
          engine::Object& child = container->Child(i);
          const BattlepassRewardVisuals* visual = VisualOf(child);
          if (visual != nullptr && visual->m_RewardTier == Raid::BattlePassTier::VIP) vipChildren.push_back(&child);
        }
        for (engine::Object* child : vipChildren) {
          child->SetSiblingIndex(static_cast<int>(container->ChildCount()) - 1);
        }
      }
      if (premium != nullptr) premium->HideInfo();
      return;
    }
  }
}

// Rotates the stack by one, so children A, B become B, A. Only the order on screen changes:
// m_CurrentBattlepassSlot stays, and a tap still claims the same place as before.
void BattlepassRewardSlot::ChangeSlotPosition() {
  engine::Object* container = m_SlotContianer.Get();
  if (container == nullptr || container->ChildCount() < 2) return;
  container->Child(0).SetSiblingIndex(static_cast<int>(container->ChildCount()) - 1);
}

void BattlepassRewardSlot::UpdateSlotsStatus(bool showPayToAdvance) {
  if (engine::Button* button = m_PayToAdvanceButton.Get()) {
    button->GetObject().SetActive(showPayToAdvance);
    if (auto* visuals = button->GetObject().Get<ui::ButtonVisuals>()) {
      const Model::PlayerData* player = GameUtils::GetPlayerData();
      // This alters the look only. With a price of 50, a balance of 49 greys the button and 50
      // does not, and a greyed button must still take a tap, since that tap opens the shop offer.
      visuals->ForceNonInteractableVisuals(player == nullptr || player->m_HardCurrency < Price());
    }
  }
  ui::kit::SetShown(m_ContainerNode, !showPayToAdvance);
  // The visuals update before SetCurrentSlot, which would otherwise choose the place from the old
  // status.
  if (BattlepassRewardVisuals* main = m_MainBattlepassSlot.m_BattlePassRewardVisual.Get()) main->UpdateStatus();
  if (m_HasSecondary) {
    if (BattlepassRewardVisuals* vip = m_SecondaryBattlepassSlot.m_BattlePassRewardVisual.Get()) vip->UpdateStatus();
  }
  SetCurrentSlot();
}

// The order of the tests decides the message. A tier the player lacks is reported first, even for
// a level already reached; then comes the claim; what remains is either claimed already or still
// ahead.
void BattlepassRewardSlot::OnPointerClick() {
  const Model::QXBattlePassState* state = CurrentState();
  const Model::QXBattlePassData* pass = GameUtils::GetBattlePassData();
  if (state == nullptr || pass == nullptr) return;
  const auto tier = static_cast<int32_t>(m_CurrentBattlepassSlot.m_BattlePassTier);
  if (state->m_Tier < tier) {
    std::string tierName = GameUtils::GetTranslation("POPUPS/TID_PREMIUM");
    const engine::Object* container = m_SlotContianer.Get();
    // While the two rewards alternate, the banner names the tier of the one now in front, which is
    // child 1 of a stack of two. A front child without a visual counts as VIP.
    if (container != nullptr && container->ChildCount() > 1) {
      const BattlepassRewardVisuals* front = VisualOf(container->Child(1));
      if (front == nullptr || front->m_RewardTier != Raid::BattlePassTier::PREMIUM) {
        tierName = GameUtils::GetTranslation("POPUPS/TID_VIP");
      }
    }
    Banner(m_Shell, Formatted("BATTLEPASS/TID_UPGRADE_TO_CLAIM", tierName));
    return;
  }
  if (pass->CanClaimSlot(m_SlotIndex, tier, *state)) {
    engine::StartTask(*this, HandleClaim());
    return;
  }
  // The reached level is measured on the free rail whichever tier the slot has. With level 2
  // reached, an unclaimable slot 2 reads as already claimed and slot 3 as a future reward.
  const int32_t reached = pass->GetCurrentSlot(battle_pass::kFreeRail, *state);
  if (m_SlotIndex <= reached) {
    Banner(m_Shell, GameUtils::GetTranslation("PROGRESSION/TID_REWARD_ALREADY_CLAIMED"));
  } else {
    Banner(m_Shell, Formatted("BATTLEPASS/TID_CLAIM_FUTURE_REWARD", std::to_string(m_SlotIndex)));
  }
}

engine::Task BattlepassRewardSlot::HandleClaim() {
  Model::BattlepassClaimRequest request;
  // Tier and index are copied before the wait, so the request names the place that was current at
  // the tap.
  request.tier = m_CurrentBattlepassSlot.m_BattlePassTier;
  request.slot = m_SlotIndex;
  co_await AwaitBattlepassUpdate(m_Popups, net::BattlepassApi::ClaimReward(request),
                                 [this](const Model::BattlepassUpdateResponse& update) { OnClaimed(update); });
  ToDoHandler::Refresh(ToDoType::BATTLEPASS);
}

// The update must carry a state, as it is dereferenced here; the item may be absent, and then no
// reward is applied.
void BattlepassRewardSlot::OnClaimed(const Model::BattlepassUpdateResponse& update) {
  // The effect has to come before the refresh below. Once a premium reward counts as claimed, the
  // refresh makes the VIP place current, and the effect would play on the wrong visual.
  if (BattlepassRewardVisuals* visual = m_CurrentBattlepassSlot.m_BattlePassRewardVisual.Get()) {
    visual->PlayClaimVFX();
  }
  if (Model::PlayerData* player = GameUtils::GetPlayerData()) {
    player->SetCurrentBattlePassState(*update.battlepassState);
  }
  if (PopupBattlepassHandler* screen = m_Screen.Get()) screen->UpdateSlotsStatus();
  if (update.item) ClaimReward(*update.item);
  // The sound follows the main place and not the one claimed: a double slot has its premium reward
  // there, so its VIP reward gets the premium sound too.
  GameUtils::PlaySound(m_MainBattlepassSlot.m_BattlePassTier == Raid::BattlePassTier::FREE
                           ? SoundId::CLAIM_ITEM
                           : SoundId::CLAIM_PREMIUM_ITEM);
}

void BattlepassRewardSlot::ClaimReward(const Model::QXBattlePassReward& reward) {
  // A currency's flight starts from this slot's own position.
  ApplyClaimedReward(*this, reward, GetObject().GetTransform().Position(),
                     GameUtils::GetTranslation("POPUPS/TID_ITEM_CLAIMED"));
}

void BattlepassRewardSlot::OnPayToAdvanceButtonClicked() {
  ui::PopupsManager* popups = m_Popups;
  const Model::PlayerData* player = GameUtils::GetPlayerData();
  if (popups == nullptr || player == nullptr) return;
  const int32_t price = Price();
  ui::PopupConfirmationOptions options;
  // A balance equal to the price is enough. One below it leads to the shop offer, and no purchase
  // request is sent.
  if (player->m_HardCurrency < price) {
    options.title = GameUtils::GetTranslationOrTerm("POPUPS/TID_NOT_ENOUGH_CRYSTALS");
    options.text = GameUtils::GetTranslationOrTerm("MISC/TID_MISSING_EC_VISIT_SHOP");
    options.confirmText = GameUtils::GetTranslationOrTerm("GAMEPLAY/TID_BUTTON_SHOP");
    options.onConfirm = [] { GameUtils::OpenECStore(); };
    options.cancelText = GameUtils::GetTranslationOrTerm("MISC/TID_BUTTON_CANCEL");
    popups->ShowPopupConfirmation(std::move(options));
    return;
  }
  options.title = GameUtils::GetTranslationOrTerm("BATTLEPASS/TID_BUY_LEVEL");
  options.text = GameUtils::GetTranslationOrTerm("BATTLEPASS/TID_BUY_LEVEL_TEXT");
  options.confirmText = std::to_string(price) + " <sprite name=currency_hard>";
  // The popup keeps this callback after the method has returned and may outlast the slot, hence
  // the guard. The shop callback above captures nothing and needs none.
  options.onConfirm = engine::WhileAlive(*this, &BattlepassRewardSlot::HandlePayToAdvanceExperience);
  options.onCancel = [popups] { popups->CloseLastShownPopup(); };
  popups->ShowPopupConfirmation(std::move(options));
}

void BattlepassRewardSlot::HandlePayToAdvanceExperience() {
  engine::StartTask(*this, HandlePayToAdvanceExperienceCoroutine());
}

engine::Task BattlepassRewardSlot::HandlePayToAdvanceExperienceCoroutine() {
  // Disabled while the request is under way, so that a second tap cannot buy a second level.
  ui::kit::SetInteractable(m_PayToAdvanceButton, false);
  co_await AwaitBattlepassUpdate(m_Popups, net::BattlepassApi::PurchaseExperience(),
                                 [this](const Model::BattlepassUpdateResponse& update) { OnLevelBought(update); });
  ui::kit::SetInteractable(m_PayToAdvanceButton, true);
}

// The price is taken from the local balance only here, once the purchase has succeeded. State and
// balance both change before the screen refresh, which works out the offered slot and the grey
// look from them.
void BattlepassRewardSlot::OnLevelBought(const Model::BattlepassUpdateResponse& update) {
  if (Model::PlayerData* player = GameUtils::GetPlayerData()) {
    player->SetCurrentBattlePassState(*update.battlepassState);
    player->AddCurrency(-static_cast<float>(Price()), Raid::CurrencyType::HARD);
  }
  if (PopupBattlepassHandler* screen = m_Screen.Get()) {
    screen->UpdateSlotsStatus();
    screen->SetExperienceBar(true);
    screen->SetPlayerExperience();
  }
  ToDoHandler::Refresh(ToDoType::BATTLEPASS);
}

// Acts on the current place, which in a double slot is the VIP one once the premium reward is
// claimed.
void BattlepassRewardSlot::PlayClaimVFX() {
  if (BattlepassRewardVisuals* visual = m_CurrentBattlepassSlot.m_BattlePassRewardVisual.Get()) {
    visual->PlayClaimVFX();
  }
}

}  // namespace menus

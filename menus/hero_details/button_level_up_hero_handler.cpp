/*
 * Offers a hero's next level at its price and carries out the purchase. SetupLevelUpHeroButton
 * stores the variant and the hero, and the pricing reads that stored variant, so it has to run
 * before a price can be found. A confirming press reads the level afresh from the player data,
 * tests it with CanLevelUpHero and starts the LevelUp task. The task ends in OnLevelUpDone or
 * OnLevelUpFailed, and both lift the waiting flag that keeps a second press out.
 */
#include "menus/hero_details/button_level_up_hero_handler.h"

#include <string>

#include "content/defs/hero_variant_def.h"
#include "content/defs/rarity_def.h"
#include "core/errors/error_texts.h"
#include "core/text/text_id.h"
#include "core/utils/manager_access.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/task.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "menus/hero_details/popup_character_details_handler.h"
#include "menus/links/hero_shell_links.h"
#include "menus/links/menus_shell_links.h"
#include "model/player/player_data.h"
#include "model/profile/profile_models.h"
#include "net/endpoints/inventory_api.h"
#include "net/rest/backend_reply.h"
#include "net/session/session_access.h"
#include "ui/kit/controls.h"
#include "ui/kit/input_block.h"
#include "ui/popups/popups_manager.h"
#include "ui/toolkit/buttons/button_visuals.h"
#include "ui/toolkit/flying/animated_flying_items_manager.h"

namespace menus {

namespace {

void Refuse(const Slot<MenusShellLinks>* seat, const char* textId) {
  if (MenusShellLinks* shell = ui::kit::Seated(seat)) {
    shell->ShowRefusal(textId, ButtonLevelUpHeroHandler::kRefusalSeconds);
  }
}

}  // namespace

ButtonLevelUpHeroHandler::ButtonLevelUpHeroHandler(const ButtonLevelUpHeroServices& services)
    : ButtonLevelUpHeroServices(services) {
  RegisterCalls();
}

void ButtonLevelUpHeroHandler::RegisterCalls() {
  RegisterCall("OnOpenLevelUpPanelClicked", &ButtonLevelUpHeroHandler::OnOpenLevelUpPanelClicked);
  RegisterCall("OnLevelUpHeroClicked", &ButtonLevelUpHeroHandler::OnLevelUpHeroClicked);
}

// The table starts at the rarity's initial level, not at zero: with an initial level of 3, level 5
// reads index 2, the third entry. The entry is handed back as a copy.
std::optional<CostPerLevel> ButtonLevelUpHeroHandler::CostFrom(int level) const {
  const RarityDef* rarity = m_Variant != nullptr ? m_Variant->GetRarityDef() : nullptr;
  if (rarity == nullptr) {
    GetEngine().GetJournal().Error("menus", "hero level-up: no rarity for the shown hero");
    return std::nullopt;
  }
  const int index = level - rarity->m_InitialLevel;
  if (index < 0 || index >= static_cast<int>(rarity->m_HeroLevelProgression.size())) {
    GetEngine().GetJournal().Error(
        "menus", "hero level-up: level " + std::to_string(level) + " is outside the cost table of " + rarity->m_Id);
    return std::nullopt;
  }
  return rarity->m_HeroLevelProgression[static_cast<std::size_t>(index)];
}

void ButtonLevelUpHeroHandler::SetupLevelUpHeroButton(const HeroVariantDef* variant,
                                                      const std::optional<Model::HeroId>& hero, int level) {
  // Stored before the checks below, because CanLevelUpHero and CostFrom price m_Variant, not the
  // parameter.
  m_Variant = variant;
  m_HeroId = hero;
  m_Level = level;
  const RarityDef* rarity = variant != nullptr ? variant->GetRarityDef() : nullptr;
  const bool offered = hero.has_value() && rarity != nullptr && level < rarity->m_MaxLevel;
  ui::kit::SetShown(m_ContainerButton, offered);
  if (!offered) return;
  const engine::Button* button = m_Button.Get();
  if (ui::ButtonVisuals* visuals = button != nullptr ? button->GetObject().Get<ui::ButtonVisuals>() : nullptr) {
    // Only the look changes and interactability is not touched here, so a press can still reach
    // the click handler and its refusal banner.
    visuals->ForceNonInteractableVisuals(!CanLevelUpHero(level, false));
  }
  // A price of 20 copies and 500 soft currency reads as 20 + 500, each behind its sprite; without
  // a price the text is emptied, so no earlier hero's price stays.
  const std::optional<CostPerLevel> cost = CostFrom(level);
  ui::kit::SetText(m_Text, cost ? "<sprite name=currency_vanity>" + std::to_string(cost->m_AmountCopies) +
                                      " + <sprite name=currency_soft>" + std::to_string(cost->m_SoftCost)
                                : std::string());
}

bool ButtonLevelUpHeroHandler::CanLevelUpHero(int level, bool showMessages) const {
  // Tested before the price, so a hero at level 10 gets the maximum banner and not an error line
  // about the cost table.
  if (level >= kLevelLimit) {
    if (showMessages) Refuse(m_Shell, "HERO/TID_HERO_ALREADY_AT_MAX");
    return false;
  }
  const std::optional<CostPerLevel> cost = CostFrom(level);
  if (!cost) return false;
  const Model::PlayerData* player = GameUtils::GetPlayerData();
  // Both currencies must suffice, and an exact match is enough: for a price of 20 and 500, holding
  // 20 and 499 fails.
  const bool affordable = player != nullptr && player->m_HeroFragments >= cost->m_AmountCopies &&
                          player->m_SoftCurrency >= cost->m_SoftCost;
  if (!affordable && showMessages) Refuse(m_Shell, "ERROR/TID_NOT_ENOUGH_CURRENCY");
  return affordable;
}

void ButtonLevelUpHeroHandler::OnOpenLevelUpPanelClicked() {
  if (PopupCharacterDetailsHandler* details = m_CharacterDetailsHandler.Get()) details->ShowLevelUpHeroPanel();
}

void ButtonLevelUpHeroHandler::OnLevelUpHeroClicked() {
  if (m_Waiting || !m_HeroId) return;
  const Model::PlayerData* player = GameUtils::GetPlayerData();
  // Without player data the level is -1, and CanLevelUpHero refuses it since it needs the player
  // too.
  const int level = player != nullptr ? player->GetHeroLevel(m_HeroId) : -1;
  // The model leaves its minted pose whether or not the level-up goes ahead.
  if (HeroShellLinks* shell = ui::kit::Seated(m_Heroes)) shell->PlayMintingAnimation(false);
  if (!CanLevelUpHero(level, true)) return;
  Model::LevelUpHeroRequest request;
  request.heroId = *m_HeroId;
  // The request names the level to reach, while the price was tested for the current one: a hero
  // at 4 is priced from 4 and asks for 5.
  request.lvl = level + 1;
  // Raised before the task starts, so that an answer coming at once finds the wait to end and does
  // not leave it raised afterwards.
  m_Waiting = true;
  ui::kit::SetInteractable(m_Button, false);
  engine::StartTask(*this, LevelUp(net::InventoryApi::LevelUpHero(m_HeroId->m_Id.value_or(""), request)));
}

engine::Task ButtonLevelUpHeroHandler::LevelUp(net::BackendCall<net::InventoryApi::HeroReply> call) {
  ui::kit::InputBlock block;
  const auto reply = co_await net::Reply(std::move(call), net::PayloadRule::Optional);
  // Released before the outcome is handled, so the error popup does not open under this block.
  block.Release();
  // An answer without a body counts as done, like a success: the player
  // data already holds whatever the backend granted.
  if (reply.Ok() || reply.emptyAnswer) {
    OnLevelUpDone(reply.Payload() != nullptr ? reply.Payload()->experience : 0);
  } else {
    OnLevelUpFailed(reply.code);
  }
}

void ButtonLevelUpHeroHandler::EndWaiting() {
  m_Waiting = false;
  ui::kit::SetInteractable(m_Button, true);
}

void ButtonLevelUpHeroHandler::OnDisabled() {
  // Guarded, so that hiding an idle button does not turn its interactability on.
  if (m_Waiting) EndWaiting();
}

void ButtonLevelUpHeroHandler::OnLevelUpDone(int experience) {
  EndWaiting();
  // The answer is already in the player data; the details only show it.
  if (PopupCharacterDetailsHandler* details = m_CharacterDetailsHandler.Get()) details->ApplyHeroLevelUp();
  if (HeroShellLinks* shell = ui::kit::Seated(m_Heroes)) shell->PlayHeroUpgradeAnimation();
  if (experience < 1) return;
  ui::AnimatedFlyingItemsManager* flights = ui::kit::Seated(m_Flights);
  if (flights == nullptr) return;
  flights->UpdateTrackerAmount(ui::FlyingItemType::RUNESTONES);
  flights->UpdateTrackerAmount(ui::FlyingItemType::HERO_ORBS);
  const engine::Button* button = m_Button.Get();
  const engine::Vec3 start = button != nullptr ? button->GetObject().GetTransform().Position() : engine::Vec3{};
  flights->EnqueueItem(ui::FlyingItemType::EXPERIENCE, experience, start);
  flights->ShowBalance();
}

void ButtonLevelUpHeroHandler::OnLevelUpFailed(BackendResponseCode code) {
  // The button is freed first, so the player can try again even when there is no popup manager to
  // show the error.
  EndWaiting();
  ui::PopupsManager* popups = ui::kit::Seated(m_Popups);
  if (popups == nullptr) return;
  ui::PopupConfirmationOptions options;
  options.title = GameUtils::TextId{"POPUPS/TID_TEXT_ERROR"};
  options.text = GameUtils::GetErrorText(code);
  options.confirmText = GameUtils::TextId{"POPUPS/TID_BUTTON_ACCEPT"};
  popups->ShowPopupConfirmation(std::move(options));
}

}  // namespace menus

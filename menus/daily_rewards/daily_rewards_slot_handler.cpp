/*
 * Shows one day of the rewards calendar and carries out its claim. Setup stores the day and the
 * reward type, then sets the status marks and the picture; a picture that is not loaded yet
 * arrives later through ShowRewardImage. A click is answered by the stored status: a claimable day
 * starts Claim, which blocks input, awaits the backend and passes the reply to OnClaimSuccess or
 * OnClaimFailure, while other days get a banner. Success updates the player's record first, then
 * informs the popup, then plays what belongs to the reward's type.
 */
#include "menus/daily_rewards/daily_rewards_slot_handler.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "content/defs/avatar_def.h"
#include "content/defs/chest_def.h"
#include "content/defs/emote_def.h"
#include "content/defs/hero_variant_def.h"
#include "content/defs/skill_def.h"
#include "content/lookup/find_definition.h"
#include "content/lookup/game_data_lookup.h"
#include "core/audio/sound_id.h"
#include "core/errors/error_texts.h"
#include "core/log/game_log.h"
#include "core/text/composite_format.h"
#include "core/text/translation.h"
#include "core/time/tolk_date.h"
#include "core/utils/scene_checks.h"
#include "core/utils/sound.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/while_alive.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "menus/daily_rewards/popup_daily_rewards_handler.h"
#include "menus/links/menus_shell_links.h"
#include "menus/progression/picture.h"
#include "model/json/enum_names.h"
#include "model/player/player_data.h"
#include "net/endpoints/player_self_api.h"
#include "net/rest/backend_reply.h"
#include "shell/scenes/treasure_room_helper_manager.h"
#include "ui/kit/controls.h"
#include "ui/kit/image_controls.h"
#include "ui/kit/input_block.h"
#include "ui/popups/popup_confirmation_options.h"
#include "ui/popups/popups_manager.h"
#include "ui/toolkit/buttons/button_visuals.h"
#include "ui/toolkit/flying/animated_flying_items_manager.h"

namespace menus {

namespace {

using Status = DailyRewardsSlotHandler::DailyRewardStatus;

// Gives a text such as "1h 30m", worked out at the moment of the call; a label that shows it does
// not count down by itself.
std::string RemainingUntil(std::int64_t epochMs) { return TolkDate(epochMs, false).GetRemainingTimeText(); }

// The picture of the first threshold not below the amount, the last one
// above them all.
engine::SpritePtr TierPicture(const std::vector<engine::SpritePtr>& pictures, const std::vector<std::int32_t>& tiers,
                              std::int32_t amount) {
  // With thresholds 100 and 500, an amount of 100 stops at index 0 and 101 at index 1. An amount
  // of 600 finds none and gets index 2, one past the thresholds, which is why the picture list is
  // checked for length afterwards.
  const auto tier = std::find_if(tiers.begin(), tiers.end(), [amount](std::int32_t at) { return at >= amount; });
  const auto index = static_cast<std::size_t>(tier - tiers.begin());
  return index < pictures.size() ? pictures[index] : nullptr;
}

}  // namespace

DailyRewardsSlotHandler::DailyRewardsSlotHandler(const DailyRewardsSlotServices& services)
    : DailyRewardsSlotServices(services) {
  // The layout binds the press button to this method by the same string, so the two must change
  // together.
  RegisterCall("OnClickSlot", &DailyRewardsSlotHandler::OnClickSlot);
}

// Takes the claim glow down when the slot is disabled, so it is not still showing the next time
// the popup opens.
void DailyRewardsSlotHandler::OnDisabled() { ui::kit::SetShown(m_ClaimVFX, false); }

std::int32_t DailyRewardsSlotHandler::ShownDay(std::int32_t day) {
  // The remainder is 0 on the last day of a round, which has to read 28: day 29 shows as 1 and day
  // 56 as 28.
  const std::int32_t shown = day % 28;
  return shown == 0 ? 28 : shown;
}

void DailyRewardsSlotHandler::Setup(PopupDailyRewardsHandler& popup, std::int32_t day, DailyRewardStatus status,
                                    Raid::ItemType type, std::int32_t amount, const std::string& id) {
  // A week with fewer than seven items leaves its last slots hidden, so a slot that is filled
  // again must be switched back on.
  GetObject().SetActive(true);
  m_Popup = popup;
  ui::kit::SetText(m_TextDay, GameUtils::FormatComposite(GameUtils::GetTranslation("DAILY_LOGIN/TID_DAY_X"),
                                                         {std::to_string(ShownDay(day))}));
  std::string amountText = "x";
  amountText += std::to_string(amount);
  ui::kit::SetText(m_TextRewardAmount, amountText);
  // A single item needs no number: the text "x1" is still written, but its label is switched off.
  ui::kit::SetEnabled(m_TextRewardAmount, amount > 1);
  m_Day = day;
  m_Type = type;
  SetupStatus(status);
  SetupRewardVisuals(type, amount, id);
}

// Sets both the on and the off state of each mark, so it can be called again when a status changes
// without a new Setup. LOCKED shows none of the three containers.
void DailyRewardsSlotHandler::SetupStatus(DailyRewardStatus status) {
  m_Status = status;
  const bool claimable = status == Status::CLAIMEABLE;
  ui::kit::SetShown(m_ContainerClaimed, status == Status::CLAIMED);
  ui::kit::SetShown(m_ContainerClaimeable, claimable);
  ui::kit::SetShown(m_ContainerLockedNext, status == Status::LOCKED_NEXT);
  ui::kit::SetColour(m_ImageFrame, claimable ? m_ColorClaimeable : m_ColorBase);
  if (ui::ButtonVisuals* visuals = m_ButtonVisuals.Get()) {
    // A day that cannot be claimed does not grow under the pointer, though it still takes clicks
    // and explains itself in the banner.
    visuals->m_GrowWhileHovered = claimable;
    visuals->ResetButtonSize();
  }
  if (status == Status::LOCKED_NEXT) {
    ui::kit::SetText(m_TextClaimTimer,
                     "<sprite tint=1 name=clock> " + RemainingUntil(TolkDate::GetNextDayStartEpochMs()));
  }
  ui::kit::SetColour(m_TextDay, claimable ? kClaimableDayColour : engine::Color::White());
  if (engine::Canvas* canvas = m_Canvas.Get())
    canvas->SetSortingOrder(claimable ? kClaimableSortingOrder : kSortingOrder);
}

// Setup and SetupStatus touch neither this label nor the background's colour, so the order in
// which they and this method are called does not matter.
void DailyRewardsSlotHandler::SetupLegendarySlot() {
  ui::kit::SetText(m_TextEpicDay, GameUtils::GetTranslation("DAILY_LOGIN/TID_LEGENDARY_DAY"));
  ui::kit::SetColour(m_TextEpicDay, kLegendaryTextColour);
  ui::kit::SetColour(m_ImageBackground, kLegendaryBackgroundColour);
}

engine::SpritePtr DailyRewardsSlotHandler::GetRewardSlotImageSoftCurrency(std::int32_t amount) const {
  return TierPicture(m_SoftCurrencyImages, m_SoftCurrencyTiers, amount);
}

engine::SpritePtr DailyRewardsSlotHandler::GetRewardSlotImageHardCurrency(std::int32_t amount) const {
  return TierPicture(m_HardCurrencyImages, m_HardCurrencyTiers, amount);
}

void DailyRewardsSlotHandler::SetupRewardVisuals(Raid::ItemType type, std::int32_t amount, const std::string& id) {
  using Type = Raid::ItemType;
  ui::kit::SetShown(m_ContainerLoading, false);
  engine::Image* reward = m_ImageReward.Get();
  // Swaps the picture for the loading mark; ShowRewardImage undoes both halves.
  const auto waitForPicture = [&] {
    ui::kit::SetShown(m_ContainerLoading, true);
    if (reward != nullptr) reward->GetObject().SetActive(false);
  };
  // Shown at once when loaded, else once its load completes.
  const auto loadPicture = [this](const Def& def) {
    if (def.m_Image != nullptr) {
      ShowRewardImage(def.m_Image);
      return;
    }
    // The callback is tied to this slot and does not run once the slot is gone. The definition is
    // captured by reference and read when the load completes, so it has to outlive the load.
    def.LoadAssets(
        engine::WhileAlive(*this, [&def](DailyRewardsSlotHandler& slot) { slot.ShowRewardImage(def.m_Image); }));
  };
  switch (type) {
    case Type::ASPECT:
      if (const HeroVariantDef* skin = FindDefinition(&GameDataLookup::GetHeroVariantById, id)) {
        ShowRewardImage(skin->m_Image);
      } else {
        waitForPicture();
      }
      break;
    case Type::HARD_CURRENCY:
      if (reward != nullptr) reward->SetSprite(GetRewardSlotImageHardCurrency(amount));
      break;
    case Type::SOFT_CURRENCY:
      if (reward != nullptr) reward->SetSprite(GetRewardSlotImageSoftCurrency(amount));
      break;
    case Type::CHEST:
      // The loading mark goes up before the lookup. A picture that is already loaded takes it down
      // again within the same call, while an id without a definition leaves it up.
      waitForPicture();
      if (const ChestDef* chest = FindDefinition(&GameDataLookup::GetChestById, id)) loadPicture(*chest);
      break;
    case Type::HERO_FRAGMENTS:
      if (reward != nullptr) reward->SetSprite(m_HeroOrbImage);
      break;
    case Type::SKILL_COPY:
      if (const SkillDef* skill = FindDefinition(&GameDataLookup::GetSkillById, id))
        ShowPicture(reward, skill->m_SquaredImage);
      break;
    case Type::AVATAR:
      waitForPicture();
      if (const AvatarDef* avatar = FindDefinition(&GameDataLookup::GetAvatarById, id)) loadPicture(*avatar);
      break;
    case Type::EMOTE:
      if (const EmoteDef* emote = FindDefinition(&GameDataLookup::GetEmoteById, id)) loadPicture(*emote);
      break;
    default:
      break;
  }
}

void DailyRewardsSlotHandler::ShowRewardImage(const engine::SpritePtr& sprite) {
  ui::kit::SetShown(m_ContainerLoading, false);
  if (engine::Image* reward = m_ImageReward.Get()) {
    reward->SetSprite(sprite);
    reward->GetObject().SetActive(true);
  }
}

void DailyRewardsSlotHandler::OnClickSlot() {
  const Model::PlayerData* player = ui::kit::Seated(m_Player);
  if (player == nullptr) return;
  switch (m_Status) {
    case Status::LOCKED_NEXT:
    case Status::LOCKED:
      // Two reasons keep a later day locked. If today's reward is still open, that one has to be
      // taken first; otherwise only time is missing, and the banner says how much.
      if (player->CanClaimDailyReward()) {
        ShowBanner(GameUtils::GetTranslation("PROGRESSION/TID_MUST_CLAIM_PREVIOUS"));
      } else {
        // The difference is the number of days ahead: with a counter of 10, day 11 asks for the
        // start of tomorrow and day 12 for the start of the day after.
        const std::int64_t dayStart = TolkDate::GetDayStartEpochMs(m_Day - player->m_DailyRewardCounter);
        ShowBanner(GameUtils::FormatComposite(GameUtils::GetTranslation("DAILY_LOGIN/TID_CLAIM_IN_X"),
                                              {RemainingUntil(dayStart)}));
      }
      break;
    case Status::CLAIMEABLE: {
      // A reward the client cannot read is not claimed blind.
      if (m_Type == Raid::ItemType::UNDEFINED) return;
      engine::StartTask(*this, Claim());
      break;
    }
    case Status::CLAIMED:
      ShowBanner(GameUtils::GetTranslation("PROGRESSION/TID_REWARD_ALREADY_CLAIMED"));
      break;
  }
}

// Without a shell, as when the menus are not loaded, the text is dropped.
void DailyRewardsSlotHandler::ShowBanner(const std::string& text) {
  if (MenusShellLinks* shell = ui::kit::Seated(m_Shell)) shell->ShowRefusalText(text);
}

// Input stays blocked while the reply is awaited, so a second press cannot send another claim. The
// block is released before the reply is handled, because handling may open a popup or a cutscene
// that needs input.
engine::Task DailyRewardsSlotHandler::Claim() {
  ui::kit::InputBlock block;
  const auto reply = co_await net::Reply(net::PlayerSelfApi::ClaimDailyRewards(), net::PayloadRule::Optional);
  block.Release();
  if (reply.Ok()) {
    OnClaimSuccess(reply.Payload() != nullptr ? *reply.Payload() : Model::ClaimDailyRewardsResponse{});
  } else {
    OnClaimFailure(reply.code);
  }
}

void DailyRewardsSlotHandler::OnClaimSuccess(const Model::ClaimDailyRewardsResponse& claim) {
  Model::PlayerData* player = ui::kit::Seated(m_Player);
  const Model::ItemResponse item = claim.reward.value_or(Model::ItemResponse{});
  const std::optional<Raid::ItemType> named =
      item.type ? Model::Json::EnumFromName<Raid::ItemType>(*item.type) : std::nullopt;
  // An unreadable type is logged and adds no item, but the time and counter below are still taken
  // over, since the backend has counted the day as claimed.
  if (!named) {
    GameUtils::GameLog::LogError("[DailyRewards] claimed a reward of unknown item type: " + item.type.value_or("null"));
  }
  const Raid::ItemType type = named.value_or(Raid::ItemType::UNDEFINED);
  const std::string id = item.id.value_or("");
  if (player != nullptr) {
    player->m_DailyRewardTime = claim.time;
    player->m_DailyRewardCounter = claim.counter;
    if (type != Raid::ItemType::UNDEFINED) player->AddItem(type, item.amount, item.id, player->m_MaxELO);
  }
  PopupDailyRewardsHandler* popup = m_Popup.Get();
  if (type == Raid::ItemType::AVATAR && GameUtils::IsMenusSceneLoaded()) {
    if (MenusShellLinks* shell = ui::kit::Seated(m_Shell)) shell->UpdateNumberAvatarsToClaim();
  } else if (type == Raid::ItemType::CHEST && player != nullptr) {
    // Limits the count to what the list holds and turns a negative amount into 0. The first chests
    // are taken because newly added ones stand at the front: an amount of 2 sends chests 0 and 1.
    const std::size_t count = std::min(player->m_Chests.size(), static_cast<std::size_t>(std::max(item.amount, 0)));
    const std::vector<Model::PlayerChest> chests(player->m_Chests.begin(),
                                                 player->m_Chests.begin() + static_cast<std::ptrdiff_t>(count));
    if (shell::TreasureRoomHelperManager* room = m_TreasureRoom) room->SetDailyRewardsChests(chests);
    if (popup != nullptr) popup->ClosePopup(false, true);
  }
  ui::kit::SetShown(m_ClaimVFX, true);
  GameUtils::PlaySound(SoundId::CLAIM_ITEM);
  // Reached for every reward type, an unknown one included, and before the effects below, so the
  // popup has heard of the claim even when a skin closes it.
  if (popup != nullptr) popup->OnRewardClaimed();
  switch (type) {
    case Raid::ItemType::ASPECT:
      if (!GameUtils::IsMenusSceneLoaded()) break;
      if (const HeroVariantDef* skin = FindDefinition(&GameDataLookup::GetHeroVariantById, id)) {
        if (popup != nullptr) popup->Close();
        if (MenusShellLinks* shell = ui::kit::Seated(m_Shell)) {
          // The callback runs after the cutscene and captures the popups manager, not the slot, so
          // it does not depend on this slot still being there.
          shell->StartSkinUnlockedCutscene(*skin, [popups = m_Popups] {
            if (popups != nullptr) popups->Show<ui::PlainPopupSetup>(ui::PopupKind::DAILY_REWARDS);
          });
        }
      }
      break;
    case Raid::ItemType::HARD_CURRENCY:
    case Raid::ItemType::SOFT_CURRENCY:
    case Raid::ItemType::HERO_FRAGMENTS: {
      ui::AnimatedFlyingItemsManager* flights = m_Flights;
      // The currency is already on the player's record by now; without a flights manager just the
      // animation is missing.
      if (flights == nullptr) break;
      const ui::FlyingItemType kind = type == Raid::ItemType::HARD_CURRENCY   ? ui::FlyingItemType::CRYSTALS
                                      : type == Raid::ItemType::SOFT_CURRENCY ? ui::FlyingItemType::RUNESTONES
                                                                              : ui::FlyingItemType::HERO_ORBS;
      flights->EnqueueItem(kind, item.amount, GetObject().GetTransform().Position());
      flights->ShowBalance();
      break;
    }
    default:
      break;
  }
}

// Changes neither the status nor the player, so the day stays claimable and can be pressed again.
void DailyRewardsSlotHandler::OnClaimFailure(BackendResponseCode code) {
  if (ui::PopupsManager* popups = m_Popups) {
    popups->ShowPopupConfirmation({.title = GameUtils::GetTranslation("POPUPS/TID_TEXT_ERROR"),
                                   .text = GameUtils::GetErrorText(code),
                                   .confirmText = GameUtils::GetTranslation("POPUPS/TID_BUTTON_ACCEPT")});
  }
}

}  // namespace menus

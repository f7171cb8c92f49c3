/*
 * Turns one stop of the progression road into a picture, a name, a lock state and a reaction to
 * taps. A set-up method records what the slot stands for and goes through InitSlot, which stores
 * the unlock value and lets SetClaimData and SetSlotState derive the look from the player's
 * progress. A tap enters at OnClick, which either starts the claim coroutine or answers with a
 * popup panel or a banner, depending on the slot type and the state stored earlier. A set-up
 * therefore has to run before the slot can answer taps meaningfully, and SetClaimData has to run
 * again whenever progress changes.
 */
#include "menus/progression/road/progression_reward_slot.h"

#include "content/defs/chest_def.h"
#include "content/defs/hero_def.h"
#include "content/defs/hero_variant_def.h"
#include "content/game_utils/league_utils.h"
#include "core/text/replace_all.h"
#include "core/text/translation.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "menus/badges/todo_handler.h"
#include "menus/links/menus_shell_links.h"
#include "menus/progression/picture.h"
#include "menus/progression/road/popup_progression_handler.h"
#include "menus/progression/road/road_content.h"
#include "model/player/player_data.h"
#include "model/season/season_models.h"
#include "net/session/session_access.h"
#include "ui/kit/controls.h"
#include "ui/toolkit/flying/animated_flying_items_manager.h"

namespace menus {

namespace {

// Takes a text id, whereas ShowBannerText takes wording that is already translated and filled in.
// With no shell seated, both drop the message silently.
void ShowBanner(const Slot<MenusShellLinks>* seat, const std::string& textId) {
  if (MenusShellLinks* shell = ui::kit::Seated(seat)) shell->ShowRefusal(textId);
}

void ShowBannerText(const Slot<MenusShellLinks>* seat, const std::string& text) {
  if (MenusShellLinks* shell = ui::kit::Seated(seat)) shell->ShowRefusalText(text);
}

}  // namespace

ProgressionRewardSlot::ProgressionRewardSlot(const ProgressionRewardSlotServices& services)
    : ProgressionRewardSlotServices(services) {
  // The tap is registered under a string, so renaming the method does not change the name that
  // callers use.
  RegisterCall("OnClick", &ProgressionRewardSlot::OnClick);
}

// The handle is stored as the base track type, so the road's own popup needs a checked cast. The
// result is null for league slots, which are set up without a popup, and callers must test it.
PopupProgressionHandler* ProgressionRewardSlot::Popup() const {
  return dynamic_cast<PopupProgressionHandler*>(m_TrackHandler.Get());
}

// The handler, type and unlock value are stored before SetClaimData because it reads all three. It
// is given level 0, so a locked slot shows 0 until a later SetClaimData call supplies the real
// level.
void ProgressionRewardSlot::InitSlot(SlotType type, std::int32_t unlockValue, PopupProgressionHandler* popup,
                                     Raid::ItemType itemType) {
  m_TrackHandler = popup;
  m_SlotType = type;
  m_UnlockValue = unlockValue;
  ui::kit::SetText(m_TextUnlockAmount, std::to_string(unlockValue));
  m_ItemType = itemType;
  SetClaimData(0);
}

// Order matters: SetSlotState, reached through InitSlot, compares m_ShownReward.m_ELO with the
// next reward, and SetRewardVisuals reads m_Amount. Both must be stored before those calls.
void ProgressionRewardSlot::SetupReward(const ProgressionReward& reward, PopupProgressionHandler& popup) {
  m_ShownReward = reward;
  m_RewardId = reward.m_Id;
  m_Amount = reward.m_Amount;
  InitSlot(SlotType::REWARD, reward.m_ELO, &popup, reward.m_ItemType);
  engine::Image* picture = m_ImageLoot.Get();
  // A skin without a track picture of its own, or whose definition is not found, is drawn in the
  // default hero image with its frame. `picture` then has to point at that image, or the drawing
  // would go to the one just disabled.
  if (reward.m_ItemType == Raid::ItemType::ASPECT) {
    const HeroVariantDef* skin = road::FindVariant(reward.m_Id);
    const bool ownPicture = skin != nullptr && !skin->m_RewardTrackSpriteRef.empty();
    ui::kit::SetEnabled(m_ImageLoot, ownPicture);
    ui::kit::SetEnabled(m_DefaultHeroImage, !ownPicture);
    ui::kit::SetEnabled(m_DefaultHeroFrame, !ownPicture);
    if (!ownPicture) picture = m_DefaultHeroImage.Get();
  }
  SetRewardVisuals(picture, m_TextName.Get(), reward.m_Id, reward.m_ItemType);
}

void ProgressionRewardSlot::SetupCurrentArena(const Arena& arena, PopupProgressionHandler& popup) {
  InitSlot(SlotType::CURRENT_ARENA, arena.m_StartingELO, &popup, Raid::ItemType::UNDEFINED);
  ui::kit::SetText(m_TextName, GameUtils::GetTranslation(arena.m_Name));
  ShowPicture(m_ImageLoot.Get(), arena.m_DioramaRef);
}

// Differs from the current arena only in the slot type, which makes OnClick pass a different
// second flag to ShowInfoPanel.
void ProgressionRewardSlot::SetupNextArena(const Arena& arena, PopupProgressionHandler& popup) {
  InitSlot(SlotType::NEXT_ARENA, arena.m_StartingELO, &popup, Raid::ItemType::UNDEFINED);
  ui::kit::SetText(m_TextName, GameUtils::GetTranslation(arena.m_Name));
  ShowPicture(m_ImageLoot.Get(), arena.m_DioramaRef);
}

void ProgressionRewardSlot::SetupHero(const HeroDef& hero, PopupProgressionHandler& popup) {
  // One hero has a fixed unlock value that overrides the m_UnlockELO in its definition.
  const std::int32_t unlock = hero.m_Id == PopupProgressionHandler::kFirstArenaHero
                                  ? PopupProgressionHandler::kFirstArenaHeroElo
                                  : hero.m_UnlockELO;
  InitSlot(SlotType::HERO, unlock, &popup, Raid::ItemType::UNDEFINED);
  ui::kit::SetText(m_TextName, GameUtils::GetTranslation(hero.m_NameTID));
  const HeroVariantDef* skin = hero.m_DefaultVariant.Get();
  // A hero without a default variant is treated like one whose variant has no track picture and
  // falls back to the hero's own image.
  ShowHeroPicture(skin != nullptr ? skin->m_RewardTrackSpriteRef : std::string(), hero.m_ImageRef);
}

// Enables exactly one of the two alternatives, so the loot picture and the framed default never
// overlap.
void ProgressionRewardSlot::ShowHeroPicture(const std::string& trackPicture, const std::string& fallback) {
  const bool ownPicture = !trackPicture.empty();
  ui::kit::SetEnabled(m_ImageLoot, ownPicture);
  ui::kit::SetEnabled(m_DefaultHeroImage, !ownPicture);
  ui::kit::SetEnabled(m_DefaultHeroFrame, !ownPicture);
  if (ownPicture) {
    ShowPicture(m_ImageLoot.Get(), trackPicture);
  } else {
    ShowPicture(m_DefaultHeroImage.Get(), fallback);
  }
}

void ProgressionRewardSlot::SetLeagueSlot(const Arena& arena, const std::string& name,
                                          const LeagueAssetsConfigurator* leagues, Raid::League league) {
  ui::kit::SetShown(m_InfoImage, false);
  // A league slot has no popup, which is why OnClick answers it with banners only.
  InitSlot(SlotType::LEAGUE, arena.m_StartingELO, nullptr, Raid::ItemType::UNDEFINED);
  ui::kit::SetText(m_TextName, name);
  const LeagueAssetsConfigurator::LeagueSprites* sprites =
      leagues != nullptr ? leagues->m_LeagueSprites.Find(league) : nullptr;
  ShowPicture(m_ImageLoot.Get(), sprites != nullptr ? sprites->m_CupSprite : std::string());
}

void ProgressionRewardSlot::SetQuillmarChestSlot(PopupProgressionHandler& popup) {
  InitSlot(SlotType::QUILLMAR_CHEST, PopupProgressionHandler::QuillmarElo(), &popup, Raid::ItemType::UNDEFINED);
  const Model::QuillmarChestResponse* record = road::QuillmarChest(m_ServerData);
  // The name and picture need both a server record with an id and a matching chest definition. If
  // either is absent, the slot keeps its type and unlock value but gets an empty name and picture
  // reference.
  const ChestDef* chest = record != nullptr && record->id ? road::FindChest(*record->id) : nullptr;
  ui::kit::SetText(m_TextName, chest != nullptr ? GameUtils::GetTranslation(chest->m_NameTID) : std::string());
  ShowPicture(m_ImageLoot.Get(), chest != nullptr ? chest->m_ImageRef : std::string());
}

// Both limits are inclusive. With a season best of 500 and a last claim at 300, rewards at 300,
// 400 and 600 come out claimed, claimable and locked.
void ProgressionRewardSlot::SetClaimData(int level) {
  const bool reached = PopupProgressionHandler::SeasonBest() >= m_UnlockValue;
  // Other slot types have nothing to claim, so reaching their value counts directly as claimed,
  // and a passed level is ignored.
  if (m_SlotType != SlotType::REWARD) {
    SetSlotState(reached ? SlotState::CLAIMED : SlotState::LOCKED, 0);
    return;
  }
  // Tested before `reached`, so a claimed reward stays claimed even when the season best is below
  // its value.
  if (PopupProgressionHandler::LastClaimed() >= m_UnlockValue) {
    SetSlotState(SlotState::CLAIMED, level);
    return;
  }
  if (!reached) {
    SetSlotState(SlotState::LOCKED, level);
    return;
  }
  SetSlotState(SlotState::CLAIMEABLE, level);
  // Replaces the highlight SetSlotState has just chosen, so this must come after it. Only the
  // track's first claimable value is highlighted; without a track the button stays plain.
  const PopupRewardsTrackHandler* track = m_TrackHandler.Get();
  SetButtonSprite(track != nullptr && track->m_UnlockValueFirstClaimeable == m_UnlockValue);
}

void ProgressionRewardSlot::SetSlotState(SlotState state, int level) {
  // Slots at or above the gold league's start get the gold frame in every state. Their node is
  // gold too when claimed or locked, but a claimable node keeps its own colour so that it stands
  // out.
  const bool gold = m_UnlockValue >= GameUtils::GetGoldLeagueElo();
  if (gold) ShowPicture(m_LockedFrameImage.Get(), m_GoldFrameSprite);
  engine::Image* node = m_ImageNode.Get();
  switch (state) {
    case SlotState::CLAIMEABLE: {
      m_State = state;
      const Model::PlayerData* player = GameUtils::GetPlayerData();
      SetButtonSprite(player != nullptr && player->GetNextProgressionRewardElo() == m_ShownReward.m_ELO);
      ShowPicture(node, m_SpriteClaimeable);
      if (node != nullptr) node->SetColor(m_ColorClaimeable);
      ui::kit::SetText(m_TextLevel, "");
      break;
    }
    case SlotState::CLAIMED:
      m_State = state;
      SetButtonSprite(false);
      ShowPicture(node, m_SpriteClaimed);
      if (node != nullptr) node->SetColor(gold ? m_GoldColor : m_ColorClaimed);
      ui::kit::SetText(m_TextLevel, "");
      break;
    case SlotState::LOCKED:
      m_State = state;
      SetButtonSprite(false);
      if (node != nullptr) node->SetColor(gold ? m_GoldColor : m_ColorLocked);
      ui::kit::SetText(m_TextLevel, std::to_string(level));
      break;
    case SlotState::UNLOCKED:
      break;
  }
}

void ProgressionRewardSlot::SetButtonSprite(bool highlight) {
  ShowPicture(m_ClaimButtonImage.Get(), highlight ? m_ClaimeableSprite : m_BaseSprite);
}

void ProgressionRewardSlot::OnClick() {
  // This flag blocks the whole slot, whatever its type, before any other check. It is separate
  // from the button's own interactable setting, which ClaimTask switches.
  if (!m_Interactable) {
    ShowBanner(m_Shell, "TUTORIALS/TID_MUST_CLAIM_REWARD");
    return;
  }
  const Model::PlayerData* player = GameUtils::GetPlayerData();
  // Rewards are claimed strictly in order. With 100 and 200 both claimable and 100 next, a tap on
  // 200 falls through to the "claim previous" message.
  if (m_SlotType == SlotType::REWARD && player != nullptr && m_UnlockValue == player->GetNextProgressionRewardElo()) {
    OnClaim();
    return;
  }
  std::string message;
  if (m_SlotType == SlotType::REWARD) {
    switch (m_State) {
      case SlotState::CLAIMEABLE:
        message = GameUtils::GetTranslation("PROGRESSION/TID_MUST_CLAIM_PREVIOUS");
        break;
      case SlotState::CLAIMED:
        message = GameUtils::GetTranslation("PROGRESSION/TID_REWARD_ALREADY_CLAIMED");
        break;
      case SlotState::LOCKED:
        // The placeholder %x is filled with the unlock value, so a reward at 450 has 450 put in
        // its place.
        message = GameUtils::ReplacedAll(GameUtils::GetTranslation("PROGRESSION/TID_REACH_TO_UNLOCK"), "%x",
                                         std::to_string(m_UnlockValue));
        break;
      case SlotState::UNLOCKED:
        break;
    }
  }
  PopupProgressionHandler* popup = Popup();
  switch (m_SlotType) {
    case SlotType::REWARD:
      // A chest that is not being claimed opens its contents panel whatever its state, so the
      // message built above goes unused for it.
      if (m_ItemType == Raid::ItemType::CHEST) {
        if (popup != nullptr) {
          popup->SetupRewardInfo(m_RewardId, m_Amount, m_UnlockValue, Raid::ItemType::CHEST);
          popup->ShowRewardInfo(true);
        }
      } else {
        ShowBannerText(m_Shell, message);
      }
      break;
    case SlotType::HERO:
      if (popup != nullptr) popup->ShowHeroInfoPanel(true);
      break;
    case SlotType::CURRENT_ARENA:
      if (popup != nullptr) popup->ShowInfoPanel(true, false);
      break;
    case SlotType::NEXT_ARENA:
    case SlotType::QUILLMAR_CHEST:
      if (popup != nullptr) popup->ShowInfoPanel(true, true);
      break;
    case SlotType::LEAGUE:
      // Compares BestElo, not the SeasonBest that sets the slot's look, so banner and look may
      // follow different values.
      if (PopupProgressionHandler::BestElo() >= m_UnlockValue) {
        ShowBanner(m_Shell, "PROGRESSION/TID_LEAGUE_ACHIEVED");
      } else if (m_UnlockValue == GameUtils::GetGoldLeagueElo()) {
        ShowBanner(m_Shell, "PROGRESSION/TID_GOLD_LEAGUE_STARTS");
      } else {
        ShowBanner(m_Shell, "PROGRESSION/TID_SILVER_LEAGUE_STARTS");
      }
      break;
  }
}

void ProgressionRewardSlot::OnClaim() {
  ToDoHandler::Refresh(ToDoType::PROGRESSION);
  if (m_SlotType == SlotType::REWARD) engine::StartTask(*this, ClaimTask());
}

engine::Task ProgressionRewardSlot::ClaimTask() {
  PopupProgressionHandler* popup = Popup();
  if (popup == nullptr) co_return;
  // Disabled while the claim is pending, so a second tap on the button cannot start another one.
  // The handle is read again after the wait, and the button comes back on failure as well as
  // success.
  if (engine::Button* button = m_ClaimButton.Get()) button->SetInteractable(false);
  co_await popup->ClaimReward(m_ShownReward);
  if (engine::Button* button = m_ClaimButton.Get()) button->SetInteractable(true);
  // ClaimReward reports its outcome through this popup flag, so it must be read after the wait. A
  // failed claim ends here without effect or flight.
  if (!popup->m_ClaimSuccessful) co_return;
  ui::kit::SetShown(m_ClaimedVFX, true);
  ui::AnimatedFlyingItemsManager* flying = m_Flights;
  if (flying == nullptr) co_return;
  const engine::Vec3 from = GetObject().GetTransform().Position();
  switch (m_ItemType) {
    case Raid::ItemType::HARD_CURRENCY:
      flying->EnqueueItem(ui::FlyingItemType::CRYSTALS, m_Amount, from);
      break;
    case Raid::ItemType::HERO_FRAGMENTS:
      flying->EnqueueItem(ui::FlyingItemType::HERO_ORBS, m_Amount, from);
      break;
    case Raid::ItemType::SOFT_CURRENCY:
      flying->EnqueueItem(ui::FlyingItemType::RUNESTONES, m_Amount, from);
      break;
    // Other item types have no flying icon, yet ShowBalance below still runs for them.
    default:
      break;
  }
  flying->ShowBalance();
}

}  // namespace menus

// The road's panels over the track, the Quillmar chest screen, the claim
// and the close.
#include <string>
#include <vector>

#include "content/defs/chest_def.h"
#include "content/defs/hero_def.h"
#include "content/defs/hero_variant_def.h"
#include "content/defs/skill_def.h"
#include "content/game_utils/loot_texts.h"
#include "content/lookup/game_data_lookup.h"
#include "content/lookup/reward_look.h"
#include "content/memory/memory_manager.h"
#include "core/audio/sound_id.h"
#include "core/errors/error_texts.h"
#include "core/text/composite_format.h"
#include "core/text/translation.h"
#include "core/utils/manager_access.h"
#include "core/utils/sound.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/while_alive.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "fight/cards/skill_visuals_handler.h"
#include "menus/links/menus_shell_links.h"
#include "menus/progression/picture.h"
#include "menus/progression/road/info_progression_handler.h"
#include "menus/progression/road/initial_skill_card.h"
#include "menus/progression/road/popup_progression_handler.h"
#include "menus/progression/road/progression_reward_slot.h"
#include "menus/progression/road/road_content.h"
#include "menus/tutorials/tutorial_menus_manager.h"
#include "model/player/player_data.h"
#include "model/season/quillmar_chest.h"
#include "model/season/season_models.h"
#include "net/endpoints/player_self_api.h"
#include "net/rest/backend_reply.h"
#include "net/session/session_access.h"
#include "shell/scenes/treasure_room_helper_manager.h"
#include "ui/kit/controls.h"
#include "ui/kit/input_block.h"
#include "ui/popups/popups_manager.h"

namespace menus {

namespace {

// Puts `value` in place of `{0}`, so an interval of 200 turns a format such as "every {0}" into
// "every 200".
std::string Format(std::string text, const std::string& value) { return GameUtils::FormatComposite(text, {value}); }

// A handle that holds no object counts as inactive, so callers can ask about a panel the layout
// did not bind and read it as closed.
bool Active(const engine::Ref<engine::Object>& object) {
  const engine::Object* o = object.Get();
  return o != nullptr && o->ActiveSelf();
}

}  // namespace

// ---- panels -----------------------------------------------------------------

void PopupProgressionHandler::ShowBubbleIfRelevant(bool panelShown) {
  // The bubble needs both conditions: no panel over the track and a place where it is relevant.
  // Closing a panel therefore does not always bring it back.
  ui::kit::SetShown(m_ContainerEloBubble, !panelShown && BubbleRelevant());
}

// `BubbleRelevant()` decides over the panel as well as the bubble. Where it is false, a call with
// `show` true leaves both hidden; a call with `show` false always passes false to the base class.
void PopupProgressionHandler::ShowRewardInfo(bool show) {
  ShowBubbleIfRelevant(show);
  PopupRewardsTrackHandler::ShowRewardInfo(show && BubbleRelevant());
}

void PopupProgressionHandler::ShowInfoPanel(bool show, bool next) {
  InfoProgressionHandler* info = m_InfoPopup.Get();
  if (info != nullptr) info->GetObject().SetActive(show);
  ShowBubbleIfRelevant(show);
  // `next` matters only when opening, since `Setup` is not run on the way out; a closing caller
  // may pass either value.
  if (show && info != nullptr) info->Setup(next);
}

void PopupProgressionHandler::ShowHeroInfoPanel(bool show) {
  // Returns before the bubble is touched, so a request without an arena hero does not hide the
  // bubble for a panel that never opens.
  if (m_ArenaHero == nullptr) return;
  ShowBubbleIfRelevant(show);
  ui::kit::SetShown(m_HeroInfoPopup, show);
  if (show) engine::StartTask(*this, HeroInfoSetup());
}

bool PopupProgressionHandler::IsAnyPanelOpen() const {
  const InfoProgressionHandler* info = m_InfoPopup.Get();
  return Active(m_ContainerRewardInfo) || (info != nullptr && info->GetObject().ActiveSelf()) ||
         Active(m_HeroInfoPopup);
}

// Fills the hero panel in one pass and waits only at the end, for the skill pictures, so the texts
// and cards do not depend on how long that loading takes.
engine::Task PopupProgressionHandler::HeroInfoSetup() {
  const HeroDef* hero = m_ArenaHero;
  if (hero == nullptr) co_return;
  ui::kit::SetText(m_TextHeroName, GameUtils::GetTranslation(hero->m_NameTID));
  ui::kit::SetText(m_TextHeroLore, GameUtils::GetTranslation(hero->m_LoreDescriptionTID));
  const HeroVariantDef* skin = hero->m_DefaultVariant.Get();
  // The default variant's track picture wins; the hero's own image is used only when no default
  // variant resolves.
  ShowPicture(m_ImageHero.Get(), skin != nullptr ? road::RewardTrackPicture(*skin) : hero->m_ImageRef);
  // The order is the order of the card places on the panel. Null entries stay in the list so that
  // skill k keeps place k.
  const std::vector<const SkillDef*> skills{hero->m_DefaultSkill1.Get(), hero->m_DefaultSkill2.Get(),
                                            hero->m_DefaultSkill3.Get(), hero->m_DefaultSkill4.Get(),
                                            hero->m_DefaultSkill5.Get(), hero->m_DefaultSkill6.Get()};
  if (engine::Object* cards = m_ContainerHeroBaseSpells.Get()) {
    // Stops at the shorter of the two lists: a layout with four places shows four skills, and
    // places past the sixth are left as they are.
    for (std::size_t k = 0; k < cards->ChildCount() && k < skills.size(); ++k) {
      engine::Object& place = cards->Child(k);
      fight::SkillVisualsHandler* card = place.GetInChildren<fight::SkillVisualsHandler>(true);
      // A hero without a skill at this place leaves its card out.
      place.SetActive(skills[k] != nullptr && card != nullptr);
      if (skills[k] != nullptr && card != nullptr) ShowInitialSkillCard(*card, *skills[k], {});
    }
  }
  // The loader gets a list without the null entries. It is a local of the coroutine, so it
  // outlives the wait below.
  std::vector<const SkillDef*> present;
  for (const SkillDef* skill : skills) {
    if (skill != nullptr) present.push_back(skill);
  }
  if (m_Memory != nullptr) co_await m_Memory->LoadSkillImages(present);
}

// Fills the panel without opening it; `ShowRewardInfo` does that. `SetQuillmarChestInfo` writes to
// the same panel, so each of the two has to set or hide the parts the other may have left behind.
void PopupProgressionHandler::SetupRewardInfo(const std::string& id, std::int32_t amount, std::int32_t unlockValue,
                                              Raid::ItemType type) {
  using T = Raid::ItemType;
  const int n = static_cast<int>(m_Arenas.size());
  // The season arena, the last one, measures by the season's best, every other index by the
  // player's best ever. With four arenas, index 3, a season best of 1150 and a best of 1300, a
  // reward at 1210 still shows its unlock value, because 1210 > 1150. A value equal to the reach
  // hides it.
  const std::int32_t reach = m_CurrentArenaIndex == n - 1 ? SeasonBest() : BestElo();
  ui::kit::SetShown(m_ContainerUnlock, unlockValue > reach);
  ui::kit::SetShown(m_QuillmarChestInfo, false);
  ui::kit::SetText(m_TextUnlockAmount, road::Trophies(unlockValue));
  // Hidden by default; only a chest whose definition is found shows it again below.
  ui::kit::SetShown(m_TextChestContentsDescription, false);
  const RewardLook look = RewardLook::Of(type, id, amount);
  // A missing definition is reported, and the panel is still filled with whatever the look
  // provides.
  if (look.missing) road::ReportMissingDefinition(id);
  std::string picture = look.picture;
  std::string name = look.Caption();
  switch (type) {
    case T::HARD_CURRENCY:
      // Currencies and vanity orbs take a picture chosen by amount instead of the look's; their
      // caption stays the look's.
      picture = GetRewardSlotImageHardCurrency(amount);
      break;
    case T::SOFT_CURRENCY:
      picture = GetRewardSlotImageSoftCurrency(amount);
      break;
    case T::CHEST:
      if (const ChestDef* chest = GameUtils::GameData().FindChestById(id)) {
        ui::kit::SetShown(m_TextChestContentsDescription, true);
        ui::kit::SetText(m_TextChestContentsDescription, GameUtils::GetChestLootText(*chest, false));
      }
      break;
    case T::HERO_FRAGMENTS:
      // The panel has no hero orbs picture, and names none.
      name.clear();
      break;
    case T::VANITY_ORBS:
      picture = GetRewardSlotImageCosmeticXp(amount);
      break;
    default:
      break;
  }
  ShowPicture(m_ImageLoot.Get(), picture);
  ui::kit::SetText(m_TextName, name);
}

// ---- the Quillmar chest -----------------------------------------------------

void PopupProgressionHandler::GetQuillmarChestELO() {
  const Model::QuillmarChestResponse* chest = road::QuillmarChest(m_ServerData);
  if (chest == nullptr) {
    m_CurrentArenaIndex = static_cast<int>(m_Arenas.size()) - 1;
    return;
  }
  // This only logs. The tier is still computed with the bad interval, and both labels are still
  // written.
  if (chest->intervalELO <= 0) {
    GetEngine().GetJournal().Error(kChannel, "the Quillmar chest's interval is " + std::to_string(chest->intervalELO) +
                                                 ": no tier past the first");
  }
  // The tier follows the season's best and not the current trophies, so losing trophies does not
  // lower it. On the tests' road, with the top league at 1200, a best of 1250 gives tier 1 with
  // 1400 next, and 1400 exactly gives tier 2 with 1600 next.
  const road::ChestTier tier = road::QuillmarChestTier(SeasonBest(), QuillmarElo(), chest->intervalELO);
  ui::kit::SetText(m_TextNumberRaidChests,
                   GameUtils::GetTranslation("MISC/TID_TEXT_TIER") + " " + std::to_string(tier.tier));
  // Shows the current trophies against the next threshold, for example 1260/1600 after a season's
  // best of 1400. The tests look for the closing tags right before the slash, so a change of
  // markup has to reach them too.
  ui::kit::SetText(m_TextCurrentChestELO, "<color=#F8C404><size=85%>" + std::to_string(Elo()) + "</size></color>/" +
                                              std::to_string(tier.next) + road::kTrophyIcon);
}

void PopupProgressionHandler::SetupQuillmarChestScreen() {
  // Needed although it hides the panel: the same call writes the contents text that the chest
  // screen itself shows.
  SetQuillmarChestInfo(false);
  ui::kit::SetShown(m_ArenaSection, false);
  ui::kit::SetShown(m_ChestSection, true);
  // The chest screen's index is one past the last arena, so it has no arena entry of its own and
  // borrows the last one's background.
  if (!m_Arenas.empty()) ShowPicture(m_ImageBackground.Get(), m_Arenas.back().m_BackgroundRef);
  const Model::QuillmarChestResponse* record = road::QuillmarChest(m_ServerData);
  // No record, no id and an unknown id all end as null here, which hides the picture and empties
  // the title.
  const ChestDef* chest = record != nullptr && record->id ? road::FindChest(*record->id) : nullptr;
  ShowPicture(m_ImageQuillmarChest.Get(), chest != nullptr ? chest->m_ImageRef : std::string());
  ui::kit::SetShown(m_ImageQuillmarChest, chest != nullptr);
  ui::kit::SetText(m_TextArenaName, chest != nullptr ? road::Upper(GameUtils::GetTranslation(chest->m_NameTID)) : "");
}

void PopupProgressionHandler::SetQuillmarChestInfo(bool show) {
  const Model::QuillmarChestResponse* record = road::QuillmarChest(m_ServerData);
  // Without a chest record the panel is left exactly as it was, neither opened nor closed.
  if (record == nullptr) return;
  const std::vector<std::string> chests = Model::GetQuillmarChestIds(*record, SeasonBest());
  ShowRewardInfo(show);
  ui::kit::SetShown(m_ContainerUnlock, false);
  ui::kit::SetShown(m_QuillmarChestInfo, true);
  ui::kit::SetText(m_QuillmarChestInfo, Format(m_QuillmarChestInfoFormat, std::to_string(record->intervalELO)));
  const ChestDef* chest = record->id ? road::FindChest(*record->id) : nullptr;
  ShowPicture(m_ImageLoot.Get(), chest != nullptr ? chest->m_ImageRef : std::string());
  ui::kit::SetText(m_TextName, chest != nullptr ? GameUtils::GetTranslation(chest->m_NameTID) : std::string());
  ui::kit::SetShown(m_TextChestContentsDescription, true);
  // One summary over the chests listed for the season's best serves both the panel and the chest
  // screen.
  const std::string contents = GameUtils::GetChestsLootSummary(&chests);
  ui::kit::SetText(m_TextChestContentsDescription, contents);
  ui::kit::SetText(m_CurrentQuillmarChestContent, contents);
}

// ---- the claim --------------------------------------------------------------

engine::Task PopupProgressionHandler::ClaimReward(ProgressionReward reward) {
  m_RequestCompleted = false;
  m_ClaimSuccessful = false;
  ui::kit::InputBlock block;
  auto call = net::PlayerSelfApi::ClaimProgressionReward(reward.m_ELO);
  const auto reply = co_await net::Reply(std::move(call), net::PayloadRule::Optional);
  // Released before the outcome is handled, so the error popup does not open while input is still
  // blocked.
  block.Release();
  if (!reply.Ok()) {
    // An answer that came empty reads as UNDEFINED on the road.
    OnClaimRewardFailed(reply.emptyAnswer ? BackendResponseCode::UNDEFINED : reply.code);
    co_return;
  }
  // A success may carry no payload. It is then handled as an empty grant: the sound plays and the
  // slots refresh, but no chest or avatar step follows.
  OnClaimRewardSuccess(reply.Payload() != nullptr ? *reply.Payload() : std::vector<Model::ProgressionRewardResponse>());
}

void PopupProgressionHandler::OnClaimRewardSuccess(const std::vector<Model::ProgressionRewardResponse>& granted) {
  GameUtils::PlaySound(SoundId::CLAIM_ITEM);
  Model::PlayerData* player = GameUtils::GetPlayerData();
  if (player != nullptr) {
    for (const Model::ProgressionRewardResponse& reward : granted) {
      player->ClaimProgressionReward({reward.elo, reward.itemType, reward.id, reward.amount});
    }
    // Read after the loop, once every granted reward is recorded, so that it gives the next reward
    // and not the one just claimed.
    m_UnlockValueFirstClaimeable = player->GetNextProgressionRewardElo();
  }
  for (const engine::Ref<RewardTrackSlot>& ref : m_RewardSlots) {
    // The slots are refreshed in place, without rebuilding the track. Empty handles and slots of
    // another type fail the cast and are skipped.
    if (auto* slot = dynamic_cast<ProgressionRewardSlot*>(ref.Get())) slot->SetClaimData(0);
  }
  MenusShellLinks* shell = ui::kit::Seated(m_Shell);
  if (TutorialAtFirstClaim() && shell != nullptr) shell->ProgressTutorial();
  if (!granted.empty() && player != nullptr) {
    // Only the first granted reward decides what follows, though all of them were recorded above.
    const Model::ProgressionRewardResponse& first = granted.front();
    if (first.itemType == Raid::ItemType::CHEST) {
      // Clamped at both ends: a negative amount counts as 0, and an amount of 2 with one chest
      // held gives 1, so the range copied below cannot run past the list.
      const std::size_t count =
          std::min<std::size_t>(static_cast<std::size_t>(std::max(0, first.amount)), player->m_Chests.size());
      // Copied before the road closes, so the hand-over to the treasure room uses neither the
      // road's state nor the player's live list.
      const std::vector<Model::PlayerChest> chests(player->m_Chests.begin(),
                                                   player->m_Chests.begin() + static_cast<std::ptrdiff_t>(count));
      CloseProgression();
      if (m_TreasureRoom != nullptr) m_TreasureRoom->SetProgressionChests(chests);
    } else if (first.itemType == Raid::ItemType::AVATAR && shell != nullptr) {
      shell->UpdateNumberAvatarsToClaim();
    }
  }
  m_ClaimSuccessful = true;
  m_RequestCompleted = true;
}

// Touches neither the player's data nor the slots, so the reward stays claimable and can be tapped
// again. The claim stops being pending even when there is no popup manager to show the error.
void PopupProgressionHandler::OnClaimRewardFailed(BackendResponseCode code) {
  if (ui::PopupsManager* popups = m_Popups) {
    popups->ShowPopupConfirmation({.title = GameUtils::GetTranslation("POPUPS/TID_TEXT_ERROR"),
                                   .text = GameUtils::GetErrorText(code),
                                   .confirmText = GameUtils::GetTranslation("MISC/TID_OK")});
  }
  m_RequestCompleted = true;
  m_ClaimSuccessful = false;
}

// ---- closing ----------------------------------------------------------------

bool PopupProgressionHandler::CloseProgression() {
  const InfoProgressionHandler* info = m_InfoPopup.Get();
  if (info != nullptr && info->GetObject().ActiveSelf()) {
    ShowInfoPanel(false, false);
    return false;
  }
  if (Active(m_HeroInfoPopup)) {
    ShowHeroInfoPanel(false);
    return false;
  }
  if (Active(m_ContainerRewardInfo)) {
    ShowRewardInfo(false);
    return false;
  }
  // During the tutorial's first claim, a last claim of 50 is below 150 and refuses the close; once
  // 150 is recorded the road can close. `OnClaimRewardSuccess` therefore has to record the grant
  // before it calls this.
  if (TutorialAtFirstClaim() && LastClaimed() < kTutorialRewardElo) {
    ShowMustClaimMessage();
    return false;
  }
  if (MenusShellLinks* shell = ui::kit::Seated(m_Shell)) {
    shell->DestroyOnDemandSection(static_cast<int>(SECTIONS::PROGRESSION));
  }
  if (m_Memory != nullptr) m_Memory->OnProgressionUnload();
  return true;
}

}  // namespace menus

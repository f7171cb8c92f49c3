/*
 * Fills the profile screen from the player's data and runs its avatar picker. Setup writes the
 * level, league and season parts and gives up without a player. ShowAvatarPanel(true) rebuilds the
 * grid through FillAvatarSlots; from then on m_SelectedSlotIndex, a position in m_AvatarSlots,
 * carries the choice. OnArtClicked moves it, OnUnlockAvatar claims the avatar it points at, and
 * closing the panel saves that avatar through SaveAvatar if it is usable and differs from the
 * player's current one.
 */
#include "account/profile/popup_profile_handler.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <utility>

#include "account/profile/avatar_icon_selector_slot.h"
#include "account/profile/profile_section_layout.h"
#include "content/defs/avatar_def.h"
#include "content/describe/description_text_builder.h"
#include "content/lookup/game_data_lookup.h"
#include "content/presentation/league_assets_configurator.h"
#include "content/tables/exp_data.h"
#include "content/tables/progression_rewards.h"
#include "content/tables/ranking_data.h"
#include "core/errors/error_texts.h"
#include "core/log/game_log.h"
#include "core/slots/manager_slots.h"
#include "core/text/translation.h"
#include "core/utils/rich_text_constants.h"
#include "engine/core/engine.h"
#include "engine/core/while_alive.h"
#include "engine/input/selection.h"
#include "engine/input/ui_input.h"
#include "model/player/player_data.h"
#include "model/profile/profile_models.h"
#include "model/replies/vorn_response.h"
#include "net/endpoints/player_self_api.h"
#include "net/rest/backend_reply.h"
#include "net/session/server_data_manager.h"
#include "net/session/session_access.h"
#include "net/session/session_managers.h"
#include "sim/values/ordered_dictionary.h"
#include "ui/kit/controls.h"
#include "ui/popups/popup_info_handlers.h"
#include "ui/popups/popups_manager.h"

namespace {

using ui::kit::SetShown;
using ui::kit::SetText;

// Used by OnArtClicked when the player has no avatar id. The search there only finds it if this
// avatar has a slot in the grid.
constexpr const char* kDefaultAvatarId = "avatar_0015";
// Half grey at full opacity, set on icons that can be claimed but are not unlocked yet.
// OnUnlockAvatar sets the icon back to white after a successful claim.
constexpr engine::Color kClaimableTint{0.5f, 0.5f, 0.5f, 1.0f};

std::string UpperCased(std::string text) {
  // The cast to unsigned char is needed because std::toupper is undefined for negative values,
  // which a plain char can hold for bytes above 127.
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

bool Contains(const std::vector<std::string>& ids, const std::string& id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// An unset list counts as nothing unlocked, so the list is only read after that test.
bool IsUnlocked(const Model::PlayerData& player, const std::string& id) {
  return player.m_UnlockedAvatars && Contains(*player.m_UnlockedAvatars, id);
}

// An avatar that needs no unlock is usable by everyone and is not looked up in the player's list;
// the others must be on it.
bool IsUsable(const Model::PlayerData& player, const AvatarDef& avatar) {
  return !avatar.m_RequiresUnlock || IsUnlocked(player, avatar.m_Id);
}

const AvatarDef* FindAvatar(const std::string& id) { return GameUtils::GameData().FindAvatarById(id); }

const char* DivisionName(Raid::Division division) {
  switch (division) {
    case Raid::Division::I:
      return "I";
    case Raid::Division::II:
      return "II";
    case Raid::Division::III:
      return "III";
    case Raid::Division::IV:
      return "IV";
    default:
      return "";
  }
}

// A league banner with its rank text: the top league, or a league without
// a division, shows the cup (or ring) without a division picture and the
// league's name alone.
void SetupLeague(ui::WinDefeatWings* banner, engine::Label* rank, Raid::League league, Raid::Division division,
                 bool cup) {
  const LeagueAssetsConfigurator* pictures = GameUtils::GameData().GetLeagueAssetsConfigurator();
  const std::string name = UpperCased(DescriptionTextBuilder::GetLeagueName(league));
  // A league named Gold with division II reads "GOLD II"; with division NONE it reads "GOLD".
  // QUILLMAR drops the division whatever value is passed in.
  const bool plain = league == Raid::League::QUILLMAR || division == Raid::Division::NONE;
  if (rank != nullptr) rank->SetText(plain ? name : name + " " + DivisionName(division));
  if (banner == nullptr) return;
  const LeagueAssetsConfigurator::LeagueSprites* sprites =
      pictures != nullptr ? pictures->m_LeagueSprites.Find(league) : nullptr;
  // The rank text is already set here, so missing pictures leave only the banner as it was.
  // Returning also guarantees that `pictures` is not null for the division lookup below.
  if (sprites == nullptr) {
    GameUtils::GameLog::LogError(
        "PopupProfileHandler: no league pictures for league " + std::to_string(static_cast<int>(league)), false);
    return;
  }
  const std::string* divisionPicture = plain ? nullptr : pictures->m_DivisionSprites.Find(division);
  banner->SetUp(*sprites, divisionPicture, cup);
}

// An unbound button leaves the current selection alone.
void Focus(engine::Engine& engine, const engine::Ref<engine::Button>& button) {
  if (engine::Button* b = button.Get()) engine.Facility<engine::UiInput>().GetSelection().SetSelected(&b->GetObject());
}

}  // namespace

// Copies the services into the base, then ties each control key of the layout to its handler. A
// control whose key is not registered here does not reach this class through these calls.
PopupProfileHandler::PopupProfileHandler(const PopupProfileServices& services) : PopupProfileServices(services) {
  using C = account::ProfileControls;
  RegisterCall(C::kOpenAvatarPanel, &PopupProfileHandler::OpenAvatarPanel);
  RegisterCall(C::kCloseAvatarPanel, &PopupProfileHandler::CloseAvatarPanel);
  RegisterCall(C::kClaimAvatar, &PopupProfileHandler::UnlockAvatarAsync);
  RegisterCall(C::kShowArenaPasses, &PopupProfileHandler::ArenaPassesInfoPopup);
  RegisterCall(C::kOpenQuests, &PopupProfileHandler::OnQuestsButtonClicked);
  RegisterCall(C::kGoHome, &PopupProfileHandler::OnHomeButtonClicked);
  RegisterCall(C::kLinkTolk, &PopupProfileHandler::OnTolkButtonClicked);
}

void PopupProfileHandler::Setup() {
  const ExpDataSDef* exp = GameUtils::GameData().GetExpData();
  const Model::PlayerData* player = ui::kit::Seated(m_Player);
  if (player == nullptr) {
    GameUtils::GameLog::LogError("PopupProfileHandler: no player data to show", false);
    return;
  }
  if (ProfileOverview* overview = m_ProfileOverview.Get()) overview->Setup();
  if (ui::WinStreak* streak = m_WinStreakHandler.Get()) streak->SetupMaxWinStreak(Raid::SimulationType::PVP, true);

  const int level = player->m_Level;
  SetText(m_Level, std::to_string(level));
  // Without the experience table the player's own level stands in as the maximum, so the bar takes
  // the finished branch and the table is never read.
  const int maxLevel = exp != nullptr ? exp->m_ExpData.GetMaxAccountLevel() : level;
  if (ui::ImageProgressBarHandler* bar = m_ProgressBar.Get()) {
    if (level == maxLevel) {
      bar->SetFinishedProgression(UpperCased(GameUtils::GetTranslation("MISC/TID_MAX_EXP")));
    } else if (exp != nullptr) {
      // Experience is a running total, so both ends are shifted by the total at which this level
      // began. With low 100, high 250 and 180 experience, the bar shows 80 of 150.
      const int low = exp->m_ExpData.GetAccountLevelExperience(level - 1);
      const int high = exp->m_ExpData.GetAccountLevelExperience(level);
      // The sixth argument is the bar's minimum; 0 leaves the range at
      // 0 .. high - low.
      bar->SetValue(static_cast<float>(player->m_Experience - low), static_cast<float>(high - low),
                    ui::ImageProgressBarHandler::ProgressTextType::PROGRESS_AND_MAX, "", "", 0.0f);
    }
  }
  SetShown(m_RewardBox, false);
  // At the top level there is no next reward to picture, so the sprite is cleared.
  if (level >= maxLevel) {
    if (engine::Image* reward = m_Reward.Get()) reward->SetSprite(nullptr);
  }

  // The arena league is worked out from m_ELO, while the raid league further down is read
  // ready-made from the player. If there is no ranking table these starting values stand, and
  // SetupLeague shows them as a league without a division.
  Raid::League league = Raid::League::QUILLMAR;
  Raid::Division division = Raid::Division::NONE;
  if (const RankingDataSDef* ranking = GameUtils::GameData().GetRankingData())
    ranking->GetLeagueAndDivision(player->m_ELO, league, division);
  SetupLeague(m_ArenaBanner.Get(), m_ArenaRank.Get(), league, division, true);
  SetText(m_ArenaTrophies, std::to_string(player->m_ELO) + std::string(GameUtils::kTrophyIcon));

  SetupLeague(m_RaidBanner.Get(), m_RaidRank.Get(), player->m_LeaguePVE, player->m_DivisionPVE, false);
  SetText(m_RaidTrophies, std::to_string(player->m_RaidProgress.m_Score) + std::string(GameUtils::kRingIcon));

  SetupSeasonStats();
  SetupTolkLink();
}

// Reads the player again instead of taking it from Setup, so it holds its own null check. The
// season number is -1 when there is no server data.
void PopupProfileHandler::SetupSeasonStats() {
  const Model::PlayerData* player = ui::kit::Seated(m_Player);
  if (player == nullptr) return;
  const net::ServerDataManager* serverData = ui::kit::Seated(m_ServerData);
  const int season = serverData != nullptr ? serverData->GetCurrentSeason() : -1;
  std::string title = GameUtils::GetTranslation("POPUPS/TID_SEASON_STATS");
  const std::string number = std::to_string(season);
  // Replaces each "%x" in the translated title. The search goes on after the inserted number, so
  // that text is not scanned again: with season 12, "Season %x" becomes "Season 12" and the next
  // search starts behind the 2.
  for (std::size_t at = title.find("%x"); at != std::string::npos; at = title.find("%x", at + number.size()))
    title.replace(at, 2, number);
  SetText(m_SeasonStatsTitle, title);

  MenusNavigation* menus = ui::kit::Seated(m_Menus);
  // A missing menu gives -1, which fails the range test below in the same way as an index past the
  // last arena. With 10 arenas, 0 to 9 are accepted.
  const int arenaIndex = menus != nullptr ? menus->GetLastArena() : -1;
  const ProgressionRewardsDataSDef* road = GameUtils::GameData().GetProgressionRewardsData();
  const int arenas = road != nullptr ? static_cast<int>(road->m_Arenas.size()) : 0;
  if (arenaIndex >= 0 && arenaIndex < arenas) {
    const Arena& arena = road->m_Arenas[static_cast<std::size_t>(arenaIndex)];
    if (engine::Image* diorama = m_DioramaImage.Get()) diorama->SetSprite(arena.m_Diorama);
    SetText(m_ArenaTitle, GameUtils::GetTranslation(arena.m_Name));
  } else {
    // An index off the road would read past the arenas: show no arena.
    GameUtils::GameLog::LogError("PopupProfileHandler: last arena index " + std::to_string(arenaIndex) +
                                     " is not on the road of " + std::to_string(arenas) + " arenas",
                                 false);
    if (engine::Image* diorama = m_DioramaImage.Get()) diorama->SetSprite(nullptr);
    SetText(m_ArenaTitle, "");
  }

  const std::string trophy = " " + std::string(GameUtils::kTrophyIcon);
  SetText(m_MaxEloText, std::to_string(player->m_MaxELO) + trophy);
  SetText(m_MaxEloSeasonText, std::to_string(player->m_StatsSeason.m_PVPMaxTrophies) + trophy);
  // The total adds the season's wins to those in m_Stats: 12 and 340 show as 352, while the season
  // line below shows 12.
  SetText(m_TotalVictoriesText,
          std::to_string(player->m_StatsSeason.m_PVPMatchesWon + player->m_Stats.m_PVPMatchesWon));
  SetText(m_SeasonVictoriesText, std::to_string(player->m_StatsSeason.m_PVPMatchesWon));
  SetText(m_SeasonSkullsText,
          std::to_string(player->m_StatsSeason.m_Skulls) + " " + std::string(GameUtils::kDeathIcon));
}

void PopupProfileHandler::SetupTolkLink() {
  const Model::PlayerData* player = ui::kit::Seated(m_Player);
  // A missing player counts as not linked, so exactly one of the two texts is asked to show.
  const bool linked = player != nullptr && player->IsTolk();
  SetShown(m_TextLinkedWithTolk, linked);
  SetShown(m_TextNotLinkedWithTolk, !linked);
}

// True when the avatar needs an unlock and the account was created no later than the avatar's
// date. For a date of 200, accounts created at 150 or 200 pass and one created at 201 does not. It
// doesn't check whether the avatar is already unlocked; FillAvatarSlots tests that first.
bool PopupProfileHandler::CheckConfirmation(const AvatarDef& avatar) const {
  if (!avatar.m_RequiresUnlock) return false;
  const Model::PlayerData* player = ui::kit::Seated(m_Player);
  if (player == nullptr) return false;
  return avatar.m_RequiresRegistrationDate() >= player->m_CreationTime;
}

// Rebuilds the grid from scratch: usable avatars first, then the claimable ones, each group in the
// order GetAllAvatars gives. Avatars that are neither get no slot. It ends by selecting the
// player's current avatar.
void PopupProfileHandler::FillAvatarSlots() {
  if (m_AvatarSlots) {
    // Clearing the vector only drops the handles, so the slot objects have to be destroyed first
    // or they would stay in the container.
    for (const engine::Ref<AvatarIconSelectorSlot>& slot : *m_AvatarSlots) {
      if (AvatarIconSelectorSlot* s = slot.Get()) engine::Destroy(s->GetObject());
    }
    m_AvatarSlots->clear();
  } else {
    m_AvatarSlots.emplace();
  }
  const Model::PlayerData* player = ui::kit::Seated(m_Player);
  engine::Object* slotTemplate = m_ImageSlotTemplate.Get();
  engine::Object* container = m_ImageSlotsContainer.Get();
  // The old slots are gone by now, so a failure here leaves an empty grid, not a stale one.
  if (player == nullptr || slotTemplate == nullptr || container == nullptr) {
    GameUtils::GameLog::LogError("PopupProfileHandler: the avatar grid has no player, template or container", false);
    return;
  }
  auto addSlot = [&](const AvatarDef& avatar) -> AvatarIconSelectorSlot* {
    engine::Object& object = GetEngine().Instantiate(*slotTemplate, container);
    // Named after its avatar, for the scripts and tests that pick one.
    object.SetName(avatar.m_Id);
    object.SetActive(true);
    auto* slot = object.Get<AvatarIconSelectorSlot>();
    // A template without the slot component yields nothing to track, so the copy is removed and no
    // index is used up.
    if (slot == nullptr) {
      engine::Destroy(object);
      return nullptr;
    }
    // The size before the append is the position the slot is about to take: the first gets 0, the
    // next 1. OnArtClicked uses this index directly on m_AvatarSlots, so Setup and the append must
    // stay paired and in this order.
    slot->Setup(avatar.m_Id, static_cast<int>(m_AvatarSlots->size()), *this);
    m_AvatarSlots->emplace_back(slot);
    return slot;
  };
  std::vector<const AvatarDef*> claimable;
  for (const AvatarDef* avatar : GameUtils::GameData().GetAllAvatars()) {
    const bool granted = CheckConfirmation(*avatar);
    // Being usable wins over being granted, so an avatar that was already claimed lands in the
    // first group and is not offered again.
    if (IsUsable(*player, *avatar)) {
      addSlot(*avatar);
    } else if (granted) {
      claimable.push_back(avatar);
    }
  }
  for (const AvatarDef* avatar : claimable) {
    AvatarIconSelectorSlot* slot = addSlot(*avatar);
    if (slot == nullptr) continue;
    // Tint and mark come after addSlot because Setup, which runs inside it, sets the mark from the
    // unseen list and would switch this one off for an id not on that list.
    if (engine::Image* icon = slot->m_Image.Get()) icon->SetColor(kClaimableTint);
    if (engine::Object* mark = slot->m_NewAvatar.Get()) mark->SetActive(true);
  }
  if (engine::ScrollView* scroll = m_AvatarsScrollRect.Get()) scroll->SetVerticalNormalizedPosition(1.0f);
  // Has to follow the slot building: the search needs the slots, and Setup may have taken ids off
  // the unseen list, whose remaining size OnArtClicked hands to the overview.
  OnArtClicked(player->m_AvatarId.value_or(""), -1);
}

// Null when the grid was never filled, when the index lies outside it, or when the slot behind the
// handle is gone. Callers have to check the result.
AvatarIconSelectorSlot* PopupProfileHandler::SelectedSlot() const {
  if (!m_AvatarSlots || m_SelectedSlotIndex < 0 || m_SelectedSlotIndex >= static_cast<int>(m_AvatarSlots->size()))
    return nullptr;
  return (*m_AvatarSlots)[static_cast<std::size_t>(m_SelectedSlotIndex)].Get();
}

// Moves the selection and refreshes the preview, claim button and unseen count. A slot's click
// passes its own index; -1 means the position is not known and must be searched by id.
void PopupProfileHandler::OnArtClicked(const std::string& avatarId, int index) {
  if (!m_AvatarSlots || m_AvatarSlots->empty() || m_SelectedSlotIndex < 0 ||
      m_SelectedSlotIndex >= static_cast<int>(m_AvatarSlots->size()))
    return;
  // The old highlight goes off before the index moves, because SelectedSlot would no longer find
  // that slot afterwards.
  if (AvatarIconSelectorSlot* previous = SelectedSlot()) {
    if (engine::Image* highlight = previous->m_SelectedImage.Get()) highlight->SetEnabled(false);
  }
  // A copy, since an empty id is swapped for the default one and the name, picture and claim check
  // below must all use the same final id.
  std::string id = avatarId;
  if (index == -1) {
    if (id.empty()) id = kDefaultAvatarId;
    // Slots are compared by the id they were set up with. If the wanted id sits in the third slot,
    // index becomes 2.
    for (std::size_t i = 0; i < m_AvatarSlots->size(); ++i) {
      const AvatarIconSelectorSlot* slot = (*m_AvatarSlots)[i].Get();
      if (slot != nullptr && slot->m_DefId() == id) {
        index = static_cast<int>(i);
        break;
      }
    }
    if (index == -1) return;
  }
  // Checked again because an index handed in by a caller skips the search above.
  if (index < 0 || index >= static_cast<int>(m_AvatarSlots->size())) return;
  m_SelectedSlotIndex = index;
  if (AvatarIconSelectorSlot* slot = SelectedSlot()) {
    if (engine::Image* highlight = slot->m_SelectedImage.Get()) highlight->SetEnabled(true);
  }
  const AvatarDef* avatar = FindAvatar(id);
  const Model::PlayerData* player = ui::kit::Seated(m_Player);
  if (avatar != nullptr) {
    if (engine::Image* image = m_AvatarImage.Get()) image->SetSprite(avatar->m_Image);
    SetText(m_AvatarName, GameUtils::GetTranslation(avatar->m_NameTID));
    SetText(m_AvatarDescription, GameUtils::GetTranslation(avatar->m_DescriptionTID));
  }
  // Shown only for an avatar that needs an unlock the player lacks. Usable avatars hide it, and so
  // does an unknown avatar or a missing player.
  if (engine::Button* claim = m_ClaimButton.Get()) {
    const bool claimable =
        avatar != nullptr && avatar->m_RequiresUnlock && player != nullptr && !IsUnlocked(*player, avatar->m_Id);
    claim->GetObject().SetActive(claimable);
  }
  if (ProfileOverview* overview = m_ProfileOverview.Get()) {
    overview->UpdateNewAvatarsValue(player != nullptr ? static_cast<int>(player->m_NewUnlockedAvatars.size()) : 0);
  }
}

// Opens or closes the avatar panel, and saves the selection if it has changed. While the player
// wears A, closing with usable B selected starts a save; closing with a locked C selected does
// not, so A stays.
void PopupProfileHandler::ShowAvatarPanel(bool show) {
  // Refilling comes before the comparison because it moves the selection back to the player's
  // avatar. When that avatar has a slot, opening the panel therefore finds no change to save.
  if (show) FillAvatarSlots();
  const AvatarIconSelectorSlot* slot = SelectedSlot();
  const std::string id = slot != nullptr ? slot->m_DefId() : std::string();
  const Model::PlayerData* player = ui::kit::Seated(m_Player);
  const AvatarDef* avatar = slot != nullptr ? FindAvatar(id) : nullptr;
  const bool changed =
      player != nullptr && avatar != nullptr && player->m_AvatarId.value_or("") != id && IsUsable(*player, *avatar);
  if (changed) {
    if (ui::PopupsManager* popups = m_Popups) {
      // The id is captured by value, so the save doesn't depend on this method's local string. The
      // blocker passes in `done`, which SaveAvatar calls with the result code.
      popups->ShowPopupBlocker(
          GameUtils::GetTranslation("MISC/TID_SAVING_CHANGES"),
          engine::WhileAlive(*this,
                             [id](PopupProfileHandler& profile, std::function<void(BackendResponseCode)> done) {
                               profile.SaveAvatar(id, std::move(done));
                             }),
          engine::WhileAlive(*this, &PopupProfileHandler::ShowCurrentAvatar), nullptr);
    }
  } else if (!show) {
    // Reached only when closing with nothing to save; a close that has a change to save doesn't
    // move the focus here.
    Focus(GetEngine(), m_EditAvatarButton);
  }
  SetShown(m_PanelAvatar, show);
}

// Goes back to the avatar stored on the player, found by id, which drops a selection that was not
// saved. A missing player or id falls back to the default avatar.
void PopupProfileHandler::ShowCurrentAvatar() {
  const Model::PlayerData* player = ui::kit::Seated(m_Player);
  OnArtClicked(player != nullptr ? player->m_AvatarId.value_or("") : std::string(), -1);
}

// A callback pair, not a task of the profile: the saving blocker waits for
// `done`, and the chosen avatar is kept, also when the profile goes before
// the answer comes.
void PopupProfileHandler::SaveAvatar(const std::string& avatarId, std::function<void(BackendResponseCode)> done) {
  // The answer and error callbacks share one `done`, so whichever of them runs can report the
  // result to the blocker.
  auto shared = std::make_shared<std::function<void(BackendResponseCode)>>(std::move(done));
  // The callback holds a handle instead of `this`, and its own copies of the player and menu
  // seats. It can then update the player after the profile is gone and skip just the overview.
  engine::Ref<PopupProfileHandler> self(this);
  net::PlayerSelfApi::SetAvatar(
      avatarId,
      [self, avatarId, shared, players = m_Player, menusSeat = m_Menus](const Model::VornResponse<>* response) {
        // An empty answer says nothing about the save: it counts as failed.
        const BackendResponseCode code = response != nullptr ? response->code : BackendResponseCode::CONNECTION_ERROR;
        Model::PlayerData* player = ui::kit::Seated(players);
        PopupProfileHandler* profile = self.Get();
        // The local player changes only after the server accepted the avatar, so a failed save
        // leaves the old id in place.
        if (code == BackendResponseCode::SUCCESS && player != nullptr) {
          player->m_AvatarId = avatarId;
          if (ProfileOverview* overview = profile != nullptr ? profile->m_ProfileOverview.Get() : nullptr)
            overview->Setup();
        }
        // Runs for a failed answer too; the player then still has the old id.
        if (MenusNavigation* menus = ui::kit::Seated(menusSeat)) {
          if (MenusHeader* header = menus->HeaderManager()) header->UpdateAvatar();
        }
        // Calling an empty std::function throws, so `done` is tested first, here and in the error
        // callback.
        if (*shared) (*shared)(code);
      },
      [shared](BackendResponseCode code) {
        if (*shared) (*shared)(code);
      });
}

void PopupProfileHandler::UnlockAvatarAsync() { engine::StartTask(*this, OnUnlockAvatar()); }

// Claims the selected avatar as a coroutine. Code after the co_await runs later, when slots may
// have been rebuilt, so handles are read again there and pointers taken earlier are not used.
engine::Task PopupProfileHandler::OnUnlockAvatar() {
  AvatarIconSelectorSlot* slot = SelectedSlot();
  if (slot == nullptr) co_return;
  // The raw slot pointer is used only before the wait; this handle tells afterwards whether the
  // slot still exists.
  engine::Ref<AvatarIconSelectorSlot> slotRef(slot);
  // Disabled during the request so a second press can't send another claim. Each path past this
  // point ends at the line that enables it again.
  if (engine::Button* button = m_ClaimButton.Get()) button->SetInteractable(false);
  Model::AvatarRequest request;
  request.avatarId = slot->m_DefId();
  auto call = net::PlayerSelfApi::UnlockAvatar(request);
  const auto reply = co_await net::Reply(std::move(call), net::PayloadRule::Optional);
  // An empty answer grants nothing: it stays a connection error.
  const BackendResponseCode result = reply.emptyAnswer ? BackendResponseCode::CONNECTION_ERROR : reply.code;

  ui::PopupsManager* popups = m_Popups;
  if (result != BackendResponseCode::SUCCESS) {
    if (popups != nullptr)
      popups->ShowPopupConfirmation({.title = GameUtils::GetTranslation("POPUPS/TID_TEXT_ERROR"),
                                     .text = GameUtils::GetErrorText(result),
                                     .confirmText = GameUtils::GetTranslation("MISC/TID_BUTTON_CLOSE")});
  } else {
    if (popups != nullptr)
      popups->ShowPopupConfirmation({.title = GameUtils::GetTranslation("POPUPS/TID_CONGRATULATIONS"),
                                     .text = GameUtils::GetTranslation("POPUPS/TID_ITEM_CLAIMED"),
                                     .confirmText = GameUtils::GetTranslation("MISC/TID_BUTTON_CLOSE")});
    // The payload is optional, so a successful reply may come without one; UnlockAvatar is then
    // given no id.
    if (Model::PlayerData* player = ui::kit::Seated(m_Player))
      player->UnlockAvatar(reply.Payload() != nullptr ? reply.Payload()->avatarId : std::nullopt);
    // Undoes the tint and mark that FillAvatarSlots put on this claimable slot, without rebuilding
    // the grid.
    if (AvatarIconSelectorSlot* claimed = slotRef.Get()) {
      if (engine::Image* icon = claimed->m_Image.Get()) icon->SetColor(engine::Color::White());
      if (engine::Object* mark = claimed->m_NewAvatar.Get()) mark->SetActive(false);
    }
    if (engine::Button* button = m_ClaimButton.Get()) button->GetObject().SetActive(false);
  }
  // Done after success as well, though the button is hidden by then: OnArtClicked only shows or
  // hides it, so a button left disabled would come back dead for the next claimable avatar.
  if (engine::Button* button = m_ClaimButton.Get()) button->SetInteractable(true);
}

// Returns false when the call only closed the avatar panel, and true when the profile itself may
// close. With the panel open it takes two calls: the first hides the panel and saves a changed
// choice, the second finds it hidden and goes on.
bool PopupProfileHandler::CloseProfile() {
  if (!m_AvatarSlots || m_SelectedSlotIndex < 0 || m_SelectedSlotIndex >= static_cast<int>(m_AvatarSlots->size()))
    return true;
  const engine::Object* panel = m_PanelAvatar.Get();
  if (panel != nullptr && panel->ActiveSelf()) {
    ShowAvatarPanel(false);
    return false;
  }
  if (MenusNavigation* menus = ui::kit::Seated(m_Menus)) {
    // The menu pointer is a local, so the count update after the section is destroyed reads no
    // field of this object.
    menus->DestroyOnDemandSection(MenusNavigation::kProfileSection);
    menus->UpdateNumberAvatarsToClaim();
  }
  return true;
}

void PopupProfileHandler::ArenaPassesInfoPopup() {
  if (ui::PopupsManager* popups = m_Popups)
    popups->Show<ui::PopupInfoHandler>(ui::PopupKind::INFO, ui::PopupInfoHandler::INFO_KIND::ARENA_TICKETS);
}

void PopupProfileHandler::OnQuestsButtonClicked() {
  if (ui::PopupsManager* popups = m_Popups) popups->Show<ui::QuestsSetup>(ui::PopupKind::QUESTS, true);
}

void PopupProfileHandler::OnHomeButtonClicked() {
  // The popup on top is closed before the header goes back to the main menu. Each step is skipped
  // on its own if its service is missing.
  if (ui::PopupsManager* popups = m_Popups) popups->CloseLastShownPopup();
  MenusNavigation* menus = ui::kit::Seated(m_Menus);
  if (MainMenuHeader* header = menus != nullptr ? menus->HeaderManager() : nullptr) header->ReturnToMainMenu();
}

void PopupProfileHandler::OnTolkButtonClicked() {
  if (ui::PopupsManager* popups = m_Popups) popups->ShowPopup(ui::PopupKind::ACCOUNT, true);
}

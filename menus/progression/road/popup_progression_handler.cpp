// The road's opening, navigation, track and bars.
#include "menus/progression/road/popup_progression_handler.h"

#include <algorithm>

#include "content/defs/hero_def.h"
#include "content/game_utils/league_utils.h"
#include "content/lookup/game_data_lookup.h"
#include "core/text/translation.h"
#include "core/utils/manager_access.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_node.h"
#include "menus/links/menus_shell_links.h"
#include "menus/progression/picture.h"
#include "menus/progression/road/info_progression_handler.h"
#include "menus/progression/road/progression_reward_slot.h"
#include "menus/progression/road/road_content.h"
#include "menus/tutorials/tutorial_menus_manager.h"
#include "model/player/player_data.h"
#include "model/season/season_models.h"
#include "net/session/session_access.h"
#include "ui/kit/controls.h"
#include "ui/kit/image_controls.h"
#include "ui/toolkit/geometry/rect_transform_helper.h"

namespace menus {

namespace {

// How far the bars reach past the track's start.
constexpr float kBarStartMargin = 500.0f;

// The result becomes the end of the slot object's name, as in "Slot3_HERO". The return after the
// switch covers a value outside the enumerators.
const char* KindName(RewardTrackSlot::SlotType type) {
  switch (type) {
    case RewardTrackSlot::SlotType::REWARD:
      return "REWARD";
    case RewardTrackSlot::SlotType::HERO:
      return "HERO";
    case RewardTrackSlot::SlotType::NEXT_ARENA:
      return "NEXT_ARENA";
    case RewardTrackSlot::SlotType::CURRENT_ARENA:
      return "CURRENT_ARENA";
    case RewardTrackSlot::SlotType::QUILLMAR_CHEST:
      return "QUILLMAR_CHEST";
    case RewardTrackSlot::SlotType::LEAGUE:
      return "LEAGUE";
  }
  return "REWARD";
}

// An empty id means the league has no name text; `AddArenaHeadSlot` tests for it and passes an
// empty name instead of asking for a translation.
std::string LeagueNameTextId(Raid::League league) {
  switch (league) {
    case Raid::League::BRONZE:
      return "PROGRESSION/TID_BRONZE_LEAGUE";
    case Raid::League::SILVER:
      return "PROGRESSION/TID_SILVER_LEAGUE";
    case Raid::League::GOLD:
      return "PROGRESSION/TID_GOLD_LEAGUE";
    case Raid::League::QUILLMAR:
      return "PROGRESSION/TID_QUILLMAR_LEAGUE";
    default:
      return {};
  }
}

// Zero for a slot without a rect node, which `AddRewardSlots` reads as a width not yet measured.
float SlotWidthOf(const engine::Object& slot) {
  const engine::RectNode* rect = slot.Get<engine::RectNode>();
  return rect != nullptr ? rect->SizeDelta().x : 0.0f;
}

}  // namespace

PopupProgressionHandler::PopupProgressionHandler(const PopupProgressionServices& services)
    : PopupProgressionServices(services) {
  RegisterCall("OnPreviousArenaClicked", &PopupProgressionHandler::OnPreviousArenaClicked);
  RegisterCall("OnNextArenaClicked", &PopupProgressionHandler::OnNextArenaClicked);
  RegisterCall("OnInfoButtonClicked", &PopupProgressionHandler::OnInfoButtonClicked);
  RegisterCall("CloseInfoPanel", &PopupProgressionHandler::CloseInfoPanel);
  RegisterCall("CloseRewardInfo", &PopupProgressionHandler::CloseRewardInfo);
  RegisterCall("CloseHeroInfo", &PopupProgressionHandler::CloseHeroInfo);
  RegisterCall("ShowQuillmarChestInfo", &PopupProgressionHandler::ShowQuillmarChestInfo);
  RegisterCall("GoBack", &PopupProgressionHandler::GoBack);
}

void PopupProgressionHandler::CloseRewardInfo() { ShowRewardInfo(false); }
void PopupProgressionHandler::CloseHeroInfo() { ShowHeroInfoPanel(false); }
void PopupProgressionHandler::ShowQuillmarChestInfo() { SetQuillmarChestInfo(true); }

void PopupProgressionHandler::GoBack() {
  if (MenusShellLinks* shell = ui::kit::Seated(m_Shell)) shell->OnGoBack();
}

void PopupProgressionHandler::OnCreate() {
  if (MenusShellLinks* shell = ui::kit::Seated(m_Shell)) {
    if (TutorialMenusManager* tutorial = shell->MenusTutorial()) tutorial->m_Progression.Fill(*this);
  }
}

// ---- the player's values --------------------------------------------------

std::int32_t PopupProgressionHandler::SeasonBest() {
  // The three trophy values serve different tests: the season's best opens the chest, `BestElo`
  // opens the season arena, and `Elo` places the bubble. Without a player each of them is 0.
  const Model::PlayerData* player = GameUtils::GetPlayerData();
  return player != nullptr ? player->m_StatsSeason.m_PVPMaxTrophies : 0;
}

std::int32_t PopupProgressionHandler::BestElo() {
  const Model::PlayerData* player = GameUtils::GetPlayerData();
  return player != nullptr ? player->m_MaxELO : 0;
}

std::int32_t PopupProgressionHandler::Elo() {
  const Model::PlayerData* player = GameUtils::GetPlayerData();
  return player != nullptr ? player->m_ELO : 0;
}

std::int32_t PopupProgressionHandler::LastClaimed() {
  const Model::PlayerData* player = GameUtils::GetPlayerData();
  return player != nullptr ? player->m_LastProgressionReward : 0;
}

std::int32_t PopupProgressionHandler::QuillmarElo() { return GameUtils::GetQuillmarLeagueElo(); }

bool PopupProgressionHandler::TutorialAtFirstClaim() const {
  const MenusShellLinks* shell = ui::kit::Seated(m_Shell);
  const TutorialMenusManager* tutorial = shell != nullptr ? shell->MenusTutorial() : nullptr;
  return tutorial != nullptr && tutorial->m_TutorialIndex == TutorialMenusManager::kBeforeFrenzy &&
         tutorial->m_TutorialStage == 2;
}

void PopupProgressionHandler::ShowMustClaimMessage() const {
  if (MenusShellLinks* shell = ui::kit::Seated(m_Shell)) shell->ShowRefusal("TUTORIALS/TID_MUST_CLAIM_REWARD");
}

// ---- opening ----------------------------------------------------------------

void PopupProgressionHandler::Setup() {
  GetObject().SetActive(true);
  m_Arenas = road::Arenas();
  const Model::PlayerData* player = GameUtils::GetPlayerData();
  // -1 stands for no reward to claim; `GetInitialArenaIndex` and `SetupProgressBar` test for it
  // and fall back on a best trophy value.
  m_UnlockValueFirstClaimeable = player != nullptr ? player->GetNextProgressionRewardElo() : -1;
  const int n = static_cast<int>(m_Arenas.size());
  if (n == 0) {
    GetEngine().GetJournal().Error(kChannel, "the road has no arenas");
    return;
  }
  m_CurrentArenaIndex = GetInitialArenaIndex();
  const bool seasonRewards = HasSeasonRewards();
  // Index n, one past the last arena, is the chest screen, and n - 1 is the season arena. Without
  // season rewards neither may open, so the index is pulled back: with 10 arenas, 9 or 10 becomes
  // 8. The `max` keeps a road of one arena at 0.
  if (!seasonRewards && m_CurrentArenaIndex >= n - 1) m_CurrentArenaIndex = std::max(0, n - 2);
  if (seasonRewards && SeasonBest() >= QuillmarElo()) GetQuillmarChestELO();
  SetupPreviousAndNext();
  if (m_CurrentArenaIndex == n && seasonRewards) {
    SetupQuillmarChestScreen();
  } else {
    SetupCurrentArena();
  }
}

bool PopupProgressionHandler::HasSeasonRewards() const { return road::SeasonRewards(m_ServerData).has_value(); }

// A reward still to claim takes precedence over the trophies reached: with one waiting at 400 and
// a season's best of 2000, the arena is looked up for 400.
int PopupProgressionHandler::GetInitialArenaIndex() const {
  const std::int32_t value = m_UnlockValueFirstClaimeable != -1 ? m_UnlockValueFirstClaimeable : SeasonBest();
  std::vector<std::int32_t> starts;
  for (const Arena& arena : m_Arenas) starts.push_back(arena.m_StartingELO);
  return road::InitialArenaIndex(starts, value, QuillmarElo());
}

// Reads `m_CurrentArenaIndex`, so it has to run again after each change of it. The index may be n
// here, the chest screen.
void PopupProgressionHandler::SetupPreviousAndNext() {
  const int n = static_cast<int>(m_Arenas.size());
  const int i = m_CurrentArenaIndex;
  const std::optional<std::vector<ProgressionReward>> season = road::SeasonRewards(m_ServerData);
  // Only the second to last arena can show the season lock. Since i is at least 0, i == n - 2
  // implies two arenas or more, which keeps the access at n - 1 in range; `!season` likewise has
  // to come before `season->empty()`. The gate reads `BestElo`, not the current trophies.
  const bool seasonLocked =
      i == n - 2 && (!season || season->empty() || BestElo() < m_Arenas[static_cast<std::size_t>(n - 1)].m_StartingELO);
  // The chest screen needs the season's chest record.
  const bool chestLocked = i == n - 1 && (SeasonBest() < QuillmarElo() || road::QuillmarChest(m_ServerData) == nullptr);
  ui::kit::SetShown(m_ContainerPreviousArena, i > 0);
  ui::kit::SetShown(m_ContainerNextArena, i < n && !seasonLocked && !chestLocked);
  ui::kit::SetShown(m_QuillmarRoadLockedGlow, seasonLocked);
  ui::kit::SetShown(m_TextEndsIn, i >= n - 1);
}

// ---- the arena's track ------------------------------------------------------

void PopupProgressionHandler::SetupCurrentArena() {
  // Rebuilds the track for an index below n. The order matters: `SetupBaseArena` empties the slot
  // count and values, the builders fill them, and `SetupProgressBar` works out spacing, bars,
  // bubble and scroll from them.
  ui::kit::SetShown(m_ArenaSection, true);
  ui::kit::SetShown(m_ChestSection, false);
  SetupBaseArena();
  const int n = static_cast<int>(m_Arenas.size());
  if (m_CurrentArenaIndex == n - 1) {
    BuildSeasonArenaTrack();
  } else {
    BuildArenaTrack();
  }
  SetupProgressBar();
  // The panel's skill lists follow the displayed arena, so each rebuild refreshes them. On the
  // last arena the next start is the Quillmar value.
  if (InfoProgressionHandler* info = m_InfoPopup.Get()) {
    info->SetUnlockedSkills(GetCurrentArenaStartingElo());
    info->SetNextUnlockedSkills(GetNextArenaStartingElo());
  }
}

// The index has to be below n, as the access to `m_Arenas` is unchecked; callers divert n to the
// chest screen.
void PopupProgressionHandler::SetupBaseArena() {
  ClearProgressTrack();
  m_CurrentArena = m_Arenas[static_cast<std::size_t>(m_CurrentArenaIndex)];
  ui::kit::SetText(m_TextArenaName, road::Upper(GameUtils::GetTranslation(m_CurrentArena.m_Name)));
  ShowPicture(m_ImageBackground.Get(), m_CurrentArena.m_BackgroundRef);
  // `AddSlot` only counts up and appends, so without this reset the bars and the content width
  // would still include the previous arena's slots.
  m_SlotCount = 0;
  m_SlotValues.clear();
  m_CurrentSlotPosition = 0;
  m_CurrentSlotValue = 0;
}

// The order of these calls is the order of `m_SlotValues` along the track. `AddFirstArenaHeroSlot`
// must follow `AddRewardSlots`, which sets the bubble's slot afresh and would undo the hero's.
void PopupProgressionHandler::BuildArenaTrack() {
  AddArenaHeadSlot();
  AddArenaHeroSlot();
  AddRewardSlots(m_CurrentArena.m_Rewards);
  if (m_CurrentArenaIndex == 0) AddFirstArenaHeroSlot();
  AddArenaTailSlot();
}

void PopupProgressionHandler::BuildSeasonArenaTrack() {
  AddArenaHeadSlot();
  AddRewardSlots(road::SeasonRewards(m_ServerData).value_or(std::vector<ProgressionReward>()));
  AddArenaTailSlot();
}

// Returns null when nothing was created, but also when the created object has no
// `ProgressionRewardSlot`. In that second case the object stays on the track, so its count and
// value are kept too.
ProgressionRewardSlot* PopupProgressionHandler::AddSlot(const engine::Ref<engine::Object>& prefab, std::int32_t value,
                                                        const std::string& kind) {
  engine::Object* original = prefab.Get();
  engine::Object* container = m_ContainerRewardSlots.Get();
  if (original == nullptr || container == nullptr) return nullptr;
  engine::Object& slot = GetEngine().Instantiate(*original, container);
  // Counting comes before naming, so names start at 1 and `m_SlotCount` is the 1-based position of
  // the newest slot, which `AddRewardSlots` relies on.
  ++m_SlotCount;
  slot.SetName("Slot" + std::to_string(m_SlotCount) + "_" + kind);
  slot.SetActive(true);
  m_SlotValues.push_back(value);
  auto* handler = slot.Get<ProgressionRewardSlot>();
  if (handler != nullptr) m_TrackSlots.emplace_back(handler);
  return handler;
}

// The first arena gets a head whatever its division, a later one only when its start falls in
// division IV. Otherwise the track begins with its hero or first reward, and `AddRewardSlots`
// measures the slot width if it is still 0.
void PopupProgressionHandler::AddArenaHeadSlot() {
  Raid::League league = Raid::League::BRONZE;
  Raid::Division division = Raid::Division::NONE;
  GameUtils::GetLeagueAndDivision(m_CurrentArena.m_StartingELO, league, division);
  const bool first = m_CurrentArenaIndex == 0;
  if (!first && division != Raid::Division::IV) return;
  ProgressionRewardSlot* slot =
      AddSlot(m_PrefabDioramaSlot, m_CurrentArena.m_StartingELO,
              first ? KindName(RewardTrackSlot::SlotType::CURRENT_ARENA) : KindName(RewardTrackSlot::SlotType::LEAGUE));
  if (slot == nullptr) return;
  if (first) {
    slot->SetupCurrentArena(m_CurrentArena, *this);
  } else {
    const std::string textId = LeagueNameTextId(league);
    slot->SetLeagueSlot(m_CurrentArena, textId.empty() ? std::string() : GameUtils::GetTranslation(textId),
                        GameUtils::GameData().GetLeagueAssetsConfigurator(), league);
  }
  m_SlotWidth = SlotWidthOf(slot->GetObject());
}

// Adds one hero at most: the loop ends at the first whose unlock ELO equals the arena's start
// exactly. An arena starting below 1 is skipped, so heroes unlocked at 0 get no slot here.
// `m_ArenaHero` stays null unless the slot was made.
void PopupProgressionHandler::AddArenaHeroSlot() {
  m_ArenaHero = nullptr;
  if (m_CurrentArena.m_StartingELO < 1) return;
  for (const HeroDef* hero : GameUtils::GameData().GetAllHeroes()) {
    if (hero == nullptr || hero->m_UnlockELO != m_CurrentArena.m_StartingELO) continue;
    if (ProgressionRewardSlot* slot =
            AddSlot(m_PrefabHeroSlot, hero->m_UnlockELO, KindName(RewardTrackSlot::SlotType::HERO))) {
      slot->SetupHero(*hero, *this);
      m_ArenaHero = hero;
    }
    return;
  }
}

// Also picks the slot the bubble is placed by, the first reward at or above the current trophies.
// With a head slot and rewards at 100, 200 and 300, 150 trophies give position 3 and value 200,
// while 350 give the last slot, position 4 and value 300. This relies on rewards in rising order.
void PopupProgressionHandler::AddRewardSlots(const std::vector<ProgressionReward>& rewards) {
  const std::int32_t elo = Elo();
  m_CurrentSlotPosition = 1;
  m_CurrentSlotValue = m_CurrentArena.m_StartingELO;
  // Below the first reward the bubble keeps position 1 and the arena's start, as set above.
  // Counting an empty list as placed also keeps `rewards.back()` from being called on it.
  bool placed = rewards.empty() || elo < rewards.front().m_ELO;
  for (const ProgressionReward& reward : rewards) {
    const engine::Ref<engine::Object>& prefab =
        reward.m_ItemType == Raid::ItemType::AVATAR ? m_PrefabAvatarSlot : m_PrefabRewardSlot;
    ProgressionRewardSlot* slot = AddSlot(prefab, reward.m_ELO, KindName(RewardTrackSlot::SlotType::REWARD));
    if (slot == nullptr) continue;
    slot->SetupReward(reward, *this);
    m_RewardSlots.emplace_back(slot);
    if (m_SlotWidth == 0.0f) m_SlotWidth = SlotWidthOf(slot->GetObject());
    if (!placed && reward.m_ELO >= elo) {
      m_CurrentSlotPosition = m_SlotCount;
      m_CurrentSlotValue = reward.m_ELO;
      placed = true;
    }
  }
  if (!placed) {
    m_CurrentSlotPosition = m_SlotCount;
    m_CurrentSlotValue = rewards.back().m_ELO;
  }
}

// This hero's slot follows the rewards. Once the trophies reach `kFirstArenaHeroElo`, the bubble
// moves from the slot `AddRewardSlots` chose to this one.
void PopupProgressionHandler::AddFirstArenaHeroSlot() {
  const HeroDef* hero = road::FindHero(kFirstArenaHero);
  if (hero == nullptr) return;
  ProgressionRewardSlot* slot =
      AddSlot(m_PrefabHeroSlot, kFirstArenaHeroElo, KindName(RewardTrackSlot::SlotType::HERO));
  if (slot == nullptr) return;
  slot->SetupHero(*hero, *this);
  m_ArenaHero = hero;
  if (Elo() >= kFirstArenaHeroElo) m_CurrentSlotPosition = m_SlotCount;
}

// The tail shows what comes next. With 10 arenas, index 9 ends in the chest, index 8 in the season
// notice while `BestElo` is below the last arena's start, and the rest in the next arena. The
// early return for the last arena also keeps `m_Arenas[i + 1]` in range.
void PopupProgressionHandler::AddArenaTailSlot() {
  const int n = static_cast<int>(m_Arenas.size());
  const int i = m_CurrentArenaIndex;
  if (i == n - 1) {
    if (ProgressionRewardSlot* slot =
            AddSlot(m_PrefabDioramaSlot, QuillmarElo(), KindName(RewardTrackSlot::SlotType::QUILLMAR_CHEST))) {
      slot->SetQuillmarChestSlot(*this);
    }
    return;
  }
  const Arena& next = m_Arenas[static_cast<std::size_t>(i + 1)];
  if (i == n - 2 && BestElo() < next.m_StartingELO) {
    Raid::League league = Raid::League::BRONZE;
    Raid::Division division = Raid::Division::NONE;
    GameUtils::GetLeagueAndDivision(next.m_StartingELO, league, division);
    if (ProgressionRewardSlot* slot =
            AddSlot(m_PrefabDioramaSlot, next.m_StartingELO, KindName(RewardTrackSlot::SlotType::LEAGUE))) {
      slot->SetLeagueSlot(next, GameUtils::GetTranslation("PROGRESSION/TID_SEASON_ARENA_AWAITS"),
                          GameUtils::GameData().GetLeagueAssetsConfigurator(), league);
    }
    return;
  }
  if (ProgressionRewardSlot* slot =
          AddSlot(m_PrefabDioramaSlot, next.m_StartingELO, KindName(RewardTrackSlot::SlotType::NEXT_ARENA))) {
    slot->SetupNextArena(next, *this);
  }
}

// ---- bars, bubble and scroll ------------------------------------------------

road::TrackGeometry PopupProgressionHandler::Geometry() const {
  // The spacing is read from the layout at the time of the call, so a result taken before
  // `SetupProgressBar` changes the spacing is out of date. Without a layout the struct's defaults
  // remain.
  road::TrackGeometry track;
  track.slotWidth = m_SlotWidth;
  if (const engine::HorizontalLayout* layout = m_Layout.Get()) {
    track.spacing = layout->Spacing();
    track.leftPadding = static_cast<float>(layout->Padding().left);
    track.rightPadding = static_cast<float>(layout->Padding().right);
  }
  return track;
}

// Needs a built track and keeps a fixed order: the spacing first, then the bubble and bars that
// are computed from it, then the content's width, and the scroll last, once the content is laid
// out.
void PopupProgressionHandler::SetupProgressBar() {
  const int n = static_cast<int>(m_Arenas.size());
  const bool seasonArena = m_CurrentArenaIndex == n - 1;
  ShowPicture(m_ProgressBarFrame.Get(), seasonArena ? m_GoldProgressBarSprite : m_DefaultProgressBarSprite);
  const std::string& barLook = seasonArena ? m_GoldProgressBarFrameSprite : m_DefaultProgressBarFrameSprite;
  ShowPicture(m_ImageProgressBar.Get(), barLook);
  ShowPicture(m_ImageProgressBarMaxElo.Get(), barLook);
  const std::int32_t elo = Elo();
  // The gold bar belongs to the arena before the season arena and knows no steps: empty below the
  // season arena's start, full from there on.
  ui::kit::SetShown(m_ContianerGoldProgressBar, m_CurrentArenaIndex == n - 2);
  ui::kit::SetFill(m_GoldProgressBar, elo < GetNextArenaStartingElo() ? 0.0f : 1.0f);
  const std::int32_t best = seasonArena ? SeasonBest() : BestElo();

  if (GameUtils::IsMobile() && m_SlotCount > 0) {
    if (engine::HorizontalLayout* layout = m_Layout.Get()) {
      const float count = static_cast<float>(m_SlotCount);
      // Spreads the slots over the screen's width, but with gaps of at least 50. For a width of
      // 2000 and slots of 200, 5 slots give (2000 - 1000) / 5 = 200, while 12 give a negative
      // result and so 50. The count test above guards the division.
      layout->SetSpacing(std::max(50.0f, (m_ScreenWidth - m_SlotWidth * count) / count));
    }
  }
  PlaceEloBubble();

  const bool seasonAwaits =
      m_CurrentArenaIndex == n - 2 && BestElo() < m_Arenas[static_cast<std::size_t>(std::max(0, n - 1))].m_StartingELO;
  // A positive offset carries the bars past the track's end, a negative one stops them short of
  // it, as for a track that ends in the chest or the locked season arena. `SetRight` takes the
  // opposite sign.
  const float endOffset = seasonAwaits || seasonArena ? (GameUtils::IsMobile() ? -250.0f : -200.0f) : 500.0f;
  const road::TrackGeometry track = Geometry();
  const bool firstArena = m_CurrentArenaIndex == 0;
  // Both bars get the same extent and differ only in fill. The offsets given to `TrackBarFill` are
  // those the rect was set with, so a change to one has to reach the other.
  for (const auto& [bar, value] : {std::pair{m_ImageProgressBar.Get(), elo}, {m_ImageProgressBarMaxElo.Get(), best}}) {
    if (bar == nullptr) continue;
    if (auto* rect = bar->GetObject().Get<engine::RectNode>()) {
      ui::RectTransformHelper::SetLeft(*rect, -kBarStartMargin);
      ui::RectTransformHelper::SetRight(*rect, -endOffset);
    }
    bar->SetFillAmount(road::TrackBarFill(value, m_SlotValues, track, endOffset, kBarStartMargin, firstArena));
  }
  if (engine::Image* background = m_ImageProgressBarBackground.Get()) {
    if (auto* rect = background->GetObject().Get<engine::RectNode>())
      ui::RectTransformHelper::SetRight(*rect, -endOffset);
  }

  // The content as wide as the track, laid out at once.
  if (engine::Object* container = m_ContainerRewardSlots.Get()) {
    if (auto* content = container->Get<engine::RectNode>()) {
      const float count = static_cast<float>(m_SlotCount);
      // Padding, slots and the gaps between them, one fewer than the slots: 5 slots of 200 with
      // spacing 50 and padding 100 on each side give 200 + 1000 + 200 = 1400. The `max` keeps an
      // empty track from counting a gap of -1.
      const float width =
          track.leftPadding + track.rightPadding + count * m_SlotWidth + std::max(0.0f, count - 1.0f) * track.spacing;
      content->SetSizeDelta({width, content->SizeDelta().y});
      GetEngine().Facility<engine::LayoutRebuilder>().RebuildNow(*content);
    }
  }
  // A reward still to claim is brought into view first; otherwise the scroll goes to the value of
  // the second bar.
  const std::int32_t target = m_UnlockValueFirstClaimeable != -1 ? m_UnlockValueFirstClaimeable : best;
  ScrollToPosition(road::ScrollTarget(track, m_SlotValues, target));
}

bool PopupProgressionHandler::BubbleRelevant() const {
  const int n = static_cast<int>(m_Arenas.size());
  return Elo() < QuillmarElo() || m_CurrentArenaIndex == n - 1;
}

void PopupProgressionHandler::PlaceEloBubble() {
  const int n = static_cast<int>(m_Arenas.size());
  const std::int32_t elo = Elo();
  const std::int32_t quillmar = QuillmarElo();
  // The range includes the arena's start but not the next one's: with arenas at 300 and 600,
  // exactly 600 trophies show the bubble only in the later arena. On the last arena the range ends
  // at the Quillmar value, and the second case keeps the bubble there from that value on.
  const bool shown = (elo >= GetCurrentArenaStartingElo() && elo < GetNextArenaStartingElo()) ||
                     (elo >= quillmar && m_CurrentArenaIndex == n - 1);
  ui::kit::SetShown(m_ContainerEloBubble, shown);
  if (engine::Object* bubble = m_ContainerEloBubble.Get()) {
    if (auto* rect = bubble->Get<engine::RectNode>()) {
      const float x =
          road::BubbleX(Geometry(), m_CurrentSlotPosition, elo, m_CurrentSlotValue, GetCurrentInterval(), quillmar);
      rect->SetAnchoredPosition({x, rect->AnchoredPosition().y});
    }
  }
  ui::kit::SetText(m_CurrentEloText, road::Trophies(elo));
}

// ---- getters ----------------------------------------------------------------

std::int32_t PopupProgressionHandler::GetCurrentArenaStartingElo() const {
  const int n = static_cast<int>(m_Arenas.size());
  if (m_CurrentArenaIndex >= n) return QuillmarElo();
  return m_Arenas[static_cast<std::size_t>(m_CurrentArenaIndex)].m_StartingELO;
}

std::int32_t PopupProgressionHandler::GetNextArenaStartingElo() const {
  const int n = static_cast<int>(m_Arenas.size());
  // The last arena and the chest screen have no arena after them, so both give the Quillmar value;
  // `GetNextArenaLore` draws the same line.
  if (m_CurrentArenaIndex + 1 >= n) return QuillmarElo();
  return m_Arenas[static_cast<std::size_t>(m_CurrentArenaIndex + 1)].m_StartingELO;
}

std::string PopupProgressionHandler::GetCurrentArenaLore() const {
  const int n = static_cast<int>(m_Arenas.size());
  if (m_CurrentArenaIndex >= n) return GameUtils::GetTranslation("PROGRESSION/TID_QUILLMAR_CHEST_INFO");
  return GameUtils::GetTranslation(m_Arenas[static_cast<std::size_t>(m_CurrentArenaIndex)].m_Lore);
}

std::string PopupProgressionHandler::GetNextArenaLore() const {
  const int n = static_cast<int>(m_Arenas.size());
  if (m_CurrentArenaIndex + 1 >= n) return GameUtils::GetTranslation("PROGRESSION/TID_QUILLMAR_CHEST_INFO");
  return GameUtils::GetTranslation(m_Arenas[static_cast<std::size_t>(m_CurrentArenaIndex + 1)].m_Lore);
}

std::int32_t PopupProgressionHandler::GetCurrentInterval() const { return road::CurrentInterval(m_SlotValues); }

// Pairs `m_TrackSlots` with `m_SlotValues` by index. A dead reference at `kTutorialRewardElo` is
// passed over, but a live slot without a rect node ends the search with null. The result is also
// null when the displayed track has no slot at that value.
const engine::RectNode* PopupProgressionHandler::GetFirstRewardRectTransform() const {
  for (std::size_t i = 0; i < m_TrackSlots.size() && i < m_SlotValues.size(); ++i) {
    if (m_SlotValues[i] != kTutorialRewardElo) continue;
    if (const RewardTrackSlot* slot = m_TrackSlots[i].Get()) return slot->GetObject().Get<engine::RectNode>();
  }
  return nullptr;
}

// The slot at `kTutorialRewardElo` is left as it is in both directions, so disabling the others
// does not block the claim. `m_DisableButtons` then makes the next and info buttons answer with
// the must-claim message.
void PopupProgressionHandler::EnableProgressionButtons(bool enable) {
  for (const engine::Ref<RewardTrackSlot>& ref : m_TrackSlots) {
    if (RewardTrackSlot* slot = ref.Get(); slot != nullptr && slot->m_UnlockValue != kTutorialRewardElo) {
      slot->m_Interactable = enable;
    }
  }
  m_DisableButtons = !enable;
}

// ---- navigation -------------------------------------------------------------

void PopupProgressionHandler::OnPreviousArenaClicked() {
  // One step back from the chest screen, index n, is the last arena, so this path ends in a track
  // and has no chest case.
  if (IsAnyPanelOpen() || m_CurrentArenaIndex <= 0) return;
  --m_CurrentArenaIndex;
  SetupPreviousAndNext();
  SetupCurrentArena();
}

// The index can reach n here but not pass it. The season and chest locks are not tested again:
// they act through `SetupPreviousAndNext`, which hides the next arena's container.
void PopupProgressionHandler::OnNextArenaClicked() {
  if (IsAnyPanelOpen()) return;
  if (m_DisableButtons) {
    ShowMustClaimMessage();
    return;
  }
  const int n = static_cast<int>(m_Arenas.size());
  if (m_CurrentArenaIndex >= n) return;
  ++m_CurrentArenaIndex;
  SetupPreviousAndNext();
  if (m_CurrentArenaIndex == n) {
    SetupQuillmarChestScreen();
  } else {
    SetupCurrentArena();
  }
}

void PopupProgressionHandler::OnInfoButtonClicked() {
  if (IsAnyPanelOpen()) return;
  if (m_DisableButtons) {
    ShowMustClaimMessage();
    return;
  }
  ShowInfoPanel(true, false);
}

void PopupProgressionHandler::CloseInfoPanel() { ShowInfoPanel(false, false); }

}  // namespace menus

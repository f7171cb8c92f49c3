/*
 * Builds and runs the battle pass screen: it stores the pass, creates one object per column on a
 * free and a paying track, and keeps the bars, slot statuses, scroll position and edge buttons in
 * line with the player's state. Setup drives this in a fixed order, since the bars and the scroll
 * maths measure the objects created before them. Child index equals slot index on both tracks, and
 * much of the code relies on it. Scroll changes lead to OnBattlePassScrolled, whose buttons call
 * GoToSlot, whose animation holds back those updates through m_GoToSlotAnimationInProgress.
 */
#include "menus/battle_pass/popup_battlepass_handler.h"

#include <algorithm>
#include <string>

#include "content/defs/custom_image_def.h"
#include "content/lookup/game_data_lookup.h"
#include "core/text/composite_format.h"
#include "core/text/translation.h"
#include "core/utils/manager_access.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/prefs.h"
#include "engine/core/while_alive.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/scroll_view.h"
#include "menus/battle_pass/battle_pass_upgrade_handler.h"
#include "menus/battle_pass/battlepass_cyclic_reward_slot.h"
#include "menus/battle_pass/battlepass_info_handler.h"
#include "menus/battle_pass/battlepass_layout.h"
#include "menus/battle_pass/battlepass_reward_slot.h"
#include "menus/battle_pass/go_to_battlepass_slot_handler.h"
#include "menus/frame/menus_manager.h"
#include "menus/links/battle_pass_shell_links.h"
#include "model/player/player_data.h"
#include "net/session/server_data_manager.h"
#include "net/session/session_access.h"
#include "ui/kit/controls.h"
#include "ui/kit/input_block.h"
#include "ui/popups/popups_manager.h"
#include "ui/toolkit/progress/image_progress_bar_handler.h"

namespace menus {

namespace {

using battle_pass::kFreeRail;
using battle_pass::kPremiumRail;
using battle_pass::kVipRail;
using TextType = ui::ImageProgressBarHandler::ProgressTextType;

// Looked up at each use and not stored, so every refresh works with the player's present state.
// Null means there is no player or no current pass state, and callers then leave their visuals
// unchanged or use slot 0.
const Model::QXBattlePassState* CurrentState() {
  const Model::PlayerData* player = GameUtils::GetPlayerData();
  return player != nullptr ? player->GetCurrentBattlePassState() : nullptr;
}

engine::RectNode* RectOf(const engine::Ref<engine::Object>& object) {
  engine::Object* o = object.Get();
  return o != nullptr ? o->Get<engine::RectNode>() : nullptr;
}

// A missing object or rect counts as width 0. The premium slot's template is measured this way to
// get the pitch of the columns.
float WidthOf(const engine::Ref<engine::Object>& object) {
  const engine::RectNode* rect = RectOf(object);
  return rect != nullptr ? rect->SizeDelta().x : 0.0f;
}

const engine::HorizontalLayout* RowOf(const engine::Ref<engine::Object>& object) {
  const engine::Object* o = object.Get();
  return o != nullptr ? o->Get<engine::HorizontalLayout>() : nullptr;
}

std::string SeasonLine(const net::ServerDataManager* server) {
  // Without server data the line is still written, with -1 as the season number.
  const int season = server != nullptr ? server->GetCurrentSeason() : -1;
  return GameUtils::FormatComposite(GameUtils::GetTranslation("POPUPS/TID_SEASON_NUMBER"), {std::to_string(season)});
}

// The picture list needs one entry more than the tiers: two tiers and an amount above both give
// index 2, the third picture. A shorter list gives null instead of reading past its end.
engine::SpritePtr PictureFor(const std::vector<int32_t>& tiers, const std::vector<engine::SpritePtr>& pictures,
                             int32_t amount) {
  const std::size_t index = battle_pass::CurrencyPictureIndex(tiers, amount);
  return index < pictures.size() ? pictures[index] : nullptr;
}

}  // namespace

PopupBattlepassHandler::PopupBattlepassHandler(const PopupBattlepassServices& services)
    : PopupBattlepassServices(services) {
  m_PopupType = ui::PopupKind::BATTLEPASS;
  // The string names are the keys under which these methods can be called, so renaming a method
  // leaves its key as it is, and the two can differ.
  RegisterCall("OnQuestButtonClicked", &PopupBattlepassHandler::OnQuestButtonClicked);
  RegisterCall("ShowUpgradePanel", &PopupBattlepassHandler::ShowUpgradePanel);
  RegisterCall("ShowBattleToMasterRanking", &PopupBattlepassHandler::ShowBattleToMasterRanking);
  RegisterCall("HideBattleToMasterInfo", &PopupBattlepassHandler::HideBattleToMasterInfo);
  RegisterCall("ShowInfo", &PopupBattlepassHandler::ShowInfo);
  RegisterCall("Close", &PopupBattlepassHandler::Close);
}

void PopupBattlepassHandler::OnStart() {
  if (engine::ScrollView* scroll = m_ScrollRect.Get()) {
    // The listener receives the screen as an argument instead of capturing it, and WhileAlive ties
    // the call to the screen's lifetime.
    scroll->OnValueChanged().AddListener(
        engine::WhileAlive(*this, [](PopupBattlepassHandler& screen, engine::Vec2) { screen.OnBattlePassScrolled(); }));
  }
}

void PopupBattlepassHandler::OnDestroyed() {
  BattlePassShellLinks* shell = ui::kit::Seated(m_Shell);
  if (shell == nullptr) return;
  Slot<BattlePassScreenLinks>& seat = shell->BattlePassScreenSeat();
  // Another screen may have taken the seat in the meantime; clearing it without this check would
  // remove that screen's registration.
  if (seat.Get() == this) seat.Clear();
}

// ---- set-up -----------------------------------------------------------------

void PopupBattlepassHandler::Setup() {
  const Model::QXBattlePassData* pass = GameUtils::GetBattlePassData();
  if (pass == nullptr) {
    GetEngine().GetJournal().Error("menus.battlepass", "no current battle pass to show");
    return;
  }
  Setup(*pass);
}

// Each step uses results of earlier ones: SetupBase stores the pass that the rest read,
// SetupRewards creates the columns that SetExperienceBar counts, and CenterToFirstReward needs the
// finished content to compute a scroll position.
void PopupBattlepassHandler::Setup(const Model::QXBattlePassData& pass) {
  if (BattlePassShellLinks* shell = ui::kit::Seated(m_Shell)) shell->BattlePassScreenSeat().Fill(*this);
  // A screen set up again starts from empty tracks.
  ClearTracks();
  SetupBase(pass);
  SetupRewards();
  FirstTimeOpenBattlePass();
  SetExperienceBar(false);
  SetPlayerExperience();
  CenterToFirstReward();
  UpdateSlotsStatus();
  const auto& leaderboard = m_BattlepassInstanceData->m_LeaderboardRewards;
  // The picture comes from the first leaderboard entry. The list, its content and the image id can
  // each be absent, and then the picture already on the screen stays.
  if (leaderboard && !leaderboard->empty() && leaderboard->front().m_CustomImage) {
    const CustomImageDef* picture = GameUtils::GameData().GetCustomImageById(*leaderboard->front().m_CustomImage);
    if (engine::Image* image = m_BattleToMasterImage.Get(); image != nullptr && picture != nullptr) {
      picture->m_Primary.AssignSprite(*image);
    }
  }
  GetEngine().GetJournal().Info("menus.battlepass", "setup " + m_BattlepassInstanceData->m_Id.value_or(""),
                                {{"current", std::to_string(CurrentReward())}});
}

void PopupBattlepassHandler::SetupBase(const Model::QXBattlePassData& pass) {
  m_BattlepassInstanceData = pass;
  ui::kit::SetText(m_TextBattlepassTitle, GameUtils::GetTranslation(pass.m_NameTID.value_or("")));
  ui::kit::SetText(m_TextBattlepassDescription, SeasonLine(m_ServerData));
  if (BattlepassInfoHandler* info = m_InfoHandler.Get()) info->Setup();
}

// The loop ends only because DestroyNow takes the child away at once and lowers ChildCount.
// Removal at a later moment would also leave old columns to be counted by SizeContent and
// TrackSlots. The cyclic slot hangs under the content and not under a track, so it is destroyed
// separately.
void PopupBattlepassHandler::ClearTracks() {
  for (const engine::Ref<engine::Object>* track : {&m_PayingTrack, &m_FreeTrack}) {
    engine::Object* parent = track->Get();
    if (parent == nullptr) continue;
    while (parent->ChildCount() > 0) GetEngine().DestroyNow(parent->Child(parent->ChildCount() - 1));
  }
  if (BattlepassCyclicRewardSlot* cyclic = m_BattlepassCyclicRewardSlot.Get()) {
    GetEngine().DestroyNow(cyclic->GetObject());
  }
  m_BattlepassCyclicRewardSlot = nullptr;
}

// Returns null when the template is missing, so callers check the result before using it. The copy
// is activated explicitly, because the template itself may be inactive.
engine::Object* PopupBattlepassHandler::Create(const engine::Ref<engine::Object>& prefab,
                                               const engine::Ref<engine::Object>& parent, const std::string& name) {
  const engine::Object* original = prefab.Get();
  if (original == nullptr) return nullptr;
  engine::Object& made = GetEngine().Instantiate(*original, parent.Get());
  made.SetName(name);
  made.SetActive(true);
  return &made;
}

void PopupBattlepassHandler::SetupRewards() {
  const Model::QXBattlePassData& pass = *m_BattlepassInstanceData;
  // Rails run from the highest down, but each track receives its columns from a single rail, in
  // slot order: premium fills the paying track and free fills the free one.
  for (int32_t rail = pass.RailCount() - 1; rail >= 0; --rail) {
    const Raid::BattlePassTier tier = GetTierByIndex(rail);
    const auto& slots = (*pass.m_Rails)[static_cast<std::size_t>(rail)].m_RailItems;
    for (int32_t i = 0; i < static_cast<int32_t>(slots.size()); ++i) {
      const bool empty = !slots[static_cast<std::size_t>(i)].m_Reward.has_value();
      // A slot without a reward still gets an object. Leaving it out would shift all later columns
      // to the left and break the match between child index and slot index.
      if (tier == Raid::BattlePassTier::PREMIUM && empty) {
        Create(m_EmptySlot, m_PayingTrack, BattlepassSlotName(true, i));
      } else if (tier == Raid::BattlePassTier::FREE && empty) {
        Create(m_EmptySlot, m_FreeTrack, BattlepassSlotName(false, i));
      } else {
        SetSlotsByIndex(rail, i);
      }
    }
  }
  // Created once after the rails and placed beside the tracks, so it is not counted as a column.
  if (engine::Object* cyclic = Create(m_CyclicSlot, m_Content, BattlepassControls::kCyclicSlot)) {
    m_BattlepassCyclicRewardSlot = cyclic->Get<BattlepassCyclicRewardSlot>();
    if (BattlepassCyclicRewardSlot* slot = m_BattlepassCyclicRewardSlot.Get()) slot->Setup();
  }
  // Comes last because the widths follow from the number of children and from the cyclic slot.
  SizeContent();
}

// A VIP reward has no column of its own: when the premium rail is handled, it is paired with the
// premium reward of the same index in one double slot.
void PopupBattlepassHandler::SetSlotsByIndex(int32_t rail, int32_t slot) {
  const Model::QXBattlePassData& pass = *m_BattlepassInstanceData;
  const auto& rails = *pass.m_Rails;
  const auto index = static_cast<std::size_t>(slot);
  const auto& reward = *rails[static_cast<std::size_t>(rail)].m_RailItems[index].m_Reward;
  const bool aspect = reward.m_Type == Raid::ItemType::ASPECT;
  if (rail == kVipRail) return;
  if (rail == kPremiumRail) {
    // The rail count is tested before rail 2 is indexed, and the index against that rail's size,
    // because the VIP rail may be missing or shorter than the premium one.
    if (pass.RailCount() >= 3 && index < rails[kVipRail].m_RailItems.size() &&
        rails[kVipRail].m_RailItems[index].m_Reward) {
      if (engine::Object* made = Create(m_VIPSlot, m_PayingTrack, BattlepassSlotName(true, slot))) {
        if (auto* handler = made->Get<BattlepassRewardSlot>()) {
          handler->SetupDoubleSlot(reward, *rails[kVipRail].m_RailItems[index].m_Reward, slot);
        }
      }
      return;
    }
    // Skins use the big template. The width calculations still take the normal premium slot as the
    // pitch for every column.
    if (engine::Object* made =
            Create(aspect ? m_PremiumSlotBig : m_PremiumSlot, m_PayingTrack, BattlepassSlotName(true, slot))) {
      if (auto* handler = made->Get<BattlepassRewardSlot>()) handler->Setup(reward, slot);
    }
    return;
  }
  if (engine::Object* made =
          Create(aspect ? m_FreeSlotBig : m_FreeSlot, m_FreeTrack, BattlepassSlotName(false, slot))) {
    if (auto* handler = made->Get<BattlepassRewardSlot>()) handler->Setup(reward, slot);
  }
}

// Widths are computed here from the templates and child counts. With slots of 100, spacing 20, a
// horizontal padding of 30 and 10 columns, a track is 30 + 1200 - 20 = 1210 wide. A cyclic slot of
// 150 makes the content 1210 + 20 + 150 = 1380, and the content's right padding is added to that.
void PopupBattlepassHandler::SizeContent() {
  const engine::HorizontalLayout* row = RowOf(m_PayingTrack);
  const float spacing = row != nullptr ? row->Spacing() : 0.0f;
  const float padding = row != nullptr ? static_cast<float>(row->Padding().Horizontal()) : 0.0f;
  const float pitch = WidthOf(m_PremiumSlot) + spacing;
  float tracks = 0.0f;
  for (const engine::Ref<engine::Object>* track : {&m_PayingTrack, &m_FreeTrack}) {
    const engine::Object* o = track->Get();
    const std::size_t columns = o != nullptr ? o->ChildCount() : 0;
    // The spacing after the last column is taken off, but only if there is a column; an empty
    // track is just its padding.
    tracks = std::max(tracks, padding + pitch * static_cast<float>(columns) - (columns > 0 ? spacing : 0.0f));
  }
  // Both tracks get the width of the longer one, so their columns stay aligned while scrolling;
  // heights are kept.
  for (const engine::Ref<engine::Object>* track : {&m_PayingTrack, &m_FreeTrack}) {
    if (engine::RectNode* rect = RectOf(*track)) rect->SetSizeDelta({tracks, rect->SizeDelta().y});
  }
  float width = tracks;
  if (BattlepassCyclicRewardSlot* cyclic = m_BattlepassCyclicRewardSlot.Get()) {
    if (auto* rect = cyclic->GetObject().Get<engine::RectNode>()) {
      // Anchors and pivot are moved to the left edge so that the x set below counts from the
      // content's left side to the slot's left side.
      rect->SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
      rect->SetPivot({0.0f, 0.5f});
      rect->SetAnchoredPosition({tracks + spacing, 0.0f});
      width = tracks + spacing + rect->SizeDelta().x;
    }
  }
  const engine::Object* content = m_Content.Get();
  const engine::HorizontalLayout* contentRow = RowOf(m_Content);
  if (contentRow != nullptr) width += static_cast<float>(contentRow->Padding().right);
  if (engine::RectNode* rect = content != nullptr ? content->Get<engine::RectNode>() : nullptr) {
    rect->SetSizeDelta({width, rect->SizeDelta().y});
  }
}

// ---- bars -------------------------------------------------------------------

void PopupBattlepassHandler::SetPlayerExperience() {
  const Model::QXBattlePassState* state = CurrentState();
  // Without a stored pass or a player state the bar keeps its last value.
  if (!m_BattlepassInstanceData || state == nullptr) return;
  const battle_pass::ExperienceProgress progress = battle_pass::PlayerExperience(*m_BattlepassInstanceData, *state);
  if (ui::ImageProgressBarHandler* bar = m_PlayerProgressBar.Get()) {
    bar->SetValue(static_cast<float>(progress.value), static_cast<float>(progress.maximum), TextType::PROGRESS_AND_MAX);
  }
}

void PopupBattlepassHandler::SetExperienceBar(bool animated) {
  const Model::QXBattlePassState* state = CurrentState();
  ui::ImageProgressBarHandler* bar = m_TrackImage.Get();
  if (!m_BattlepassInstanceData || state == nullptr || bar == nullptr) return;
  const engine::HorizontalLayout* row = RowOf(m_PayingTrack);
  const engine::HorizontalLayout* contentRow = RowOf(m_Content);
  // The fill image's own offsets enter the calculation, because the bar does not have to start
  // exactly where the track does.
  const engine::RectNode* fill = bar->GetObject().Get<engine::RectNode>();
  battle_pass::TrackGeometry geometry;
  geometry.slotWidth = WidthOf(m_PremiumSlot);
  geometry.spacing = row != nullptr ? row->Spacing() : 0.0f;
  geometry.paddingLeft = row != nullptr ? static_cast<float>(row->Padding().left) : 0.0f;
  geometry.paddingRight = row != nullptr ? static_cast<float>(row->Padding().right) : 0.0f;
  geometry.contentPaddingRight = contentRow != nullptr ? static_cast<float>(contentRow->Padding().right) : 0.0f;
  geometry.offsetMinX = fill != nullptr ? fill->OffsetMin().x : 0.0f;
  geometry.offsetMaxX = fill != nullptr ? fill->OffsetMax().x : 0.0f;
  const engine::Object* paying = m_PayingTrack.Get();
  // Empty slots count too, since they take up the same room on the track as rewards.
  const auto columns = static_cast<int32_t>(paying != nullptr ? paying->ChildCount() : 0);
  const battle_pass::TrackFill value =
      battle_pass::TrackExperience(geometry, columns, *m_BattlepassInstanceData, *state);
  if (animated) {
    bar->SetAnimatedValue(value.value, value.value, value.maximum, 0.0f, kTrackAnimationSeconds);
  } else {
    bar->SetValue(value.value, value.maximum, TextType::NONE);
  }
}

// ---- statuses ---------------------------------------------------------------

std::vector<BattlepassRewardSlot*> PopupBattlepassHandler::TrackSlots(const engine::Ref<engine::Object>& track) const {
  std::vector<BattlepassRewardSlot*> slots;
  const engine::Object* parent = track.Get();
  if (parent == nullptr) return slots;
  // Objects without a BattlepassRewardSlot, such as empty slots, are kept as null entries so that
  // the position in the list is still the slot number. Callers must check each entry.
  for (std::size_t i = 0; i < parent->ChildCount(); ++i) slots.push_back(parent->Child(i).Get<BattlepassRewardSlot>());
  return slots;
}

void PopupBattlepassHandler::UpdateSlotsStatus() {
  const Model::QXBattlePassState* state = CurrentState();
  if (!m_BattlepassInstanceData || state == nullptr) return;
  // The premium rail's reached slot serves both tracks, so the same column is marked on each.
  const int32_t reached = m_BattlepassInstanceData->GetCurrentSlot(kPremiumRail, *state);
  for (const engine::Ref<engine::Object>* track : {&m_FreeTrack, &m_PayingTrack}) {
    const std::vector<BattlepassRewardSlot*> slots = TrackSlots(*track);
    for (std::size_t i = 0; i < slots.size(); ++i) {
      // The flag is true only for the column right after the reached one: with slot 4 reached,
      // that is column 5.
      if (slots[i] != nullptr) slots[i]->UpdateSlotsStatus(static_cast<int32_t>(i) == reached + 1);
    }
  }
  // The cyclic slot is not a child of either track, so the loop does not reach it.
  if (BattlepassCyclicRewardSlot* cyclic = m_BattlepassCyclicRewardSlot.Get()) cyclic->UpdateStatus();
}

int32_t PopupBattlepassHandler::CurrentReward() const {
  const Model::QXBattlePassState* state = CurrentState();
  // Slot 0 is the fallback, which makes the track open at its left end.
  if (!m_BattlepassInstanceData || state == nullptr) return 0;
  return battle_pass::CurrentReward(*m_BattlepassInstanceData, *state);
}

// ---- scrolling --------------------------------------------------------------

battle_pass::ScrollGeometry PopupBattlepassHandler::Scroll() const {
  // Content width is read from the rect, so SizeContent must have run after the last change to the
  // columns. Missing nodes leave zeros, which the visible-slot functions answer with slot 0 when
  // the pitch is 0.
  battle_pass::ScrollGeometry geometry;
  geometry.slotWidth = WidthOf(m_PremiumSlot);
  const engine::HorizontalLayout* row = RowOf(m_PayingTrack);
  geometry.spacing = row != nullptr ? row->Spacing() : 0.0f;
  geometry.content = WidthOf(m_Content);
  if (const engine::ScrollView* scroll = m_ScrollRect.Get()) {
    if (const auto* rect = scroll->GetObject().Get<engine::RectNode>()) geometry.view = rect->SizeDelta().x;
  }
  return geometry;
}

float PopupBattlepassHandler::ScrollPosition() const {
  engine::ScrollView* scroll = m_ScrollRect.Get();
  return scroll != nullptr ? scroll->HorizontalNormalizedPosition() : 0.0f;
}

void PopupBattlepassHandler::SetScrollPosition(float position) {
  if (engine::ScrollView* scroll = m_ScrollRect.Get()) scroll->SetHorizontalNormalizedPosition(position);
}

void PopupBattlepassHandler::CenterToFirstReward() {
  // Sizes come first, then the layout of the track and of the content around it, and only then the
  // position, which is computed from these widths.
  SizeContent();
  for (const engine::Ref<engine::Object>* node : {&m_PayingTrack, &m_Content}) {
    if (engine::RectNode* rect = RectOf(*node)) engine::RebuildLayoutNow(*rect);
  }
  SetScrollPosition(battle_pass::LeftAlignedPosition(Scroll(), CurrentReward()));
  // Called directly so that the edge buttons are refreshed whether or not setting the position
  // raised the scroll event.
  OnBattlePassScrolled();
}

void PopupBattlepassHandler::GoToSlot(int32_t slot) { engine::StartTask(*this, GoToSlotCoroutine(slot)); }

// Moves the scroll position linearly over m_AnimationTime seconds, one step per frame. Start and
// target are taken once, so a change of the content's width during the run does not alter the
// path. A duration of 0 or less skips the loop, and with it the division, and jumps straight to
// the target.
engine::Task PopupBattlepassHandler::GoToSlotCoroutine(int32_t slot) {
  // While this is set, OnBattlePassScrolled returns early and the edge buttons ignore taps, so the
  // buttons do not change on every frame and a tap cannot start a second scroll.
  m_GoToSlotAnimationInProgress = true;
  const float target = battle_pass::CentredPosition(Scroll(), slot);
  const float start = ScrollPosition();
  float elapsed = 0.0f;
  while (elapsed < m_AnimationTime) {
    SetScrollPosition(start + battle_pass::Clamp01(elapsed / m_AnimationTime) * (target - start));
    elapsed += GetEngine().GetTime().Delta();
    co_await engine::NextFrame();
  }
  // The loop stops before it reaches ratio 1: with a duration of 0.25 and frames of 0.125 it sets
  // ratios 0 and 0.5. This line puts the track exactly on the target.
  SetScrollPosition(target);
  // Must be cleared before the next call, which would otherwise return without refreshing the
  // buttons.
  m_GoToSlotAnimationInProgress = false;
  OnBattlePassScrolled();
}

// Decides what the edge buttons offer. With columns 5 to 11 in view, a current reward of 3 shows
// the left button and one of 14 the right button with its number. With 7, which is in view, the
// right button can show the next hero skin instead.
void PopupBattlepassHandler::OnBattlePassScrolled() {
  if (m_GoToSlotAnimationInProgress || !m_BattlepassInstanceData) return;
  const battle_pass::ScrollGeometry geometry = Scroll();
  const float position = ScrollPosition();
  const int32_t first = battle_pass::FirstVisibleSlot(geometry, position);
  const int32_t last = battle_pass::LastVisibleSlot(geometry, position);
  const int32_t current = CurrentReward();
  auto goTo = [this](int32_t slot) { GoToSlot(slot); };
  if (GoToBattlepassSlotHandler* left = m_LeftGoToSlot.Get()) {
    // The left button is set up even while hidden, so its slot and label are current whenever it
    // is activated.
    left->GetObject().SetActive(current < first);
    left->SetupLevel(std::to_string(current), current, goTo);
  }
  GoToBattlepassSlotHandler* right = m_RightGoToSlot.Get();
  if (right == nullptr) return;
  // A current reward further right takes precedence over a hero skin.
  if (current > last) {
    right->SetupLevel(std::to_string(current), current, goTo);
    right->GetObject().SetActive(true);
    return;
  }
  // The search includes the last visible column itself, which may be only partly in view. A skin
  // at or before the current reward is not offered.
  const int32_t hero = battle_pass::NextHeroSlot(*m_BattlepassInstanceData, last);
  const bool shown = hero != -1 && current < hero;
  if (shown) right->SetupSprite(hero, goTo);
  right->GetObject().SetActive(shown);
}

// ---- first opening ----------------------------------------------------------

void PopupBattlepassHandler::FirstTimeOpenBattlePass() {
  const net::ServerDataManager* server = m_ServerData;
  const std::string active = server != nullptr ? server->GetActiveBattlepass() : std::string();
  // The key contains the active pass's id, so each pass has its own first opening.
  const std::string key = "first_time_battlepass_" + active;
  engine::Prefs& prefs = GetEngine().GetPrefs();
  // A missing entry reads as 1 and therefore counts as a first opening.
  if (prefs.GetInt(key, 1) == 0) return;
  // Written before anything is shown, so the sequence does not start again if the screen is closed
  // while it is running.
  prefs.SetInt(key, 0);
  if (m_Popups != nullptr) {
    // Passes the address of the pass held by this screen, not of the argument given to Setup.
    m_Popups->Show<BattlePassUpgradeHandler>(ui::PopupKind::PURCHASE_BATTLEPASS, &*m_BattlepassInstanceData, true);
  }
  engine::StartTask(*this, PlayFirstOpeningSequence());
}

engine::Task PopupBattlepassHandler::PlayFirstOpeningSequence() {
  // Waits until the purchase popup is no longer shown, so the track moves when the player can see
  // it. Without a popup manager there is nothing to wait for.
  co_await engine::Until([this] {
    const ui::PopupsManager* popups = m_Popups;
    return popups == nullptr || !popups->IsPopupShown(ui::PopupKind::PURCHASE_BATTLEPASS);
  });
  // Held across the pause; let go also when the screen goes mid-way.
  ui::kit::InputBlock block;
  // Position 1 is the right end, where the last rewards are.
  SetScrollPosition(1.0f);
  const std::vector<BattlepassRewardSlot*> free = TrackSlots(m_FreeTrack);
  // The last free column may be an empty slot, which TrackSlots reports as null.
  if (!free.empty() && free.back() != nullptr) free.back()->PlayClaimVFX();
  GetEngine().GetJournal().Info("menus.battlepass", "first opening: track end shown");
  co_await engine::Seconds(kFirstOpeningPause);
  // Starts a separate task and does not wait for it, so the input block is released as the scroll
  // back begins. With a view wider than a slot, centring slot 0 clamps to position 0.
  GoToSlot(0);
}

// ---- background -------------------------------------------------------------

void PopupBattlepassHandler::SetBackground() { engine::StartTask(*this, SetBackgroundTask()); }

engine::Task PopupBattlepassHandler::SetBackgroundTask() {
  // Reset before loading starts: a callback that answers at once sets it to true, and a later
  // reset would make the wait below endless.
  m_BackgroundLoaded = false;
  const CustomImageDef* picture =
      m_BattlepassInstanceData && m_BattlepassInstanceData->m_CustomImageId
          ? GameUtils::GameData().GetCustomImageById(*m_BattlepassInstanceData->m_CustomImageId)
          : nullptr;
  // Without a picture to load nothing would ever answer: the wait ends.
  if (picture == nullptr || !picture->m_Secondary.IsReferenceValid()) {
    m_BackgroundLoaded = true;
    co_return;
  }
  picture->m_Secondary.LoadAsset(
      engine::WhileAlive(*this, [](PopupBattlepassHandler& screen, engine::SpritePtr sprite) {
        if (engine::Image* image = screen.m_ImageBackground.Get()) image->SetSprite(std::move(sprite));
        // Set even when there is no image to fill, because the waiting task depends on this flag
        // alone.
        screen.m_BackgroundLoaded = true;
      }));
  co_await engine::Until([this] { return m_BackgroundLoaded; });
}

// ---- closing ----------------------------------------------------------------

bool PopupBattlepassHandler::ClosePanels() {
  // Closes at most one panel per call, the master panel before the info panel, and returns whether
  // it closed one. The closing methods use this to spend a close request on an open panel first
  // and leave the screen only when none is open.
  if (engine::Object* master = m_BattleToMasterHandler.Get(); master != nullptr && master->ActiveSelf()) {
    master->SetActive(false);
    return true;
  }
  // ShowBattleToMasterRanking repeats this call until it returns false, so Hide has to leave the
  // info object inactive by the time it returns.
  if (BattlepassInfoHandler* info = m_InfoHandler.Get(); info != nullptr && info->GetObject().ActiveSelf()) {
    info->Hide();
    return true;
  }
  return false;
}

bool PopupBattlepassHandler::CloseBattlepass() {
  // False tells the caller that the screen itself is still open and only an inner panel was
  // closed.
  if (ClosePanels()) return false;
  ui::PopupsManager* popups = m_Popups;
  // Closing the shown screen leaves the section; a screen not shown leaves
  // it at once.
  if (popups != nullptr && popups->IsPopupShown(ui::PopupKind::BATTLEPASS)) {
    popups->ClosePopup(ui::PopupKind::BATTLEPASS);
  } else if (BattlePassShellLinks* shell = ui::kit::Seated(m_Shell)) {
    shell->LeaveBattlePassSection();
  }
  return true;
}

bool PopupBattlepassHandler::ClosePopup(bool byManager, bool runDefault) {
  if (ClosePanels()) return false;
  const bool closed = PopupHandler::ClosePopup(byManager, runDefault);
  // The section is left whatever the base class returned; that result is only passed on to the
  // caller.
  if (BattlePassShellLinks* shell = ui::kit::Seated(m_Shell)) shell->LeaveBattlePassSection();
  return closed;
}

bool PopupBattlepassHandler::IsInBattlepassPurchaseScreen() const {
  return m_Popups != nullptr && m_Popups->IsPopupShown(ui::PopupKind::PURCHASE_BATTLEPASS);
}

void PopupBattlepassHandler::ShowBattleToMasterInfo(bool shown) { ui::kit::SetShown(m_BattleToMasterHandler, shown); }

engine::SpritePtr PopupBattlepassHandler::GetRewardSlotImageHardCurrency(int32_t amount) const {
  return PictureFor(m_HardCurrencyTiers, m_HardCurrencyImages, amount);
}

engine::SpritePtr PopupBattlepassHandler::GetRewardSlotImageSoftCurrency(int32_t amount) const {
  return PictureFor(m_SoftCurrencyTiers, m_SoftCurrencyImages, amount);
}

// Any index other than 1 and 2 maps to FREE.
Raid::BattlePassTier PopupBattlepassHandler::GetTierByIndex(int32_t rail) {
  if (rail == kVipRail) return Raid::BattlePassTier::VIP;
  if (rail == kPremiumRail) return Raid::BattlePassTier::PREMIUM;
  return Raid::BattlePassTier::FREE;
}

// ---- buttons ----------------------------------------------------------------

void PopupBattlepassHandler::OnQuestButtonClicked() {
  if (m_Popups != nullptr) m_Popups->Show<ui::QuestsSetup>(ui::PopupKind::QUESTS, false);
}

void PopupBattlepassHandler::ShowUpgradePanel() {
  // The popup receives a pointer to the stored pass, so it is not opened before Setup has stored
  // one.
  if (m_Popups != nullptr && m_BattlepassInstanceData)
    m_Popups->Show<BattlePassUpgradeHandler>(ui::PopupKind::PURCHASE_BATTLEPASS, &*m_BattlepassInstanceData, true);
}

void PopupBattlepassHandler::ShowBattleToMasterRanking() {
  // The screen is left: its inner panels go with it.
  while (ClosePanels()) {
  }
  std::string skin;
  if (m_BattlepassInstanceData && m_BattlepassInstanceData->m_LeaderboardRewards) {
    for (const auto& band : *m_BattlepassInstanceData->m_LeaderboardRewards) {
      if (!band.m_Items) continue;
      for (const auto& item : *band.m_Items) {
        // There is no early exit, so the last skin found wins: if bands 1 and 3 both hold one, the
        // skin of band 3 is passed on. Without any skin the string stays empty and the section is
        // opened with that.
        if (item.m_Type == Raid::ItemType::ASPECT) skin = item.m_Id.value_or("");
      }
    }
  }
  if (BattlePassShellLinks* shell = ui::kit::Seated(m_Shell)) shell->SetBattleToMasterSection(skin);
}

void PopupBattlepassHandler::ShowInfo() {
  if (BattlepassInfoHandler* info = m_InfoHandler.Get()) info->Show();
}

}  // namespace menus

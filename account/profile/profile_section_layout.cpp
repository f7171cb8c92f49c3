/*
 * Builds the profile screen as a tree of UI objects under the given root and wires it to one
 * PopupProfileHandler, which is added to that root before any control. Each block then stores the
 * addresses of its controls in the handler's fields, and the buttons receive the handler as the
 * target of a call given by name. Positions are relative to the parent passed to each kit call, so
 * moving a panel moves all it holds. The avatar panel comes last and brings the template for the
 * grid's slots with it. The overload without services looks them up in the root's engine and
 * forwards to the full one.
 */
#include "account/profile/profile_section_layout.h"

#include "account/profile/avatar_icon_selector_slot.h"
#include "account/profile/popup_profile_handler.h"
#include "account/profile/register_profile.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/scroll_view.h"
#include "ui/kit/layout_kit.h"
#include "ui/toolkit/progress/image_progress_bar_handler.h"
#include "ui/toolkit/widgets/text_set_account_id.h"

namespace account {

namespace {

namespace kit = ui::kit;
using C = ProfileControls;

// The default size of a text made by Text(); callers with less room, such as the level value at
// 100 by 50, pass their own.
constexpr engine::Vec2 kText{400.0f, 50.0f};
constexpr engine::Vec2 kButton{300.0f, 70.0f};

// The label starts empty and carries no text key, unlike those made by kit::Label directly with a
// PROFILE key.
engine::Label& Text(engine::Object& parent, const char* id, engine::Vec2 at, engine::Vec2 size = kText) {
  return kit::Label(parent, id, "", at, size);
}

// Makes the one slot the grid's slots are modelled on. Whatever a slot component must reach has to
// be set here, on the template.
void BuildSlotTemplate(engine::Object& parent, PopupProfileHandler& h) {
  engine::Object& slot = kit::Panel(parent, C::kSlotTemplate, {0.0f, 0.0f}, {120.0f, 120.0f}, false);
  auto& s = slot.Add<AvatarIconSelectorSlot>();
  s.m_Image = &slot.Add<engine::Image>();
  engine::Image& selected = kit::Image(slot, C::kSlotHighlight, {0.0f, 0.0f}, {130.0f, 130.0f});
  // The highlight starts disabled, so a slot does not look selected until something enables it.
  selected.SetEnabled(false);
  s.m_SelectedImage = &selected;
  // Taken from centre to centre, 45 + 15 = 60 is half of the slot's 120, so the mark sits flush in
  // a corner.
  engine::Object& mark = kit::Panel(slot, C::kSlotNewMark, {45.0f, 45.0f}, {30.0f, 30.0f});
  mark.Add<engine::Image>();
  s.m_NewAvatar = &mark;
  // The click goes to the slot's own component, not to the screen's handler as with the other
  // buttons here, so the call itself tells which slot was picked.
  kit::OnClick(slot.Add<engine::Button>(), s, C::kPickSlot);
  h.m_ImageSlotTemplate = &slot;
}

void BuildAvatarPanel(engine::Object& root, PopupProfileHandler& h) {
  engine::Object& panel = kit::Panel(root, C::kAvatarPanel, {0.0f, 0.0f}, {1400.0f, 900.0f}, false);
  panel.Add<engine::Image>();
  h.m_PanelAvatar = &panel;
  h.m_AvatarImage = &kit::Image(panel, "AvatarImage", {-450.0f, 200.0f}, {300.0f, 300.0f});
  h.m_AvatarName = &Text(panel, C::kAvatarName, {-450.0f, 0.0f});
  h.m_AvatarDescription = &Text(panel, C::kAvatarDescription, {-450.0f, -60.0f});
  h.m_ClaimButton =
      &kit::Button(panel, C::kClaim, "MISC/TID_BUTTON_CLAIM", {-450.0f, -200.0f}, kButton, h, C::kClaimAvatar);
  kit::Button(panel, C::kClosePanel, "MISC/TID_BUTTON_CLOSE", {530.0f, 400.0f}, kButton, h, C::kCloseAvatarPanel);
  engine::Object& scrollObject = kit::Panel(panel, C::kAvatarsScroll, {250.0f, -50.0f}, {800.0f, 700.0f});
  auto& scroll = scrollObject.Add<engine::ScrollView>();
  scroll.SetHorizontal(false);
  scroll.SetVertical(true);
  engine::Object& content = kit::Panel(scrollObject, "Content", {0.0f, 0.0f}, {800.0f, 700.0f});
  // Cells match the template's 120 by 120. Five columns take 5 * 120 + 4 * 20 = 680 of the
  // content's 800; a sixth would need 820.
  auto& grid = content.Add<engine::GridLayout>();
  grid.SetCellSize({120.0f, 120.0f});
  grid.SetSpacing({20.0f, 20.0f});
  scroll.SetContent(content.Get<engine::RectNode>());
  h.m_AvatarsScrollRect = &scroll;
  h.m_ImageSlotsContainer = &content;
  // The template hangs under the panel and not under the grid's content, where the layout would
  // give it a cell like a real slot.
  BuildSlotTemplate(panel, h);
}

}  // namespace

void BuildProfileSectionLayout(engine::Object& root, const PopupProfileServices& services) {
  root.Add<engine::RectNode>().SetSizeDelta({1920.0f, 1080.0f});
  // Added before the controls because the lines below need its address, both for its fields and as
  // the buttons' target.
  auto& h = root.Add<PopupProfileHandler>(services);

  engine::Object& level = kit::Panel(root, C::kLevel, {-600.0f, 400.0f}, {600.0f, 120.0f});
  h.m_Level = &Text(level, "Value", {-240.0f, 0.0f}, {100.0f, 50.0f});
  engine::Object& bar = kit::Panel(level, C::kExperienceBar, {60.0f, 0.0f}, {400.0f, 40.0f});
  // The bar's own image and text are set on this component, so the screen's handler needs just the
  // one pointer to it.
  auto& progress = bar.Add<ui::ImageProgressBarHandler>();
  progress.m_MainProgressImage = &kit::Image(bar, "Fill", {0.0f, 0.0f}, {400.0f, 40.0f});
  progress.m_Text = &Text(bar, "Text", {0.0f, 0.0f});
  h.m_ProgressBar = &progress;
  engine::Object& rewardBox = kit::Panel(level, C::kRewardBox, {320.0f, 0.0f}, {100.0f, 100.0f});
  h.m_RewardBox = &rewardBox;
  h.m_Reward = &kit::Image(rewardBox, "Reward", {0.0f, 0.0f}, {100.0f, 100.0f});
  h.m_RewardCondition = &Text(rewardBox, "Condition", {0.0f, -60.0f});

  engine::Object& arena = kit::Panel(root, C::kArenaLeague, {-600.0f, 100.0f}, {500.0f, 300.0f});
  h.m_ArenaRank = &Text(arena, "Rank", {0.0f, -100.0f});
  h.m_ArenaTrophies = &Text(arena, "Trophies", {0.0f, -150.0f});
  engine::Object& raid = kit::Panel(root, C::kRaidLeague, {-100.0f, 100.0f}, {500.0f, 300.0f});
  h.m_RaidRank = &Text(raid, "Rank", {0.0f, -100.0f});
  h.m_RaidTrophies = &Text(raid, "Score", {0.0f, -150.0f});

  engine::Object& season = kit::Panel(root, C::kSeasonStats, {550.0f, 100.0f}, {700.0f, 600.0f});
  h.m_SeasonStatsTitle = &Text(season, "Title", {0.0f, 260.0f});
  h.m_DioramaImage = &kit::Image(season, "Diorama", {0.0f, 120.0f}, {300.0f, 200.0f});
  h.m_ArenaTitle = &Text(season, "ArenaTitle", {0.0f, 0.0f});
  h.m_MaxEloText = &Text(season, "MaxElo", {0.0f, -50.0f});
  h.m_MaxEloSeasonText = &Text(season, "MaxEloSeason", {0.0f, -100.0f});
  h.m_TotalVictoriesText = &Text(season, "TotalVictories", {0.0f, -150.0f});
  h.m_SeasonVictoriesText = &Text(season, "SeasonVictories", {0.0f, -200.0f});
  h.m_SeasonSkullsText = &Text(season, "SeasonSkulls", {0.0f, -250.0f});

  engine::Object& tolk = kit::Panel(root, C::kTolk, {-560.0f, -300.0f}, {800.0f, 80.0f});
  // Both link texts stand at the same place, so at most one may show at a time. The handler keeps
  // their objects rather than the labels, which lets it switch a whole line.
  h.m_TextLinkedWithTolk =
      &kit::Label(tolk, C::kLinked, "PROFILE/TID_LINKED_WITH_TOLK", {-100.0f, 0.0f}, {500.0f, 50.0f}).GetObject();
  h.m_TextNotLinkedWithTolk =
      &kit::Label(tolk, C::kNotLinked, "PROFILE/TID_NOT_LINKED_WITH_TOLK", {-100.0f, 0.0f}, {500.0f, 50.0f})
           .GetObject();
  kit::Button(tolk, C::kTolkButton, "PROFILE/TID_BUTTON_TOLK_ID", {300.0f, 0.0f}, kButton, h, C::kLinkTolk);
  // The player's account id under the Tolk line, for a message to support.
  kit::Label(root, C::kAccountId, "", {-520.0f, -370.0f}, {800.0f, 50.0f}).GetObject().Add<ui::TextSetAccountId>();

  h.m_EditAvatarButton = &kit::Button(root, C::kEditAvatar, "PROFILE/TID_BUTTON_EDIT_AVATAR", {-600.0f, 250.0f},
                                      kButton, h, C::kOpenAvatarPanel);
  kit::Button(root, C::kArenaPasses, "PROFILE/TID_BUTTON_ARENA_PASSES", {60.0f, -300.0f}, kButton, h,
              C::kShowArenaPasses);
  kit::Button(root, C::kQuests, "PROFILE/TID_BUTTON_QUESTS", {380.0f, -300.0f}, kButton, h, C::kOpenQuests);
  kit::Button(root, C::kHome, "PROFILE/TID_BUTTON_HOME", {790.0f, 480.0f}, kButton, h, C::kGoHome);

  BuildAvatarPanel(root, h);
}

void BuildProfileSectionLayout(engine::Object& root) {
  BuildProfileSectionLayout(root, ProfileSectionServices(root.GetEngine()));
}

}  // namespace account

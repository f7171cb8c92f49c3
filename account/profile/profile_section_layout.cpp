#include "account/profile/profile_section_layout.h"

#include <string>

#include "account/profile/avatar_icon_selector_slot.h"
#include "account/profile/popup_profile_handler.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/scroll_view.h"
#include "ui/kit/layout_nodes.h"
#include "ui/toolkit/progress/image_progress_bar_handler.h"

namespace account {

namespace {

engine::Label& LabelAt(engine::Object& parent, const std::string& name, engine::Vec2 at) {
  return ui::AddLayoutNode(parent, name, {400, 50}, at).Add<engine::Label>();
}

engine::Image& ImageAt(engine::Object& parent, const std::string& name, engine::Vec2 size, engine::Vec2 at) {
  return ui::AddLayoutNode(parent, name, size, at).Add<engine::Image>();
}

engine::Button& ButtonAt(engine::Object& parent, const std::string& name, engine::Vec2 at, engine::Component& target,
                         const std::string& call) {
  engine::Object& o = ui::AddLayoutNode(parent, name, {240, 70}, at);
  o.Add<engine::Image>();
  engine::Button& button = o.Add<engine::Button>();
  button.OnClick().AddCall(target, call);
  LabelAt(o, "Caption", {0, 0}).SetText(name);
  return button;
}

void BuildSlotTemplate(engine::Object& parent, PopupProfileHandler& h) {
  engine::Object& slot = ui::AddLayoutNode(parent, "AvatarSlotTemplate", {120, 120}, {0, 0});
  slot.SetActive(false);
  auto& s = slot.Add<AvatarIconSelectorSlot>();
  s.m_Image = &slot.Add<engine::Image>();
  engine::Image& selected = ImageAt(slot, "Selected", {130, 130}, {0, 0});
  selected.SetEnabled(false);
  s.m_SelectedImage = &selected;
  engine::Object& mark = ui::AddLayoutNode(slot, "New", {30, 30}, {45, 45});
  mark.Add<engine::Image>();
  s.m_NewAvatar = &mark;
  slot.Add<engine::Button>().OnClick().AddCall(s, "OnClicked");
  h.m_ImageSlotTemplate = &slot;
}

}  // namespace

void BuildProfileSectionLayout(engine::Object& root) {
  root.Add<engine::RectNode>().SetSizeDelta({1920.0f, 1080.0f});
  auto& h = root.Add<PopupProfileHandler>();

  engine::Object& level = ui::AddLayoutNode(root, "Level", {600, 120}, {-600, 400});
  h.m_Level = &LabelAt(level, "Value", {-220, 0});
  engine::Object& bar = ui::AddLayoutNode(level, "ExperienceBar", {400, 40}, {60, 0});
  auto& progress = bar.Add<ui::ImageProgressBarHandler>();
  progress.m_MainProgressImage = &ImageAt(bar, "Fill", {400, 40}, {0, 0});
  progress.m_Text = &LabelAt(bar, "Text", {0, 0});
  h.m_ProgressBar = &progress;
  engine::Object& rewardBox = ui::AddLayoutNode(level, "RewardBox", {100, 100}, {260, 0});
  h.m_RewardBox = &rewardBox;
  h.m_Reward = &ImageAt(rewardBox, "Reward", {100, 100}, {0, 0});
  h.m_RewardCondition = &LabelAt(rewardBox, "Condition", {0, -60});

  engine::Object& arena = ui::AddLayoutNode(root, "ArenaLeague", {500, 300}, {-600, 100});
  h.m_ArenaRank = &LabelAt(arena, "Rank", {0, -100});
  h.m_ArenaTrophies = &LabelAt(arena, "Trophies", {0, -150});
  engine::Object& raid = ui::AddLayoutNode(root, "RaidLeague", {500, 300}, {-100, 100});
  h.m_RaidRank = &LabelAt(raid, "Rank", {0, -100});
  h.m_RaidTrophies = &LabelAt(raid, "Score", {0, -150});

  engine::Object& season = ui::AddLayoutNode(root, "SeasonStats", {700, 600}, {550, 100});
  h.m_SeasonStatsTitle = &LabelAt(season, "Title", {0, 260});
  h.m_DioramaImage = &ImageAt(season, "Diorama", {300, 200}, {0, 120});
  h.m_ArenaTitle = &LabelAt(season, "ArenaTitle", {0, 0});
  h.m_MaxEloText = &LabelAt(season, "MaxElo", {0, -50});
  h.m_MaxEloSeasonText = &LabelAt(season, "MaxEloSeason", {0, -100});
  h.m_TotalVictoriesText = &LabelAt(season, "TotalVictories", {0, -150});
  h.m_SeasonVictoriesText = &LabelAt(season, "SeasonVictories", {0, -200});
  h.m_SeasonSkullsText = &LabelAt(season, "SeasonSkulls", {0, -250});

  engine::Object& tolk = ui::AddLayoutNode(root, "Tolk", {500, 80}, {-350, -300});
  h.m_TextLinkedWithTolk = &LabelAt(tolk, "Linked", {0, 0}).GetObject();
  h.m_TextNotLinkedWithTolk = &LabelAt(tolk, "NotLinked", {0, 0}).GetObject();
  ButtonAt(tolk, "Tolk", {300, 0}, h, "OnTolkButtonClicked");

  h.m_EditAvatarButton = &ButtonAt(root, "EditAvatar", {-600, 250}, h, "OpenAvatarPanel");
  ButtonAt(root, "ArenaPasses", {-100, -300}, h, "ArenaPassesInfoPopup");
  ButtonAt(root, "Quests", {150, -300}, h, "OnQuestsButtonClicked");
  ButtonAt(root, "Home", {850, 480}, h, "OnHomeButtonClicked");

  engine::Object& panel = ui::AddLayoutNode(root, "AvatarPanel", {1400, 900}, {0, 0});
  panel.SetActive(false);
  panel.Add<engine::Image>();
  h.m_PanelAvatar = &panel;
  h.m_AvatarImage = &ImageAt(panel, "AvatarImage", {300, 300}, {-450, 200});
  h.m_AvatarName = &LabelAt(panel, "AvatarName", {-450, 0});
  h.m_AvatarDescription = &LabelAt(panel, "AvatarDescription", {-450, -60});
  h.m_ClaimButton = &ButtonAt(panel, "Claim", {-450, -200}, h, "UnlockAvatarAsync");
  ButtonAt(panel, "ClosePanel", {600, 400}, h, "CloseAvatarPanel");
  engine::Object& scrollObject = ui::AddLayoutNode(panel, "AvatarsScroll", {800, 700}, {250, -50});
  auto& scroll = scrollObject.Add<engine::ScrollView>();
  scroll.SetHorizontal(false);
  scroll.SetVertical(true);
  engine::Object& content = ui::AddLayoutNode(scrollObject, "Content", {800, 700}, {0, 0});
  auto& grid = content.Add<engine::GridLayout>();
  grid.SetCellSize({120.0f, 120.0f});
  grid.SetSpacing({20.0f, 20.0f});
  scroll.SetContent(content.Get<engine::RectNode>());
  h.m_AvatarsScrollRect = &scroll;
  h.m_ImageSlotsContainer = &content;
  BuildSlotTemplate(panel, h);
}

}  // namespace account

/*
 * Builds the whole object tree of the guild popup in code and gives its handler a reference to
 * each control it has to read or change. The handler is added to the root first, since the
 * builders write straight into its members and the buttons are bound to its calls. Form and picker
 * take the same rectangle, so they are two views of one space, while the title, Close and Browse
 * hang on the root and belong to both. Picker rows are built without slots; the template that
 * slots come from is built last.
 */
#include "menus/guilds/create_guild_layout.h"

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_input.h"
#include "menus/guilds/guild_icon_selector_slot.h"
#include "menus/guilds/popup_create_guild_handler.h"
#include "ui/kit/layout_kit.h"
#include "ui/kit/palette.h"

namespace menus {

namespace {

namespace kit = ui::kit;
using C = CreateGuildControls;
using engine::TextAlign;
using engine::Vec2;

constexpr Vec2 kWindow{1500.0f, 940.0f};
// Used for the grid's cells, the template panel, its button and its mark, so one change here keeps
// them all in step. The 128 wide picture then leaves 11 on each side.
constexpr Vec2 kSlot{150.0f, 150.0f};
constexpr engine::Color kBackground{0.09f, 0.11f, 0.18f, 0.98f};

// A horizontal row of picker slots; the content the slots go under.
engine::Object& PickerRow(engine::Object& parent, const std::string& id, float y,
                          engine::Ref<engine::ScrollView>& handle) {
  // With cells 150 wide and 16 apart, seven slots take 7 * 150 + 6 * 16 = 1146 and fit; an eighth
  // makes it 1312, and the row has to scroll.
  constexpr Vec2 kViewport{1300.0f, 180.0f};
  engine::Object& view = kit::Panel(parent, id, {0.0f, y}, kViewport);
  auto& scroll = view.Add<engine::ScrollView>();
  scroll.SetHorizontal(true);
  scroll.SetVertical(false);
  scroll.SetViewport(view.Get<engine::RectNode>());
  engine::Object& content = kit::Panel(view, "Content", {0.0f, 0.0f}, kViewport);
  auto& rect = *content.Get<engine::RectNode>();
  // Anchors and pivot all sit at the middle of the left edge, so the first slot starts at the
  // viewport's left and a wider content grows to the right only.
  rect.SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
  rect.SetPivot({0.0f, 0.5f});
  rect.SetAnchoredPosition({0.0f, 0.0f});
  auto& grid = content.Add<engine::GridLayout>();
  grid.SetCellSize(kSlot);
  // One fixed row makes further slots extend the width instead of wrapping, which suits a view
  // that scrolls only sideways.
  grid.SetConstraint(engine::GridConstraint::FixedRowCount);
  grid.SetConstraintCount(1);
  grid.SetSpacing({16.0f, 0.0f});
  scroll.SetContent(&rect);
  handle = &scroll;
  return content;
}

void BuildSlotTemplate(engine::Object& root, PopupCreateGuildHandler& h) {
  engine::Object& slotObject = kit::Panel(root, "SlotTemplate", {0.0f, 0.0f}, kSlot, false);
  auto& slot = slotObject.Add<GuildIconSelectorSlot>();
  // The call is bound by its name as a string, so renaming it in the slot has to be matched here;
  // the compiler won't notice.
  kit::Button(slotObject, "Pick", "", {0.0f, 0.0f}, kSlot, slot, "OnClicked");
  engine::Image& mark = kit::Image(slotObject, C::kSelectedMark, {0.0f, 0.0f}, kSlot);
  mark.SetColor(kit::palette::kHighlight.WithAlpha(0.45f));
  mark.SetEnabled(false);
  // Mark and picture both cover the button, so neither may catch the pointer, or taps would not
  // reach "Pick".
  mark.SetRaycastTarget(false);
  slot.m_SelectedImage = &mark;
  engine::Image& picture = kit::Image(slotObject, "Picture", {0.0f, 0.0f}, {128.0f, 128.0f});
  picture.SetRaycastTarget(false);
  slot.m_Image = &picture;
  h.m_PrefabGuildIconSelectorSlot = &slotObject;
}

void BuildForm(engine::Object& root, PopupCreateGuildHandler& h) {
  engine::Object& form = kit::Panel(root, C::kForm, {0.0f, -60.0f}, {1460.0f, 760.0f});
  h.m_PanelBase = &form;
  // Frame and art share one centre; 220 against 180 leaves a border of 20 around the art.
  h.m_GuildFrame = &kit::Image(form, C::kPreviewFrame, {-540.0f, 220.0f}, {220.0f, 220.0f});
  h.m_GuildArt = &kit::Image(form, C::kPreviewArt, {-540.0f, 220.0f}, {180.0f, 180.0f});
  h.m_GuildName = &kit::Field(form, C::kName, "GUILDS/TID_NAME", {40.0f, 290.0f}, {640.0f, 76.0f});
  h.m_NameEditableIcon = &kit::Image(form, "NameEditable", {400.0f, 290.0f}, {40.0f, 40.0f}).GetObject();
  h.m_GuildTag = &kit::Field(form, C::kTag, "GUILDS/TID_TAG", {40.0f, 190.0f}, {640.0f, 76.0f});
  h.m_GuildTagEditableIcon = &kit::Image(form, "TagEditable", {400.0f, 190.0f}, {40.0f, 40.0f}).GetObject();
  h.m_GuildDesc = &kit::Field(form, C::kDescription, "GUILDS/TID_DESCRIPTION", {190.0f, 40.0f}, {1000.0f, 150.0f});
  // The three choices stand 420 apart and are 380 wide, which leaves gaps of 40.
  h.m_RequiredTrophies = &kit::Choice(form, C::kTrophies, {-420.0f, -120.0f}, {380.0f, 80.0f});
  h.m_Location = &kit::Choice(form, C::kLocation, {0.0f, -120.0f}, {380.0f, 80.0f});
  h.m_Access = &kit::Choice(form, C::kAccess, {420.0f, -120.0f}, {380.0f, 80.0f});
  engine::Button& action =
      kit::Button(form, C::kAction, "", {0.0f, -300.0f}, {480.0f, 110.0f}, h, "OnActionButtonClicked");
  h.m_ActionButton = &action;
  // The button's own caption stays empty because it carries two lines, the action and its price.
  // Both are its children, so the price is found under the path "GuildFormAction/Cost".
  h.m_ActionButtonText =
      &kit::TextLine(action.GetObject(), "Label", {0.0f, 18.0f}, {460.0f, 56.0f}, 38.0f, TextAlign::Center);
  h.m_ActionCostButtonText =
      &kit::TextLine(action.GetObject(), C::kCost, {0.0f, -28.0f}, {460.0f, 40.0f}, 28.0f, TextAlign::Center);
}

void BuildPicker(engine::Object& root, PopupCreateGuildHandler& h) {
  engine::Object& picker = kit::Panel(root, C::kPicker, {0.0f, -60.0f}, {1460.0f, 760.0f}, false);
  h.m_PanelIcon = &picker;
  h.m_ContainerFrameIcons = &PickerRow(picker, C::kFrames, 170.0f, h.m_FramesScrollRect);
  h.m_ContainerArtIcons = &PickerRow(picker, C::kArts, -110.0f, h.m_ArtsScrollRect);
}

}  // namespace

// These names are part of a path: the tests tap a slot as "Frame1/Pick", joining this name to the
// button name set in the template.
std::string FrameSlotName(int index) { return "Frame" + std::to_string(index); }
std::string ArtSlotName(int index) { return "Art" + std::to_string(index); }

void BuildCreateGuildLayout(engine::Object& root) {
  auto& h = root.Add<PopupCreateGuildHandler>();
  // Nothing below switches the root on again, so the popup is still inactive when this returns and
  // must be activated by whoever shows it.
  root.SetActive(false);
  root.Add<engine::RectNode>().SetSizeDelta(kWindow);
  root.Add<engine::Image>().SetColor(kBackground);
  h.m_TitleText = &kit::TextLine(root, C::kTitle, {0.0f, 420.0f}, {1100.0f, 70.0f}, 46.0f);
  h.m_SubTitleText = &kit::TextLine(root, C::kSubtitle, {0.0f, 360.0f}, {1100.0f, 50.0f}, 28.0f);
  kit::Button(root, C::kClose, "MISC/TID_BUTTON_CLOSE", {620.0f, 420.0f}, {220.0f, 76.0f}, h, "Close");
  // A child of the root and not of the form, because the same button leads to the picker and back
  // again.
  engine::Button& browse = kit::Button(root, C::kBrowse, "", {-540.0f, 20.0f}, {260.0f, 70.0f}, h, "OnBrowseClicked");
  h.m_BrowseText = &kit::TextLine(browse.GetObject(), "Label", {0.0f, 0.0f}, {260.0f, 70.0f}, 30.0f, TextAlign::Center);
  BuildForm(root, h);
  BuildPicker(root, h);
  BuildSlotTemplate(root, h);
}

}  // namespace menus

/*
 * Builds the credits panel's objects and wires them together: it loads the record, makes the
 * hidden line template, sizes the scrolling column and adds the bar beside it. The lines are not
 * made here: `CreditsHandler` receives the contents, the template, the headers and the containers,
 * and copies the lines in when it starts. The column's height and the containers' heights both
 * come from `LinesOf`, so the two loops that use it must add up the same terms.
 */
#include "menus/credits/credits_layout.h"

#include <memory>
#include <string>

#include "core/log/game_log.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_group.h"
#include "menus/credits/credits_handler.h"
#include "menus/credits/credits_scrollbar.h"
#include "ui/kit/layout_kit.h"
#include "ui/kit/palette.h"

namespace menus {

namespace {

namespace kit = ui::kit;
using C = CreditsControls;

// Header and container pairs, stacked one above the other in the content. Categories of the record
// past this number get neither.
constexpr int kColumns = 3;
constexpr engine::Vec2 kView{780.0f, 600.0f};
constexpr engine::Vec2 kLine{280.0f, 80.0f};
constexpr float kHeaderHeight = 60.0f;
constexpr float kGap = 20.0f;
// The lines a category is given room for when the record is missing.
constexpr std::size_t kDefaultLines = 3;
constexpr engine::Vec2 kBar{24.0f, kView.y - 60.0f};

// The lines of category i in the record, the room its container gets.
std::size_t LinesOf(const CreditsContents* contents, int i) {
  if (contents == nullptr) return kDefaultLines;
  const auto index = static_cast<std::size_t>(i);
  // A category the record lacks gets no room for lines, though its header and gap still count in
  // the column's height.
  return index < contents->m_Credits.size() ? contents->m_Credits[index].m_Entries.size() : 0;
}

// The vertical scroll bar: a 0-to-1 slider (1 at the top) on a background
// the bar hides while the column fits, with its value in percent below it.
void ScrollBar(engine::Object& panel, engine::ScrollView& view, engine::Vec2 at) {
  engine::Object& bar = kit::Panel(panel, C::kScrollBar, at, kBar);
  engine::Object& background = kit::Panel(bar, C::kScrollBackground, {0.0f, 0.0f}, kBar);
  background.Add<engine::Image>().SetColor(kit::palette::kEntry);
  engine::Object& track = kit::Panel(bar, C::kScroll, {0.0f, 0.0f}, kBar);
  // Clear, but it takes the presses and drags of the bar.
  track.Add<engine::Image>().SetColor(engine::Color::Clear());
  auto& slider = track.Add<engine::Slider>();
  slider.SetDirection(engine::SliderDirection::BottomToTop);
  engine::Object& handle = kit::Panel(track, C::kScrollHandle, {0.0f, 0.0f}, {kBar.x, 80.0f});
  engine::Image& knob = handle.Add<engine::Image>();
  slider.SetHandleRect(handle.Get<engine::RectNode>());
  auto& scrollbar = track.Add<SliderScrollbar>();
  scrollbar.m_ScrollRect = view;
  scrollbar.m_Handle = knob;
  scrollbar.m_ContainerBackground = background;
  auto& percent = track.Add<EditableBarNumberValue>();
  // Centred 20 below the bar's lower end: with the bar at y 30 and 540 high, that end is at 30 -
  // 270 = -240 and the text at -260.
  percent.m_Text = kit::TextLine(panel, C::kScrollValue, {at.x, at.y - kBar.y * 0.5f - 20.0f}, {90.0f, 36.0f}, 22.0f);
  // The calls are bound by name, so each string must match one the component registers in its
  // constructor. A scroll moves the slider without an event, so the percentage follows the
  // slider's own changes, such as a drag, and not the view's.
  kit::OnValueChanged(view, scrollbar, "OnScrollRectValueChanged");
  kit::OnValueChanged(slider, scrollbar, "OnSliderValueChanged");
  kit::OnValueChanged(slider, percent, "UpdateTextNumber");
}

}  // namespace

void BuildCreditsPanel(engine::Object& panel) {
  auto& h = panel.Add<CreditsHandler>();
  std::string error;
  if (std::optional<CreditsContents> contents = LoadCreditsContents(panel.GetEngine(), error)) {
    h.m_Contents = std::make_shared<const CreditsContents>(std::move(*contents));
  } else {
    // A missing or malformed record costs a warning, not the panel: `m_Contents` stays null, the
    // handler then builds nothing, and the column takes its default room.
    GameUtils::GameLog::LogWarning("No credits to show: " + error);
  }

  engine::Object& line = kit::Panel(panel, C::kTemplate, {0.0f, 0.0f}, kLine, false);
  auto& entry = line.Add<CreditsEntryHandler>();
  entry.m_TextTitle = kit::Label(line, C::kRole, "", {0.0f, 18.0f}, {280.0f, 40.0f});
  entry.m_TextSubtitle = kit::Label(line, C::kName, "", {0.0f, -20.0f}, {280.0f, 40.0f});
  h.m_EntryPrefab = line;

  // The column is as high as the record's categories need.
  float height = 0.0f;
  for (int i = 0; i < kColumns; ++i) {
    // With 2, 0 and 5 lines this gives 3 * 60 + 7 * 80 + 3 * 20 = 800, which overflows the 600 of
    // the view and so scrolls. Without a record it is 3 * (60 + 240 + 20) = 960.
    height += kHeaderHeight + kLine.y * static_cast<float>(LinesOf(h.m_Contents.get(), i)) + kGap;
  }
  engine::Object& window = kit::Panel(panel, C::kView, {-30.0f, 0.0f}, kView);
  auto& view = window.Add<engine::ScrollView>();
  view.SetHorizontal(false);
  view.SetVertical(true);
  view.SetMovement(engine::MovementType::Clamped);
  view.SetViewport(window.Get<engine::RectNode>());
  window.Add<engine::Image>().SetColor(engine::Color::Clear());
  window.Add<engine::RectClip>();
  engine::Object& content = kit::Panel(window, C::kContent, {0.0f, 0.0f}, {kView.x, height});
  engine::RectNode& rect = *content.Get<engine::RectNode>();
  // Anchor and pivot both at the top middle: position 0 puts the content's top edge on the
  // window's, and extra height runs out at the bottom.
  rect.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
  rect.SetPivot({0.5f, 1.0f});
  rect.SetAnchoredPosition({0.0f, 0.0f});
  view.SetContent(&rect);

  // Children of the content sit from its top down.
  float top = 0.0f;
  for (int i = 0; i < kColumns; ++i) {
    const std::string index = std::to_string(i);
    const float lines = kLine.y * static_cast<float>(LinesOf(h.m_Contents.get(), i));
    // Positions count from the content's centre, upwards: half the height is the top edge, less
    // what is already used, less half of the item's own height. In a column 800 high the first
    // header sits at 400 - 0 - 30 = 370, and a container for 2 lines below it at 400 - 60 - 80 =
    // 260.
    h.m_CategoryHeaders.emplace_back(kit::Label(
        content, C::kHeader + index, "", {0.0f, height * 0.5f - top - kHeaderHeight * 0.5f}, {kLine.x, kHeaderHeight}));
    top += kHeaderHeight;
    engine::Object& container =
        kit::Panel(content, C::kLines + index, {0.0f, height * 0.5f - top - lines * 0.5f}, {kLine.x, lines});
    auto& grid = container.Add<engine::GridLayout>();
    grid.SetCellSize(kLine);
    grid.SetConstraint(engine::GridConstraint::FixedColumnCount);
    // A single column stacks the copies downward, one cell of a line's size each, the measure the
    // container's height is reckoned in.
    grid.SetConstraintCount(1);
    h.m_CategoryContainers.emplace_back(container);
    top += lines + kGap;
  }
  // At x 400: the view, centred at -30 and 780 wide, ends at 360, and the bar, 24 wide, begins at
  // 388.
  ScrollBar(panel, view, {kView.x * 0.5f + 10.0f, 30.0f});
}

}  // namespace menus

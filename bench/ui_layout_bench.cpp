// Frame cost of a UI screen: 2,000 widgets (1,000 image cells with a label
// each, in 100 rows of a vertical layout of horizontal layouts) laid out
// again and recorded into the draw list every frame: once where the change
// moves the rows (their sizes stay), once where it resizes every cell and
// label (so every label is measured and meshed again), and the same screen
// recorded without a layout change.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/harness.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/layout_hint.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/ui_screen.h"

namespace {

using namespace engine;

constexpr int kRows = 100;
constexpr int kCells = 10;

struct Screen {
  Screen() {
    h.SetScreen(1920, 1080);
    Engine& e = h.GetEngine();
    Object& canvasObject = e.CreateObject("Canvas");
    canvasObject.Add<Canvas>();
    auto& scaler = canvasObject.Add<UiScaler>();
    scaler.SetReferenceResolution({1920.0f, 1080.0f});
    scaler.SetMatchWidthOrHeight(1.0f);
    Object& list = e.CreateObject("List", &canvasObject);
    RectNode::Of(list).Stretch();
    column = &list.Add<VerticalLayout>();
    column->SetChildForceExpandHeight(false);
    for (int r = 0; r < kRows; ++r) {
      Object& row = e.CreateObject("Row" + std::to_string(r), &list);
      RectNode::Of(row);
      auto& cells = row.Add<HorizontalLayout>();
      cells.SetSpacing(4.0f);
      cells.SetChildForceExpandHeight(false);  // rows keep their height
      for (int c = 0; c < kCells; ++c) {
        Object& cell = e.CreateObject("Cell" + std::to_string(c), &row);
        RectNode::Of(cell);
        cell.Add<Image>().SetColor({0.2f, 0.3f, 0.4f, 1.0f});
        cell.Add<LayoutHint>().SetPreferredHeight(10.0f);
        Object& text = e.CreateObject("Label", &cell);
        RectNode::Of(text).Stretch();
        auto& label = text.Add<Label>();
        label.SetText("Item " + std::to_string(r * kCells + c));
        label.SetFontSize(8.0f);
      }
    }
    h.Step();
  }
  Harness h;
  VerticalLayout* column = nullptr;
};

// Toggles the column's spacing between 0 and `spacing` every frame. The rows
// want 1,000 pixels of the 1,080: up to 0.8 of spacing they only move; at 1
// they no longer fit and every row shrinks.
void LayOutEveryFrame(benchmark::State& state, float spacing) {
  Screen screen;
  float current = 0.0f;
  for (auto _ : state) {
    current = current == 0.0f ? spacing : 0.0f;
    screen.column->SetSpacing(current);
    screen.h.Step();
  }
  state.counters["items"] = static_cast<double>(screen.h->Facility<UiScreen>().LastDrawList().items.size());
}

void BM_LayOutMovingTwoThousandWidgets(benchmark::State& state) { LayOutEveryFrame(state, 0.5f); }
BENCHMARK(BM_LayOutMovingTwoThousandWidgets)->Unit(benchmark::kMillisecond);

void BM_LayOutResizingTwoThousandWidgets(benchmark::State& state) { LayOutEveryFrame(state, 1.0f); }
BENCHMARK(BM_LayOutResizingTwoThousandWidgets)->Unit(benchmark::kMillisecond);

void BM_RecordTwoThousandWidgets(benchmark::State& state) {
  Screen screen;
  for (auto _ : state) screen.h.Step();
  state.counters["items"] = static_cast<double>(screen.h->Facility<UiScreen>().LastDrawList().items.size());
}
BENCHMARK(BM_RecordTwoThousandWidgets)->Unit(benchmark::kMillisecond);

}  // namespace

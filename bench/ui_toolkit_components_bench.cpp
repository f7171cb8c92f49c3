// Frame cost of the toolkit's per-frame components on a canvas: safe-area
// extenders, grid sizers and looping tweens, and the allocations of a
// steady frame of them; with argument 0 the same screen with the components
// disabled, as the engine's own baseline.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/ui_group.h"
#include "ui/toolkit/layout/extend_to_unsafe_area.h"
#include "ui/toolkit/layout/grid_auto_sizer.h"
#include "ui/tweens/tween_alpha.h"
#include "ui/tweens/tween_rotation.h"
#include "ui/tweens/tween_scale_yo_yo.h"

namespace {
std::atomic<long> allocations{0};
}

// Kept out of line: inlined into a caller, g++ would pair malloc() or free()
// with the caller's operator delete or new and report a mismatch.
[[gnu::noinline]] void* operator new(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

engine::RectNode& Node(engine::Engine& e, engine::Object& parent, const char* name) {
  engine::RectNode& node = e.CreateObject(name, &parent).Add<engine::RectNode>();
  node.SetSizeDelta({100.0f, 100.0f});
  return node;
}

void BM_ToolkitFrame(benchmark::State& state) {
  engine::Engine e;
  engine::ScreenInfo screen;
  screen.width = 2400;
  screen.height = 1080;
  screen.safeArea = {100.0f, 0.0f, 2300.0f, 1080.0f};
  e.SetScreen(screen);
  engine::Object& canvas = e.CreateObject("Canvas");
  canvas.Add<engine::Canvas>();
  for (int i = 0; i < 500; ++i) {
    auto& extend = Node(e, canvas, "Edge").GetObject().Add<ui::ExtendToUnsafeArea>();
    extend.m_ExtendLeft = extend.m_ExtendRight = extend.m_ExtendTop = extend.m_ExtendBottom = true;
  }
  engine::RectNode& sample = Node(e, canvas, "Sample");
  for (int i = 0; i < 200; ++i) {
    engine::Object& grid = Node(e, canvas, "Grid").GetObject();
    grid.Add<engine::GridLayout>();
    for (int c = 0; c < 3; ++c) Node(e, grid, "Cell");
    grid.Add<ui::GridAutoSizer>().m_LayoutElementSample = &sample.GetObject();
  }
  for (int i = 0; i < 500; ++i) {
    engine::Object& o = e.CreateObject("Tween", &canvas);
    switch (i % 3) {
      case 0:
        o.Add<engine::UiGroup>();
        o.Add<ui::TweenAlpha>();
        break;
      case 1:
        o.Add<ui::TweenRotation>();
        break;
      default:
        o.Add<ui::TweenScaleYoYo>().Scale(1.0f, 1.2f);
        break;
    }
  }
  for (int i = 0; i < 3; ++i) e.Frame(16667);  // starts them and settles the layout
  if (state.range(0) == 0) {
    for (ui::ExtendToUnsafeArea* c : e.FindAll<ui::ExtendToUnsafeArea>()) c->SetEnabled(false);
    for (ui::GridAutoSizer* c : e.FindAll<ui::GridAutoSizer>()) c->SetEnabled(false);
    for (ui::TweenAlpha* c : e.FindAll<ui::TweenAlpha>()) c->SetEnabled(false);
    for (ui::TweenRotation* c : e.FindAll<ui::TweenRotation>()) c->SetEnabled(false);
    for (ui::TweenScaleYoYo* c : e.FindAll<ui::TweenScaleYoYo>()) c->SetEnabled(false);
    e.Frame(16667);
  }
  const long before = allocations.load();
  for (auto _ : state) e.Frame(16667);
  state.counters["allocs_per_frame"] =
      static_cast<double>(allocations.load() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_ToolkitFrame)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace

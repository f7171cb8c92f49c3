// The toolkit's share of a menu frame: a header of 20 counters, 1,000
// buttons with their looks and 100 bars animating, stepped with the
// components on and, as the baseline, the same screen with them disabled.
// A third case counts the allocations of the idle buttons' per-frame check
// (it should make none).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "engine/core/harness.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "ui/toolkit/buttons/button_visuals.h"
#include "ui/toolkit/flying/flying_item_tracker.h"
#include "ui/toolkit/progress/image_progress_bar_handler.h"

namespace {

// Counts calls from the whole program, because the operator new below replaces the global one; a
// reader must therefore take the difference of two loads around the code it measures.
std::atomic<long> g_allocations{0};

}  // namespace

[[gnu::noinline]] void* operator new(std::size_t size) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  // malloc(0) may return null, which would be taken for a failure and throw, so an empty request
  // asks for one byte.
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
// Both forms must call free(), since operator new above gets its memory from malloc().
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using namespace engine;

// Builds the scene once. The vectors hold plain pointers to components that belong to the engine
// inside h, so they are usable only while h lives and its objects exist.
struct Screen {
  Screen() {
    h.SetScreen(1920, 1080);
    Engine& e = h.GetEngine();
    Object& canvasObject = e.CreateObject("Canvas");
    canvasObject.Add<Canvas>();
    Object& header = e.CreateObject("Header", &canvasObject);
    RectNode::Of(header);
    for (int i = 0; i < 20; ++i) {
      Object& t = e.CreateObject("Tracker" + std::to_string(i), &header);
      RectNode::Of(t);
      auto& tracker = t.Add<ui::FlyingItemTracker>();
      Object& label = e.CreateObject("Label", &t);
      RectNode::Of(label);
      tracker.m_Label = &label.Add<Label>();
      tracker.SetAmount(1000 + i);
      toolkit.push_back(&tracker);
    }
    Object& buttonsRoot = e.CreateObject("Buttons", &canvasObject);
    RectNode::Of(buttonsRoot);
    for (int i = 0; i < 1000; ++i) {
      Object& b = e.CreateObject("Button" + std::to_string(i), &buttonsRoot);
      RectNode::Of(b).SetSizeDelta({40, 20});
      auto& image = b.Add<Image>();
      b.Add<Button>();
      auto& visuals = b.Add<ui::ButtonVisuals>();
      visuals.m_ButtonBackground = &image;
      visuals.m_ChangeBaseColor = true;
      toolkit.push_back(&visuals);
      buttons.push_back(&visuals);
    }
    Object& barsRoot = e.CreateObject("Bars", &canvasObject);
    RectNode::Of(barsRoot);
    for (int i = 0; i < 100; ++i) {
      Object& b = e.CreateObject("Bar" + std::to_string(i), &barsRoot);
      RectNode::Of(b);
      auto& bar = b.Add<ui::ImageProgressBarHandler>();
      Object& fill = e.CreateObject("Fill", &b);
      RectNode::Of(fill);
      bar.m_MainProgressImage = &fill.Add<Image>();
      Object& text = e.CreateObject("Text", &b);
      RectNode::Of(text);
      bar.m_Text = &text.Add<Label>();
      bar.SetValue(0, 100);
      toolkit.push_back(&bar);
      bars.push_back(&bar);
    }
    // Steps once with the components still enabled, so the first frame's work falls outside the
    // timed loops.
    h.Step();
  }

  // Sends each bar to the end farther from its value: one at 0 heads for 100, and one found at 100
  // on a later call heads back to 0. Disabled bars are skipped, so the baseline starts no
  // animations.
  void Animate() {
    for (ui::ImageProgressBarHandler* bar : bars) {
      if (bar->Enabled()) bar->SetAnimatedValue(bar->GetValue() < 50 ? 100.0f : 0.0f, 0, 100, 0, 1.0f);
    }
  }

  // Switches the 1,120 listed components (20 trackers, 1,000 visuals, 100 bars). The labels,
  // images and engine buttons are not in the list and keep running in the baseline.
  void SetToolkitEnabled(bool on) {
    for (Component* c : toolkit) c->SetEnabled(on);
  }

  Harness h;
  std::vector<Component*> toolkit;
  std::vector<ui::ButtonVisuals*> buttons;
  std::vector<ui::ImageProgressBarHandler*> bars;
};

void Frames(benchmark::State& state, bool toolkitOn) {
  Screen s;
  s.SetToolkitEnabled(toolkitOn);
  int frame = 0;
  for (auto _ : state) {
    // The post-increment makes this true on frame 0, then 60, 120 and so on, so the first timed
    // frame already starts the animations.
    if (frame++ % 60 == 0) s.Animate();  // a new animation each second
    s.h.Step();
  }
}

void BM_MenuFrameWithToolkit(benchmark::State& state) { Frames(state, true); }
void BM_MenuFrameToolkitDisabled(benchmark::State& state) { Frames(state, false); }

void BM_IdleButtonCheck(benchmark::State& state) {
  Screen s;
  long allocations = 0;
  for (auto _ : state) {
    const long before = g_allocations.load(std::memory_order_relaxed);
    // Calls the update directly instead of stepping the engine, so layout and other components
    // stay out of the time.
    for (ui::ButtonVisuals* b : s.buttons) b->OnUpdate();
    allocations += g_allocations.load(std::memory_order_relaxed) - before;
  }
  // This is the total over all iterations, not an average per iteration.
  state.counters["allocations"] = static_cast<double>(allocations);
}

BENCHMARK(BM_MenuFrameWithToolkit)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MenuFrameToolkitDisabled)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_IdleButtonCheck)->Unit(benchmark::kMicrosecond);

}  // namespace

// Frame cost of the engine stand-in: 10,000 objects with one updating
// component each, and the cost of one task resumption in the task pass.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/core/engine.h"

// Counts allocations, so the figures show that a steady frame allocates
// nothing on the update and task paths.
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

void CountAllocations(benchmark::State& state, long before) {
  state.counters["allocs_per_frame"] =
      static_cast<double>(allocations.load() - before) / static_cast<double>(state.iterations());
}

struct Spinner : engine::Component {
  float angle = 0.0f;
  void OnUpdate() override { angle += GetEngine().GetTime().Delta(); }
};

struct Owner : engine::Component {};

void BM_FrameWithUpdatingObjects(benchmark::State& state) {
  engine::Engine e;
  const auto count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) e.CreateObject("Spinner").Add<Spinner>();
  e.Frame(16667);  // starts them
  const long before = allocations.load();
  for (auto _ : state) e.Frame(16667);
  CountAllocations(state, before);
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FrameWithUpdatingObjects)->Arg(10000)->Unit(benchmark::kMicrosecond);

engine::Task Loop() {
  for (;;) co_await engine::NextFrame();
}

void BM_TaskResumption(benchmark::State& state) {
  engine::Engine e;
  Owner& owner = e.CreateObject("Owner").Add<Owner>();
  const auto count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) e.StartTask(owner, Loop());
  e.Frame(16667);
  const long before = allocations.load();
  for (auto _ : state) e.Frame(16667);
  CountAllocations(state, before);
  // Per resumption: the whole frame divided by the tasks it resumed.
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_TaskResumption)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_EmptyFrame(benchmark::State& state) {
  engine::Engine e;
  for (auto _ : state) e.Frame(16667);
}
BENCHMARK(BM_EmptyFrame);

}  // namespace

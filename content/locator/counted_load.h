// `StartCountedLoad`: the one way a definition loads an asset of its own
// (a picture, a clip, an effect) by address: counted on the content
// locator's load counter from the start, counted down exactly once however
// it ends (completion, failure, a refused type, a released handle), then
// `done` is given the asset, or null on failure (the failed load's handle
// is given back at once).
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <utility>

#include "content/locator/load_counter.h"
#include "engine/assets/asset_handle.h"
#include "engine/assets/assets.h"
#include "engine/core/engine.h"

// The current engine's assets; null when no engine runs.
inline engine::Assets* CurrentAssets() {
  engine::Engine* engine = engine::Engine::Current();
  return engine != nullptr ? &engine->Facility<engine::Assets>() : nullptr;
}

// Gives a handle back to the engine it came from; nothing for an invalid
// handle or one of another engine.
template <class T>
void ReleaseLoad(const engine::Handle<T>& load) {
  engine::Assets* assets = CurrentAssets();
  if (assets != nullptr && load.IsValid() && load.Op()->engine == engine::Engine::Current()) assets->Release(load);
}

// An invalid handle, with nothing counted and `done` never called, when
// the address is empty or names nothing in the catalogue.
template <class T>
engine::Handle<T> StartCountedLoad(std::string_view address, std::function<void(std::shared_ptr<const T>)> done) {
  engine::Assets* assets = CurrentAssets();
  if (address.empty() || assets == nullptr || !assets->IsValidKey(address)) return {};
  std::shared_ptr<PendingLoad> pending = StartPendingLoad();
  engine::Handle<T> load = assets->template Load<T>(address);
  load.OnCompleted([pending, done = std::move(done)](const engine::Handle<T>& finished) {
    if (pending != nullptr) pending->Finish();
    const std::shared_ptr<const T> asset = finished.Succeeded() ? finished.Shared() : nullptr;
    // A failed load holds nothing worth keeping: its count goes back now.
    if (asset == nullptr) ReleaseLoad(finished);
    if (done) done(asset);
  });
  return load;
}

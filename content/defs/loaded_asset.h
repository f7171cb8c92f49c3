// `LoadedAsset<T>`: an asset a definition loads on demand by address (an
// effect, a sound) as the definition holds it: null until loaded. Each load
// is counted on the content locator's load counter from its start until it
// completes, whatever the outcome; a failure leaves the asset as it was and
// logs the owner's error line with the stack trace. Releasing empties the
// asset and gives back the completed loads.
//
// Definitions are shared read-only, so their loaded assets are `mutable`
// members of this type. A copy is empty and holds no loads (a copied
// definition has nothing loaded).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "content/locator/load_counter.h"
#include "core/log/game_log.h"
#include "engine/assets/assets.h"
#include "engine/core/engine.h"

template <class T>
class LoadedAsset {
 public:
  LoadedAsset() = default;
  LoadedAsset(const LoadedAsset&) {}
  LoadedAsset& operator=(const LoadedAsset& other) {
    if (this != &other) {
      GiveBack();
      asset_ = nullptr;
    }
    return *this;
  }
  // Drops the loads without calling into the engine, which may be tearing
  // down the catalogue that holds this definition; a load still under way
  // counts down when it completes.
  ~LoadedAsset() = default;

  const std::shared_ptr<const T>& Get() const { return asset_; }
  void Set(std::shared_ptr<const T> asset) { asset_ = std::move(asset); }
  const T* operator->() const { return asset_.get(); }
  explicit operator bool() const { return asset_ != nullptr; }

  // Starts loading `address` unless it names no asset (then nothing is
  // counted, `done` never runs and false is returned). Whether an asset is
  // loaded already is not tested: pairing loads with releases is the
  // caller's. `done` runs after the load is counted down, whatever its
  // outcome.
  bool Load(const std::string& address, std::string errorLine, std::function<void()> done = {}) {
    engine::Assets* assets = CurrentAssets();
    if (address.empty() || assets == nullptr || !assets->IsValidKey(address)) return false;
    std::shared_ptr<PendingLoad> pending = StartPendingLoad();
    engine::Handle<T> load = assets->template Load<T>(address);
    handles_.push_back(load);
    std::weak_ptr<char> alive = alive_;
    load.OnCompleted([this, alive, pending, errorLine = std::move(errorLine),
                      done = std::move(done)](const engine::Handle<T>& completed) {
      const bool holderAlive = !alive.expired();
      if (holderAlive && completed.Succeeded()) {
        asset_ = completed.Shared();
      } else if (holderAlive) {
        GameUtils::GameLog::LogError(errorLine, true);
      }
      if (pending != nullptr) pending->Finish();
      if (holderAlive && done) done();
    });
    return true;
  }

  // Empties a loaded asset and gives back every load that has completed,
  // failed ones included (a failure still holds its count in the catalogue
  // until then). A load under way is left to complete and set the asset.
  void Release() {
    asset_ = nullptr;
    GiveBack([](const engine::Handle<T>& load) { return load.IsDone(); });
  }

 private:
  static engine::Assets* CurrentAssets() {
    engine::Engine* engine = engine::Engine::Current();
    return engine != nullptr ? &engine->Facility<engine::Assets>() : nullptr;
  }

  // Gives back the loads `which` picks (all by default) and forgets them.
  template <class Which>
  void GiveBack(Which which) {
    if (handles_.empty()) return;
    engine::Engine* engine = engine::Engine::Current();
    std::vector<engine::Handle<T>> kept;
    for (const auto& load : handles_) {
      if (!which(load)) {
        kept.push_back(load);
      } else if (engine != nullptr && load.IsValid() && load.Op()->engine == engine) {
        engine->Facility<engine::Assets>().Release(load);
      }
    }
    handles_ = std::move(kept);
  }
  void GiveBack() {
    GiveBack([](const engine::Handle<T>&) { return true; });
  }

  std::shared_ptr<const T> asset_;
  std::vector<engine::Handle<T>> handles_;
  // Watched by the completions: a holder that went away is not written.
  std::shared_ptr<char> alive_ = std::make_shared<char>('\0');
};

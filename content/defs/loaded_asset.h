// `LoadedAsset<T>`: an asset a definition loads on demand by address (an
// effect, a sound) as the definition holds it: null until loaded. Each load
// is a counted load (counted_load.h); a failure leaves the asset as it was
// and logs the owner's error line with the stack trace. Releasing empties
// the asset and gives back the completed loads.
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

#include "content/locator/counted_load.h"
#include "core/log/game_log.h"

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
  // outcome; a failed load gives its catalogue count back at once.
  bool Load(const std::string& address, std::string errorLine, std::function<void()> done = {}) {
    std::erase_if(handles_, [](const engine::Handle<T>& load) { return !load.IsValid(); });
    std::weak_ptr<char> alive = alive_;
    engine::Handle<T> load = StartCountedLoad<T>(address, [this, alive, errorLine = std::move(errorLine),
                                                           done = std::move(done)](std::shared_ptr<const T> asset) {
      if (alive.expired()) return;
      if (asset != nullptr) {
        asset_ = std::move(asset);
      } else {
        GameUtils::GameLog::LogError(errorLine, true);
      }
      if (done) done();
    });
    if (!load.IsValid()) return false;
    handles_.push_back(load);
    return true;
  }

  // Empties a loaded asset and gives back every load that has completed. A
  // load under way is left to complete and set the asset.
  void Release() {
    asset_ = nullptr;
    std::erase_if(handles_, [](const engine::Handle<T>& load) {
      if (!load.IsDone()) return !load.IsValid();
      ReleaseLoad(load);
      return true;
    });
  }

 private:
  void GiveBack() {
    for (const auto& load : handles_) ReleaseLoad(load);
    handles_.clear();
  }

  std::shared_ptr<const T> asset_;
  std::vector<engine::Handle<T>> handles_;
  // Watched by the completions: a holder that went away is not written.
  std::shared_ptr<char> alive_ = std::make_shared<char>('\0');
};

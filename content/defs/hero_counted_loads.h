// `CountedLoads<T>`: the asset loads one definition starts for itself (a
// hero's voice lines and versus picture, a variant's reward-track picture).
// Each load is counted on the content locator's load counter until it
// completes, whatever the outcome; one given back before it completes by
// ReleaseAll counts down then, and its completion never runs. A holder that
// dies drops its loads without calling into the engine (it may be the
// engine's own teardown freeing it): their completions do nothing but count
// down. A copy holds none of the original's loads. Unlike `StartCountedLoad`
// it counts an address the catalogue lacks (the failure is the owner's to
// log) and keeps a failed load until ReleaseAll.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "content/locator/counted_load.h"
#include "content/locator/load_counter.h"
#include "core/log/game_log.h"
#include "engine/assets/asset_handle.h"
#include "engine/assets/assets.h"

template <class T>
class CountedLoads {
 public:
  using Completion = std::function<void(const engine::Handle<T>&)>;

  CountedLoads() = default;
  CountedLoads(const CountedLoads& /*other*/) {}
  CountedLoads& operator=(const CountedLoads& other) {
    if (this != &other) ReleaseAll();
    return *this;
  }
  ~CountedLoads() = default;

  // Whether `address` names an asset of the current engine's catalogue.
  static bool IsValidKey(const std::string& address) {
    engine::Assets* assets = CurrentAssets();
    return !address.empty() && assets != nullptr && assets->IsValidKey(address);
  }

  // Counts and starts a load of `address`; `completed` runs when it
  // completes (succeeded or failed), before the count goes down. Without a
  // running engine nothing is started.
  void Start(const std::string& address, Completion completed) {
    engine::Assets* assets = CurrentAssets();
    if (assets == nullptr) return;
    std::shared_ptr<PendingLoad> pending = StartPendingLoad();
    engine::Handle<T> load = assets->template Load<T>(address);
    loads_.push_back(load);
    std::weak_ptr<char> alive = alive_;
    load.OnCompleted([alive, pending, completed = std::move(completed)](const engine::Handle<T>& done) {
      if (!alive.expired() && completed) completed(done);
      if (pending != nullptr) pending->Finish();
    });
  }

  // Starts a load whose asset goes into `target` (a member of the holder);
  // a failure leaves `target` as it was and logs `errorLine` with the stack.
  void StartInto(const std::string& address, std::shared_ptr<const T>& target, std::string errorLine) {
    Start(address, [&target, errorLine = std::move(errorLine)](const engine::Handle<T>& done) {
      if (done.Succeeded()) {
        target = done.Shared();
      } else {
        GameUtils::GameLog::LogError(errorLine, true);
      }
    });
  }

  // Gives every load back to the asset system (loads under way count down
  // at once and never complete).
  void ReleaseAll() {
    std::vector<engine::Handle<T>> loads = std::move(loads_);
    loads_.clear();
    for (const auto& load : loads) ReleaseLoad(load);
  }

  // The loads held (under way or completed).
  std::size_t Count() const { return loads_.size(); }

 private:
  std::vector<engine::Handle<T>> loads_;
  // Watched by the completions: loads of a holder that died change nothing.
  std::shared_ptr<char> alive_ = std::make_shared<char>('\0');
};

// `Handle<T>`: an asset operation (a load by address or labels, an
// instantiation, the catalogue's initialisation) as the caller holds it:
// valid until released, done, status, result, progress and a completion
// event. Copies share one operation; releasing any of them through Assets
// makes all of them read invalid and drops a pending completion.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/async_result.h"
#include "engine/core/tracked.h"

namespace engine {

class Assets;
class Engine;
class Object;

namespace detail {

struct AssetOp {
  enum class Kind { Init, Load, Labels, Instance };

  Kind kind = Kind::Load;
  Engine* engine = nullptr;
  std::string address;                 // a load's or instantiation's
  std::vector<std::string> addresses;  // a label load's matches, in catalogue order
  bool valid = true;
  AsyncStatus status = AsyncStatus::Pending;
  std::string error;
  std::shared_ptr<const void> result;
  Ref<Object> object;  // an instantiation's instance, a template load's template
  std::int64_t startFrame = 0;
  int frames = 1;  // 0: never completes
  std::uint64_t completion = 0;
  // Whether releasing the handle gives counts back (an instantiation hands
  // its count to the instance when it completes).
  bool holdsCount = false;
  std::vector<std::function<void()>> callbacks;

  float Progress() const;
  void Finish();
};

}  // namespace detail

template <class T>
class Handle {
 public:
  Handle() = default;
  explicit Handle(std::shared_ptr<detail::AssetOp> op) : op_(std::move(op)) {}

  // False once released (or for a handle never given an operation).
  bool IsValid() const { return op_ != nullptr && op_->valid; }
  bool IsDone() const { return IsValid() && op_->status != AsyncStatus::Pending; }
  AsyncStatus Status() const { return IsValid() ? op_->status : AsyncStatus::Pending; }
  bool Succeeded() const { return Status() == AsyncStatus::Succeeded; }
  bool Failed() const { return Status() == AsyncStatus::Failed; }
  // 0..1 over the frames the operation takes.
  float PercentComplete() const { return IsValid() ? op_->Progress() : 0.0f; }
  std::string Error() const { return IsValid() ? op_->error : std::string(); }

  // The result once succeeded, else null (an instance or template for
  // objects).
  auto Result() const {
    if constexpr (std::is_same_v<T, Object>) {
      return IsValid() && op_->status == AsyncStatus::Succeeded ? op_->object.Get() : nullptr;
    } else {
      return IsValid() && op_->status == AsyncStatus::Succeeded ? static_cast<const T*>(op_->result.get()) : nullptr;
    }
  }
  std::shared_ptr<const T> Shared() const requires(!std::is_same_v<T, Object>) {
    if (!IsValid() || op_->status != AsyncStatus::Succeeded) return nullptr;
    return std::static_pointer_cast<const T>(op_->result);
  }

  // Runs when the operation completes (at once when it already has);
  // never for a released handle.
  void OnCompleted(std::function<void(const Handle&)> callback) const {
    if (!IsValid()) return;
    if (IsDone()) {
      callback(*this);
      return;
    }
    auto op = op_;
    op_->callbacks.push_back([op, callback = std::move(callback)] { callback(Handle(op)); });
  }

  const std::shared_ptr<detail::AssetOp>& Op() const { return op_; }

 private:
  std::shared_ptr<detail::AssetOp> op_;
};

}  // namespace engine

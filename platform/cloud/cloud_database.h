// The cloud services client's document database, as the game uses it: a
// one-time read, document listeners and the local persistence switch.
// A one-time read completes where the client completes it (a worker
// thread); listener snapshots arrive on the main thread at frame step 4.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/async_result.h"
#include "platform/cloud/document_path.h"
#include "platform/cloud/document_snapshot.h"

namespace platform {

// A listener's handle: copies share it; an empty one stands for none.
class ListenerRegistration {
 public:
  struct State {
    virtual ~State() = default;
    virtual bool IsActive() const = 0;
    virtual void Stop() = 0;
  };

  ListenerRegistration() = default;
  explicit ListenerRegistration(std::shared_ptr<State> state) : state_(std::move(state)) {}

  explicit operator bool() const { return state_ != nullptr; }
  // Still delivering snapshots.
  bool IsActive() const { return state_ != nullptr && state_->IsActive(); }
  // Ends the listener: no snapshot is delivered after this, also none
  // already on its way. A second stop is harmless.
  void Stop() {
    if (state_ != nullptr) state_->Stop();
  }

 private:
  std::shared_ptr<State> state_;
};

class CloudDatabase {
 public:
  using SnapshotCallback = std::function<void(const DocumentSnapshot&)>;

  virtual ~CloudDatabase() = default;

  // The document as it is when the read completes.
  virtual engine::AsyncResult<DocumentSnapshot> Get(const DocumentRef& document) = 0;
  // The callback receives the current state on a later frame, then one
  // snapshot per change, until stopped.
  virtual ListenerRegistration Listen(const DocumentRef& document, SnapshotCallback callback) = 0;
  virtual void StopListening(ListenerRegistration& registration) = 0;
  virtual void SetPersistenceEnabled(bool enabled) = 0;
};

}  // namespace platform

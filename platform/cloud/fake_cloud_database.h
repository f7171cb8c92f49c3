// The document database stand-in over the shared in-memory store. A
// listener gets the current state on the next frame, then one snapshot per
// write, at frame step 4 on the main thread: each snapshot is handed over
// through the dispatcher, also when the write came from the local test
// backend's thread. A one-time read completes on a later frame inside the
// simulated worker context and can be scripted to fail, be cancelled or
// take longer. Calls and deliveries are journalled on "cloud.db".
// A stand-in is made for one engine (or its journal) and must go before it.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/cloud/cloud_database.h"
#include "platform/script/scripted_outcome.h"

namespace engine {
class Engine;
}

namespace platform {

class CloudDocumentStore;

enum class CloudDatabaseCall { Get };

class FakeCloudDatabase : public CloudDatabase {
 public:
  FakeCloudDatabase(engine::Engine& engine, CloudDocumentStore& store);
  // Stops every listener: nothing is delivered afterwards.
  ~FakeCloudDatabase() override;
  FakeCloudDatabase(const FakeCloudDatabase&) = delete;
  FakeCloudDatabase& operator=(const FakeCloudDatabase&) = delete;

  engine::AsyncResult<DocumentSnapshot> Get(const DocumentRef& document) override;
  ListenerRegistration Listen(const DocumentRef& document, SnapshotCallback callback) override;
  void StopListening(ListenerRegistration& registration) override;
  void SetPersistenceEnabled(bool enabled) override;

  // --- For tests ------------------------------------------------------------
  CallScript<CloudDatabaseCall>& Script() { return script_; }
  bool PersistenceEnabled() const { return persistence_; }
  std::size_t ActiveListenerCount() const;

 private:
  struct Listener;
  struct Link;

  engine::Engine& engine_;
  CloudDocumentStore& store_;
  std::shared_ptr<Link> link_;
  std::vector<std::shared_ptr<Listener>> listeners_;
  CallScript<CloudDatabaseCall> script_;
  std::shared_ptr<const int> alive_ = std::make_shared<const int>(0);
  bool persistence_ = true;
};

}  // namespace platform

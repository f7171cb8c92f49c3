/*
 * Serves reads and listeners of one engine from a shared document store. A read is completed later
 * in the worker context, while a store change takes the way through Link to the engine's
 * dispatcher, which calls the listener's callback. Link and Listener are held by shared pointers
 * because a store write may come from another thread while the database is going away. The
 * destructor cuts the link first and then stops the listeners.
 */
#include "platform/cloud/fake_cloud_database.h"

#include <atomic>
#include <mutex>
#include <stdexcept>
#include <string>

#include "engine/core/engine.h"
#include "platform/cloud/cloud_document_store.h"
#include "platform/script/later.h"

namespace platform {

namespace {
constexpr const char* kChannel = "cloud.db";
}

// The way from a store write (on any thread) to this engine's dispatcher;
// cut when the database goes, so a late write posts nothing.
struct FakeCloudDatabase::Link {
  std::mutex mutex;
  engine::MainThread* dispatcher = nullptr;
  engine::Journal* journal = nullptr;
};

// Shared by the database's list and the registration given to the caller. The references to store
// and journal are used only while it is active, and the database stops it at the latest in its
// destructor, so a registration may be kept longer.
struct FakeCloudDatabase::Listener : ListenerRegistration::State {
  Listener(CloudDocumentStore& s, engine::Journal& j, DocumentRef d, SnapshotCallback cb)
      : store(s), journal(j), document(std::move(d)), callback(std::move(cb)) {}

  bool IsActive() const override { return active.load(); }
  void Stop() override {
    // The exchange lets only the first of several calls through, so the watch is removed and
    // journalled once.
    if (!active.exchange(false)) return;
    journal.Info(kChannel, "StopListening", {{"path", document.Path()}});
    store.Unwatch(watch);
  }

  CloudDocumentStore& store;
  engine::Journal& journal;
  DocumentRef document;
  SnapshotCallback callback;
  CloudDocumentStore::WatchId watch = 0;
  std::atomic<bool> active{true};
};

FakeCloudDatabase::FakeCloudDatabase(engine::Engine& engine, CloudDocumentStore& store)
    : engine_(engine), store_(store), link_(std::make_shared<Link>()) {
  link_->dispatcher = &engine.GetDispatcher();
  link_->journal = &engine.GetJournal();
}

FakeCloudDatabase::~FakeCloudDatabase() {
  {
    // Waits for a write that is just posting; later ones find null and post nothing. The lock is
    // released before the listeners stop, so Unwatch is not called while holding it.
    std::lock_guard lock(link_->mutex);
    link_->dispatcher = nullptr;
  }
  for (auto& listener : listeners_) listener->Stop();
}

engine::AsyncResult<DocumentSnapshot> FakeCloudDatabase::Get(const DocumentRef& document) {
  engine_.GetJournal().Info(kChannel, "Get", {{"path", document.Path()}});
  CloudDocumentStore* store = &store_;
  return CompleteLater<DocumentSnapshot>(engine_, script_.Next(CloudDatabaseCall::Get), CompletesOn::Worker, alive_,
                                         [store, document] {
                                           // Thrown when the function runs, not from Get itself,
                                           // so the caller of Get always has a result to look at.
                                           if (!document.IsValid())
                                             throw std::invalid_argument("Invalid document path.");
                                           return store->Get(document);
                                         });
}

ListenerRegistration FakeCloudDatabase::Listen(const DocumentRef& document, SnapshotCallback callback) {
  engine::Journal& journal = engine_.GetJournal();
  if (!document.IsValid() || !callback) {
    journal.Error(kChannel, document.IsValid() ? "Listen without a callback refused"
                                               : "Listen on an invalid document path refused");
    return {};
  }
  journal.Info(kChannel, "Listen", {{"path", document.Path()}});
  auto listener = std::make_shared<Listener>(store_, journal, document, std::move(callback));
  // The store's callback holds the listener weakly, so the watch does not keep it alive.
  std::weak_ptr<Listener> weak = listener;
  std::shared_ptr<Link> link = link_;
  listener->watch = store_.Watch(document, [link, weak](const DocumentSnapshot& snapshot) {
    // Held across the Post, so the destructor cannot clear the dispatcher between the check and
    // its use.
    std::lock_guard lock(link->mutex);
    if (link->dispatcher == nullptr) return;
    engine::Journal* journalPtr = link->journal;
    link->dispatcher->Post([weak, snapshot, journalPtr] {
      auto target = weak.lock();
      // Checked again at delivery: a snapshot posted before Stop is dropped here, before the
      // journal or the callback is touched.
      if (!target || !target->IsActive()) return;
      journalPtr->Info(kChannel, "Snapshot",
                       {{"path", snapshot.Reference().Path()}, {"exists", snapshot.Exists() ? "true" : "false"}});
      target->callback(snapshot);
    });
  });
  // Stopped listeners stay in the list until the next Listen clears them out.
  std::erase_if(listeners_, [](const std::shared_ptr<Listener>& l) { return !l->IsActive(); });
  listeners_.push_back(listener);
  return ListenerRegistration(listener);
}

void FakeCloudDatabase::StopListening(ListenerRegistration& registration) { registration.Stop(); }

void FakeCloudDatabase::SetPersistenceEnabled(bool enabled) {
  engine_.GetJournal().Info(kChannel, "SetPersistenceEnabled", {{"enabled", enabled ? "true" : "false"}});
  persistence_ = enabled;
}

std::size_t FakeCloudDatabase::ActiveListenerCount() const {
  std::size_t n = 0;
  // Counts by state, not by list size: after two Listens and one Stop the list still holds 2 and
  // the answer is 1.
  for (const auto& listener : listeners_) n += listener->IsActive() ? 1u : 0u;
  return n;
}

}  // namespace platform

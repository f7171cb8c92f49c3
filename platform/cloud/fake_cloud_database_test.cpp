/*
 * Drives a FakeCloudDatabase over a CloudDocumentStore, one harness frame at a time. Tests write
 * straight to the store, since the database interface only reads and listens, then step the
 * harness and check what arrived. ListenRecording collects snapshots in `deliveries`; one-time
 * reads are checked through the async result they return. Nothing arrives without a Step, so
 * checks made before one show that work is still queued.
 */
#include "platform/cloud/fake_cloud_database.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <thread>

#include "engine/core/harness.h"
#include "engine/core/worker_context.h"
#include "platform/cloud/cloud_document_store.h"
#include "platform/testing/journal_checks.h"

namespace platform {
namespace {

using nlohmann::json;

constexpr const char* kNotificationsPath = "prod_notifications/uid-1";

class FakeCloudDatabaseTest : public ::testing::Test {
 protected:
  // What one callback saw. The worker flag and the frame number have to be taken inside the
  // callback, as they mean nothing once it has returned.
  struct Delivery {
    std::int64_t frame;
    bool onWorker;
    bool exists;
    json data;
  };

  // The callback captures the fixture, not the registration, so a test may drop the returned value
  // and still receive snapshots.
  ListenerRegistration ListenRecording(const char* path = kNotificationsPath) {
    return db.Listen(DocumentRef::FromPath(path), [this](const DocumentSnapshot& s) {
      deliveries.push_back({h->GetTime().FrameCount(), engine::WorkerContext::Active(), s.Exists(), s.Data()});
    });
  }
  std::int64_t Frame() { return h->GetTime().FrameCount(); }

  engine::Harness h;
  CloudDocumentStore store;
  // Holds references to the engine and the store, so it is declared after both: members are
  // destroyed in reverse order, and the listeners are stopped while the two still exist.
  FakeCloudDatabase db{h.GetEngine(), store};
  std::vector<Delivery> deliveries;
};

TEST_F(FakeCloudDatabaseTest, AListenerGetsTheCurrentStateNextFrameThenOneSnapshotPerWrite) {
  ASSERT_TRUE(store.Set(kNotificationsPath, json{{"m_LastRound", 1}}).Ok());
  ListenerRegistration registration = ListenRecording();
  EXPECT_TRUE(deliveries.empty()) << "never inside the call";
  h.Step();
  ASSERT_EQ(deliveries.size(), 1u);
  EXPECT_EQ(deliveries[0].data, (json{{"m_LastRound", 1}}));
  EXPECT_FALSE(deliveries[0].onWorker) << "snapshots arrive on the main thread";

  // Two writes before one step must not collapse into the latest state: the count goes from 1 to
  // 3, and each snapshot keeps the value of its own write, 2 and then 3.
  ASSERT_TRUE(store.Merge(kNotificationsPath, json{{"m_LastRound", 2}}).Ok());
  ASSERT_TRUE(store.Merge(kNotificationsPath, json{{"m_LastRound", 3}}).Ok());
  h.Step();
  ASSERT_EQ(deliveries.size(), 3u);
  EXPECT_EQ(deliveries[1].data["m_LastRound"], 2);
  EXPECT_EQ(deliveries[2].data["m_LastRound"], 3);
  EXPECT_EQ(deliveries[2].frame, Frame());
  h.Step(3);
  EXPECT_EQ(deliveries.size(), 3u) << "no write, no snapshot";
  EXPECT_TRUE(registration.IsActive());
}

TEST_F(FakeCloudDatabaseTest, AMissingDocumentIsDeliveredAsNotExistingAndADeleteToo) {
  ListenRecording();
  h.Step();
  ASSERT_TRUE(store.Set(kNotificationsPath, json{{"a", 1}}).Ok());
  // The delete comes before the step, yet the snapshot of the Set must still say that the document
  // exists. That holds only if the state is captured at the write, not looked up at delivery.
  ASSERT_TRUE(store.Delete(kNotificationsPath).Ok());
  h.Step();
  ASSERT_EQ(deliveries.size(), 3u);
  EXPECT_FALSE(deliveries[0].exists);
  EXPECT_TRUE(deliveries[1].exists);
  EXPECT_FALSE(deliveries[2].exists);
}

TEST_F(FakeCloudDatabaseTest, AWriteFromTheBackendsThreadIsHandedToTheMainThread) {
  ListenRecording();
  h.Step();
  // Joined before any check, so the write has surely happened and `deliveries` is not read while
  // the thread runs. The count staying at 1 until the next step shows that the writing thread did
  // not run the callback itself.
  std::thread backend([this] { ASSERT_TRUE(store.Set(kNotificationsPath, json{{"m_MatchId", "m-1"}}).Ok()); });
  backend.join();
  EXPECT_EQ(deliveries.size(), 1u);
  h.Step();
  ASSERT_EQ(deliveries.size(), 2u);
  EXPECT_EQ(deliveries[1].data["m_MatchId"], "m-1");
  EXPECT_FALSE(deliveries[1].onWorker);
  EXPECT_EQ(test_support::ThreadErrors(h.GetJournal()), 0u);
}

TEST_F(FakeCloudDatabaseTest, ASnapshotCallbackMayTouchObjects) {
  engine::Engine& e = h.GetEngine();
  // Creating an object from the callback must both work and leave no thread error in the journal.
  db.Listen(DocumentRef::FromPath(kNotificationsPath),
            [&](const DocumentSnapshot&) { e.CreateObject("listener made me"); });
  h.Step();
  EXPECT_NE(e.FindByName("listener made me"), nullptr);
  EXPECT_EQ(test_support::ThreadErrors(h.GetJournal()), 0u);
}

TEST_F(FakeCloudDatabaseTest, StoppingEndsDeliveryAlsoOfASnapshotAlreadyOnItsWay) {
  ListenerRegistration registration = ListenRecording();
  ListenerRegistration copy = registration;
  h.Step();
  ASSERT_TRUE(store.Set(kNotificationsPath, json{{"a", 1}}).Ok());
  // The write above has already queued a snapshot, and no frame has run since. Stopping through
  // the copy must drop it, so only the initial delivery is ever counted.
  db.StopListening(copy);
  h.Step();
  EXPECT_EQ(deliveries.size(), 1u);
  EXPECT_FALSE(registration.IsActive()) << "copies share the registration";
  EXPECT_EQ(store.WatchCount(), 0u);
  // Neither stopping again through the other copy nor stopping a default-made registration may add
  // a journal entry, so the count below stays at 1.
  db.StopListening(registration);
  ListenerRegistration none;
  db.StopListening(none);
  EXPECT_EQ(h.GetJournal().Count("cloud.db", "StopListening"), 1u) << "a second stop is harmless";
}

TEST_F(FakeCloudDatabaseTest, AWriteMadeInsideACallbackIsDeliveredNextFrameInListenerOrder) {
  ASSERT_TRUE(store.Set(kNotificationsPath, json{{"n", 0}}).Ok());
  std::vector<std::string> order;
  db.Listen(DocumentRef::FromPath(kNotificationsPath), [&](const DocumentSnapshot& s) {
    order.push_back("first " + std::to_string(s.Data().value("n", -1)));
    // Writes only when it sees 0; without that condition each delivery would cause another write.
    // The second listener still gets 0 in this frame, and both get 1 in the next. A missing field
    // would show up as -1.
    if (s.Data().value("n", -1) == 0) (void)store.Set(kNotificationsPath, json{{"n", 1}});
  });
  db.Listen(DocumentRef::FromPath(kNotificationsPath),
            [&](const DocumentSnapshot& s) { order.push_back("second " + std::to_string(s.Data().value("n", -1))); });
  h.Step();
  EXPECT_EQ(order, (std::vector<std::string>{"first 0", "second 0"}));
  h.Step();
  EXPECT_EQ(order, (std::vector<std::string>{"first 0", "second 0", "first 1", "second 1"}));
}

TEST_F(FakeCloudDatabaseTest, TheDatabaseGoneDeliversNothingMore) {
  auto other = std::make_unique<FakeCloudDatabase>(h.GetEngine(), store);
  int seen = 0;
  ListenerRegistration registration =
      other->Listen(DocumentRef::FromPath(kNotificationsPath), [&](const DocumentSnapshot&) { ++seen; });
  // Destroyed before any frame has run, so even the initial snapshot is still waiting and must be
  // dropped. The registration outlives its database and must still answer IsActive.
  other.reset();
  ASSERT_TRUE(store.Set(kNotificationsPath, json{{"a", 1}}).Ok());
  h.Step(2);
  EXPECT_EQ(seen, 0);
  EXPECT_FALSE(registration.IsActive());
  EXPECT_EQ(store.WatchCount(), 0u);
}

TEST_F(FakeCloudDatabaseTest, ListenOnAnInvalidReferenceIsRefusedClearly) {
  // The refusal shows in three places: the registration tests false, one error is journalled, and
  // the store gets no watch that nobody could remove.
  ListenerRegistration registration =
      db.Listen(Collection("prod_notifications").Document("../server_data"), [](const DocumentSnapshot&) {});
  EXPECT_FALSE(registration);
  EXPECT_EQ(h.GetJournal().AtLeast(engine::Level::Error).size(), 1u);
  EXPECT_EQ(store.WatchCount(), 0u);
}

TEST_F(FakeCloudDatabaseTest, AOneTimeGetCompletesOnTheWorkerWithTheStateThen) {
  ASSERT_TRUE(store.Set("prod_server_data/--server_config--", json{{"m_Version", "1"}}).Ok());
  auto result = db.Get(Collection("prod_server_data").Document("--server_config--"));
  bool onWorker = false;
  result.Then([&](const auto&) { onWorker = engine::WorkerContext::Active(); });
  // Written after Get was called but before it completes. Reading "2" below proves that the
  // document is read at completion, not at the call.
  ASSERT_TRUE(store.Merge("prod_server_data/--server_config--", json{{"m_Version", "2"}}).Ok());
  EXPECT_TRUE(result.IsPending());
  h.Step();
  ASSERT_TRUE(result.Succeeded());
  EXPECT_TRUE(onWorker);
  const DocumentSnapshot* snapshot = result.Value();
  ASSERT_NE(snapshot, nullptr);
  EXPECT_EQ(snapshot->Data()["m_Version"], "2");
  EXPECT_EQ(snapshot->Id(), "--server_config--");
}

TEST_F(FakeCloudDatabaseTest, AOneTimeGetCanBeScriptedAndRefusesAnInvalidReference) {
  // Once covers a single call, so the first Get takes the scripted failure and the second fails on
  // its own bad path. With a delay of 3, the first is still pending after two frames and fails on
  // the third.
  db.Script().Once(CloudDatabaseCall::Get, ScriptedOutcome::Failure({"Failed to get document", "unavailable"}, 3));
  auto failing = db.Get(DocumentRef::FromPath(kNotificationsPath));
  auto invalid = db.Get(DocumentRef::FromPath("no-document"));
  h.Step(2);
  EXPECT_TRUE(failing.IsPending());
  EXPECT_TRUE(invalid.Failed());
  h.Step();
  EXPECT_EQ(failing.Errors(), (std::vector<std::string>{"Failed to get document", "unavailable"}));
}

TEST_F(FakeCloudDatabaseTest, PersistenceIsRecordedAndCallsAreJournalled) {
  EXPECT_TRUE(db.PersistenceEnabled());
  db.SetPersistenceEnabled(false);
  EXPECT_FALSE(db.PersistenceEnabled());
  ListenRecording();
  (void)db.Get(DocumentRef::FromPath(kNotificationsPath));
  h.Step();
  const engine::Journal& journal = h.GetJournal();
  EXPECT_EQ(journal.Count("cloud.db", "SetPersistenceEnabled"), 1u);
  EXPECT_EQ(journal.Count("cloud.db", "Listen"), 1u);
  EXPECT_EQ(journal.Count("cloud.db", "Get"), 1u);
  // The one Snapshot entry belongs to the listener's first delivery; the Get in the same frame
  // must not add another.
  ASSERT_EQ(journal.Count("cloud.db", "Snapshot"), 1u);
  EXPECT_EQ(journal.Find("cloud.db", "Snapshot")[0].Field("path"), kNotificationsPath);
}

}  // namespace
}  // namespace platform

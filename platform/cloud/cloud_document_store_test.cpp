#include "platform/cloud/cloud_document_store.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <thread>
#include <vector>

namespace platform {
namespace {

using nlohmann::json;

constexpr const char* kPath = "prod_notifications/uid-1";

TEST(CloudDocumentStore, SetReplacesMergeAndUpdateMergeNestedFieldsDeleteRemoves) {
  CloudDocumentStore store;
  EXPECT_FALSE(store.Get(kPath).Exists());
  ASSERT_TRUE(store.Set(kPath, json{{"m_QueueId", 1}, {"inner", {{"a", 1}, {"b", 2}}}}).Ok());
  ASSERT_TRUE(store.Merge(kPath, json{{"inner", {{"b", 3}}}, {"m_MatchId", "m1"}}).Ok());
  EXPECT_EQ(store.Get(kPath).Data(), (json{{"m_QueueId", 1}, {"inner", {{"a", 1}, {"b", 3}}}, {"m_MatchId", "m1"}}));
  ASSERT_TRUE(store.Update(kPath, json{{"m_QueueId", 0}}).Ok());
  EXPECT_EQ(store.Get(kPath).Data()["m_QueueId"], 0);
  ASSERT_TRUE(store.Set(kPath, json{{"only", true}}).Ok());
  EXPECT_EQ(store.Get(kPath).Data(), (json{{"only", true}}));
  ASSERT_TRUE(store.Delete(kPath).Ok());
  DocumentSnapshot gone = store.Get(kPath);
  EXPECT_FALSE(gone.Exists());
  EXPECT_EQ(gone.Id(), "uid-1");
  EXPECT_TRUE(gone.Data().is_object() && gone.Data().empty());
}

TEST(CloudDocumentStore, RefusesBadPathsBadDataAndUpdatesOfMissingDocuments) {
  CloudDocumentStore store;
  EXPECT_EQ(store.Set("prod_notifications", json::object()).GetError().kind, ErrorKind::kInvalidArgument);
  EXPECT_FALSE(store.Set("a/../b/c", json::object()).Ok());
  EXPECT_FALSE(store.Set(kPath, json::array({1, 2})).Ok());
  EXPECT_FALSE(store.Merge(kPath, json(5)).Ok());
  EXPECT_FALSE(store.Update(kPath, json{{"a", 1}}).Ok());
  EXPECT_FALSE(store.Get(kPath).Exists()) << "a refused update creates nothing";
  EXPECT_TRUE(store.Delete(kPath).Ok()) << "deleting a missing document is no error";
}

TEST(CloudDocumentStore, AWatcherSeesTheCurrentStateAtOnceThenEachAppliedWrite) {
  CloudDocumentStore store;
  ASSERT_TRUE(store.Set(kPath, json{{"n", 0}}).Ok());
  std::vector<json> seen;
  auto id = store.Watch(DocumentRef::FromPath(kPath),
                        [&](const DocumentSnapshot& s) { seen.push_back(s.Exists() ? s.Data() : json(nullptr)); });
  ASSERT_NE(id, 0u);
  ASSERT_TRUE(store.Set("prod_notifications/other", json{{"n", 9}}).Ok());
  ASSERT_TRUE(store.Merge(kPath, json{{"n", 1}}).Ok());
  ASSERT_TRUE(store.Set(kPath, json{{"n", 1}}).Ok());
  ASSERT_TRUE(store.Delete(kPath).Ok());
  ASSERT_TRUE(store.Delete(kPath).Ok());
  ASSERT_FALSE(store.Update(kPath, json{{"n", 2}}).Ok());
  EXPECT_EQ(seen, (std::vector<json>{json{{"n", 0}}, json{{"n", 1}}, json{{"n", 1}}, json(nullptr)}))
      << "an identical write still counts; a delete of nothing and a refused write do not";
  store.Unwatch(id);
  ASSERT_TRUE(store.Set(kPath, json{{"n", 3}}).Ok());
  EXPECT_EQ(seen.size(), 4u);
  EXPECT_EQ(store.WatchCount(), 0u);
  EXPECT_EQ(store.Watch(DocumentRef::FromPath("bad"), [](const DocumentSnapshot&) {}), 0u);
}

// The local backend writes from its own threads: every write is seen
// once, and the last one seen is what the store holds.
TEST(CloudDocumentStore, WritesFromManyThreadsReachAWatcherInWriteOrder) {
  CloudDocumentStore store;
  std::vector<int> seen;
  store.Watch(DocumentRef::FromPath(kPath), [&](const DocumentSnapshot& s) {
    if (s.Exists()) seen.push_back(s.Data()["n"].get<int>());
  });
  std::vector<std::thread> writers;
  for (int t = 0; t < 4; ++t) {
    writers.emplace_back([&store] {
      for (int i = 0; i < 50; ++i) (void)store.Merge(kPath, json{{"n", i}});
    });
  }
  for (auto& w : writers) w.join();
  ASSERT_EQ(seen.size(), 200u);
  EXPECT_EQ(seen.back(), store.Get(kPath).Data()["n"].get<int>()) << "the last snapshot seen is the stored state";
}

}  // namespace
}  // namespace platform

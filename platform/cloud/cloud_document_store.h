// The cloud database's documents, in memory. One store serves a whole
// process: the client's database stand-in reads and watches it, tests and
// the local backend write it (Set, Merge, Update, Delete), also from
// the backend's own thread. Thread-safe. Watchers are told of every applied
// write of their document, in write order, on the writer's thread and under
// the store's lock: they must only hand the snapshot on (the client posts it
// to the main thread) and never call back into the store.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "platform/cloud/document_snapshot.h"
#include "platform/result.h"

namespace platform {

class CloudDocumentStore {
 public:
  using WatchId = std::uint64_t;
  using Watcher = std::function<void(const DocumentSnapshot&)>;

  CloudDocumentStore();
  ~CloudDocumentStore();
  CloudDocumentStore(const CloudDocumentStore&) = delete;
  CloudDocumentStore& operator=(const CloudDocumentStore&) = delete;

  // Writes by document path ("prod_notifications/<uid>"). Each fails with
  // kInvalidArgument for a path that is not a valid document path or data
  // that is not a JSON object or nests deeper than engine::kJsonMaxDepth,
  // and then changes nothing.
  // Replaces the document (creating it).
  Result<void> Set(std::string_view path, const nlohmann::json& data);
  // Merges fields into the document (creating it); nested objects merge
  // field by field, other values replace.
  Result<void> Merge(std::string_view path, const nlohmann::json& fields);
  // As Merge, but fails (kInvalidArgument) when the document does not exist.
  Result<void> Update(std::string_view path, const nlohmann::json& fields);
  // Deleting a missing document is no change and tells no watcher.
  Result<void> Delete(std::string_view path);

  DocumentSnapshot Get(const DocumentRef& document) const;
  DocumentSnapshot Get(std::string_view path) const { return Get(DocumentRef::FromPath(path)); }

  // The watcher is called at once with the current state (under the lock,
  // so no write slips in between), then once per applied write. An invalid
  // reference gets no watch (0).
  WatchId Watch(const DocumentRef& document, Watcher watcher);
  void Unwatch(WatchId id);
  std::size_t WatchCount() const;

 private:
  struct WatchEntry {
    std::string path;
    Watcher watcher;
  };

  Result<void> Apply(std::string_view path, const nlohmann::json* fields, bool merge, bool mustExist);
  void Notify(const std::string& path, const DocumentSnapshot& snapshot);

  mutable std::mutex mutex_;
  std::map<std::string, std::shared_ptr<const nlohmann::json>, std::less<>> documents_;
  std::map<WatchId, WatchEntry> watches_;
  WatchId nextWatch_ = 1;
};

}  // namespace platform

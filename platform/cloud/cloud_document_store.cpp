#include "platform/cloud/cloud_document_store.h"

#include <nlohmann/json.hpp>

#include "engine/core/json_depth.h"

namespace platform {

namespace {

void MergeInto(nlohmann::json& target, const nlohmann::json& fields) {
  for (auto it = fields.begin(); it != fields.end(); ++it) {
    auto existing = target.find(it.key());
    if (it->is_object() && existing != target.end() && existing->is_object()) {
      MergeInto(*existing, *it);
    } else {
      target[it.key()] = *it;
    }
  }
}

Error Invalid(std::string message) { return Error{ErrorKind::kInvalidArgument, std::move(message)}; }

}  // namespace

CloudDocumentStore::CloudDocumentStore() = default;
CloudDocumentStore::~CloudDocumentStore() = default;

Result<void> CloudDocumentStore::Set(std::string_view path, const nlohmann::json& data) {
  return Apply(path, &data, false, false);
}

Result<void> CloudDocumentStore::Merge(std::string_view path, const nlohmann::json& fields) {
  return Apply(path, &fields, true, false);
}

Result<void> CloudDocumentStore::Update(std::string_view path, const nlohmann::json& fields) {
  return Apply(path, &fields, true, true);
}

Result<void> CloudDocumentStore::Delete(std::string_view path) { return Apply(path, nullptr, false, false); }

Result<void> CloudDocumentStore::Apply(std::string_view path, const nlohmann::json* fields, bool merge,
                                       bool mustExist) {
  const DocumentRef document = DocumentRef::FromPath(path);
  if (!document.IsValid()) return Invalid("not a valid document path");
  if (fields != nullptr && !fields->is_object()) return Invalid("document data must be a JSON object");
  // As the real database, which limits nesting: a deeper document could
  // not even be copied into the store safely.
  if (fields != nullptr && !engine::JsonWithinDepth(*fields)) {
    return Invalid("document data " + engine::JsonTextFaultText(engine::JsonTextFault::TooDeep));
  }

  std::lock_guard lock(mutex_);
  auto it = documents_.find(document.Path());
  std::shared_ptr<const nlohmann::json> next;
  if (fields == nullptr) {
    if (it == documents_.end()) return {};
    documents_.erase(it);
  } else {
    if (mustExist && it == documents_.end()) return Invalid("no document to update");
    if (merge && it != documents_.end()) {
      auto merged = std::make_shared<nlohmann::json>(*it->second);
      MergeInto(*merged, *fields);
      next = std::move(merged);
    } else {
      next = std::make_shared<const nlohmann::json>(*fields);
    }
    documents_[document.Path()] = next;
  }
  Notify(document.Path(), DocumentSnapshot(document, next));
  return {};
}

void CloudDocumentStore::Notify(const std::string& path, const DocumentSnapshot& snapshot) {
  for (auto& [id, watch] : watches_) {
    if (watch.path == path) watch.watcher(snapshot);
  }
}

DocumentSnapshot CloudDocumentStore::Get(const DocumentRef& document) const {
  if (!document.IsValid()) return DocumentSnapshot(document, nullptr);
  std::lock_guard lock(mutex_);
  auto it = documents_.find(document.Path());
  return DocumentSnapshot(document, it == documents_.end() ? nullptr : it->second);
}

CloudDocumentStore::WatchId CloudDocumentStore::Watch(const DocumentRef& document, Watcher watcher) {
  if (!document.IsValid() || !watcher) return 0;
  std::lock_guard lock(mutex_);
  auto it = documents_.find(document.Path());
  watcher(DocumentSnapshot(document, it == documents_.end() ? nullptr : it->second));
  const WatchId id = nextWatch_++;
  watches_.emplace(id, WatchEntry{document.Path(), std::move(watcher)});
  return id;
}

void CloudDocumentStore::Unwatch(WatchId id) {
  std::lock_guard lock(mutex_);
  watches_.erase(id);
}

std::size_t CloudDocumentStore::WatchCount() const {
  std::lock_guard lock(mutex_);
  return watches_.size();
}

}  // namespace platform

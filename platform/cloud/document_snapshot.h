// One state of a document as a listener or a one-time read sees it: whether
// it exists, its id and reference, metadata, and its fields as a JSON object
// (records convert from it by field names).
#pragma once

#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "platform/cloud/document_path.h"

namespace platform {

struct SnapshotMetadata {
  bool hasPendingWrites = false;
  bool isFromCache = false;
};

class DocumentSnapshot {
 public:
  DocumentSnapshot() = default;
  // `data` null: the document does not exist.
  DocumentSnapshot(DocumentRef reference, std::shared_ptr<const nlohmann::json> data, SnapshotMetadata metadata = {})
      : reference_(std::move(reference)), data_(std::move(data)), metadata_(metadata) {}

  bool Exists() const { return data_ != nullptr; }
  std::string Id() const { return reference_.Id(); }
  const DocumentRef& Reference() const { return reference_; }
  const SnapshotMetadata& Metadata() const { return metadata_; }
  // The fields; an empty object when the document does not exist.
  const nlohmann::json& Data() const;

 private:
  DocumentRef reference_;
  std::shared_ptr<const nlohmann::json> data_;
  SnapshotMetadata metadata_;
};

}  // namespace platform

// Cloud documents (the server configuration, the notification document)
// convert into records through the same backend reader as REST replies. A
// snapshot of a document that does not exist is no record.
#pragma once

#include <string>

#include "model/json/backend_json.h"
#include "platform/cloud/document_snapshot.h"

namespace Model::Json {

// The snapshot's fields as JSON text.
std::string SnapshotText(const platform::DocumentSnapshot& snapshot);

template <class T>
ReadResult<T> ReadSnapshot(const platform::DocumentSnapshot& snapshot) {
  if (!snapshot.Exists()) return {};
  return Read<T>(SnapshotText(snapshot));
}

}  // namespace Model::Json

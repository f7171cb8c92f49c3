#include "platform/cloud/document_snapshot.h"

#include <nlohmann/json.hpp>

namespace platform {

const nlohmann::json& DocumentSnapshot::Data() const {
  static const nlohmann::json kEmpty = nlohmann::json::object();
  return data_ != nullptr ? *data_ : kEmpty;
}

}  // namespace platform

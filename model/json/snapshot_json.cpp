#include "model/json/snapshot_json.h"

#include <nlohmann/json.hpp>

namespace Model::Json {

std::string SnapshotText(const platform::DocumentSnapshot& snapshot) {
  // Text that is not UTF-8 is replaced, as the JSON writer does.
  return snapshot.Data().dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace Model::Json

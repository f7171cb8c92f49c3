/*
 * Supplies one shared null so Get can always return a reference.
 */
#include "model/json/untyped_json.h"

namespace Model {

const Raid::Json::Value& UntypedJson::Get() const {
  static const Raid::Json::Value kNull;
  return value_ ? *value_ : kNull;
}

}  // namespace Model

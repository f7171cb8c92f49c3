// A JSON value held as it came, for members whose shape depends on another
// member (the error detail of a backend reply). It is written back exactly
// and can be read as a model once the caller knows which one.
#pragma once

#include <memory>

#include "model/json/backend_json.h"
#include "sim/json/json_fields.h"
#include "sim/json/json_value.h"

namespace Model {

class UntypedJson {
 public:
  UntypedJson() = default;
  explicit UntypedJson(Raid::Json::Value value) : value_(std::make_shared<const Raid::Json::Value>(std::move(value))) {}

  bool IsNull() const { return !value_ || value_->IsNull(); }
  // Null when nothing was held.
  const Raid::Json::Value& Get() const;

  // Writes the value back to text and reads that text as T, the way every
  // detail is read; an error value when it does not fit.
  template <class T>
  Json::ReadResult<T> ReadAs() const {
    return Json::Read<T>(Raid::Json::Serialize(*this));
  }

  friend void FromJson(const Raid::Json::Value& json, UntypedJson& out) { out = UntypedJson(json); }
  friend void ToJson(Raid::Json::Writer& writer, const UntypedJson& in) { writer.Document(in.Get()); }

 private:
  std::shared_ptr<const Raid::Json::Value> value_;
};

}  // namespace Model

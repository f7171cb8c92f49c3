#include "sim/json/json_value.h"

#include <utility>

namespace Raid::Json {

Value Value::MakeBoolean(bool value) {
  Value v;
  v.type_ = Type::Boolean;
  v.boolean_ = value;
  return v;
}

Value Value::MakeNumber(std::string text) {
  Value v;
  v.type_ = Type::Number;
  v.text_ = std::move(text);
  return v;
}

Value Value::MakeString(std::string text) {
  Value v;
  v.type_ = Type::String;
  v.text_ = std::move(text);
  return v;
}

Value Value::MakeArray() {
  Value v;
  v.type_ = Type::Array;
  return v;
}

Value Value::MakeObject() {
  Value v;
  v.type_ = Type::Object;
  return v;
}

const Value* Value::Find(std::string_view key) const {
  for (auto it = members_.rbegin(); it != members_.rend(); ++it) {
    if (it->key == key) return &it->value;
  }
  return nullptr;
}

void Value::PushItem(Value item) { items_.push_back(std::move(item)); }

void Value::AddMember(std::string key, Value value) { members_.push_back(Member{std::move(key), std::move(value)}); }

std::string_view DescribeType(Value::Type type) {
  switch (type) {
    case Value::Type::Null:
      return "null";
    case Value::Type::Boolean:
      return "a boolean";
    case Value::Type::Number:
      return "a number";
    case Value::Type::String:
      return "a string";
    case Value::Type::Array:
      return "an array";
    case Value::Type::Object:
      return "an object";
  }
  return "an unknown value";
}

}  // namespace Raid::Json

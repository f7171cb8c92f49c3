// A light JSON document model that keeps every number as the text it was
// written with, so decimals and floats are read from their digits and never
// pass through double. Objects keep their members in document order.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Raid::Json {

struct Member;

class Value {
 public:
  enum class Type { Null, Boolean, Number, String, Array, Object };

  Value() = default;
  static Value MakeBoolean(bool value);
  // `text` must be a JSON number's text; the parser guarantees it.
  static Value MakeNumber(std::string text);
  static Value MakeString(std::string text);
  static Value MakeArray();
  static Value MakeObject();

  Type GetType() const { return type_; }
  bool IsNull() const { return type_ == Type::Null; }

  bool AsBoolean() const { return boolean_; }
  // The number's text for Number, the characters for String.
  const std::string& Text() const { return text_; }
  const std::vector<Value>& Items() const { return items_; }
  const std::vector<Member>& Members() const { return members_; }

  // The last member with this key (a repeated key overrides the earlier
  // ones, as the runtime's reader does), or nullptr.
  const Value* Find(std::string_view key) const;

  void PushItem(Value item);
  void AddMember(std::string key, Value value);

 private:
  Type type_ = Type::Null;
  bool boolean_ = false;
  std::string text_;
  std::vector<Value> items_;
  std::vector<Member> members_;
};

struct Member {
  std::string key;
  Value value;
};

// Name of a type for error messages ("an object", "a number", ...).
std::string_view DescribeType(Value::Type type);

}  // namespace Raid::Json

// Writes compact JSON text. Numbers are written from their exact text:
// decimals as Decimal::ToString, floats as their shortest round-trip form.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Raid {
class Decimal;
}

namespace Raid::Json {

class Value;

class Writer {
 public:
  // Room for a small document and a few levels of nesting up front: most
  // documents written are a round's few hundred bytes, which then take one
  // allocation instead of one per doubling.
  Writer() {
    out_.reserve(kInitialCapacity);
    hasValue_.reserve(64);
  }

  void BeginObject();
  void EndObject();
  void BeginArray();
  void EndArray();
  // The next value is this member of the open object.
  void Key(std::string_view name);

  void Null();
  void Boolean(bool value);
  void Integer(int64_t value);
  void Unsigned(uint64_t value);
  // Throws JsonError for NaN and infinities, which JSON cannot hold.
  void Float(float value);
  void Number(const Decimal& value);
  // Invalid UTF-8 is replaced, never passed through.
  void String(std::string_view text);
  // A parsed document as it was read: numbers keep their text.
  void Document(const Value& value);

  const std::string& Text() const { return out_; }
  std::string Take() { return std::move(out_); }

 private:
  static constexpr std::size_t kInitialCapacity = 256;

  void BeforeValue();
  void Raw(std::string_view text);

  std::string out_;
  // One entry per open container: whether it already holds a value.
  std::vector<bool> hasValue_;
  bool afterKey_ = false;
};

}  // namespace Raid::Json

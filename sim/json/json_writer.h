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
  // Room for a small document up front: most documents written are a
  // round's few hundred bytes, which then take one allocation instead of one
  // per doubling.
  Writer() { out_.reserve(kInitialCapacity); }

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
  // Open containers up to this depth keep their flag in a word of bits.
  static constexpr std::size_t kInlineDepth = 64;

  void BeforeValue();
  void Raw(std::string_view text);
  void Open();
  void Close();

  std::string out_;
  // Whether each open container already holds a value: bit i for the
  // container at depth i, the innermost flag the highest set depth; the
  // containers deeper than kInlineDepth in deeperHasValue_.
  uint64_t hasValue_ = 0;
  std::size_t depth_ = 0;
  std::vector<bool> deeperHasValue_;
  bool afterKey_ = false;
};

}  // namespace Raid::Json

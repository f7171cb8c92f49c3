// A byte array as backend documents carry one: base64 text in JSON.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sim/json/json_declare.h"

namespace Model {

class ByteArray {
 public:
  ByteArray() = default;
  explicit ByteArray(std::vector<uint8_t> bytes) : bytes_(std::move(bytes)) {}

  const std::vector<uint8_t>& Bytes() const { return bytes_; }
  std::string ToBase64() const;
  // Nothing for text that is not padded base64.
  static std::optional<ByteArray> FromBase64(std::string_view text);

  friend bool operator==(const ByteArray&, const ByteArray&) = default;

 private:
  std::vector<uint8_t> bytes_;
};

RAID_JSON_DECLARE(ByteArray)

}  // namespace Model

/*
 * Converts byte arrays to and from padded base64 and hooks that text form into the JSON reader and
 * writer. ToJson writes what ToBase64 returns; FromJson accepts a string only and turns a refusal
 * from FromBase64 into a JsonError.
 */
#include "model/json/byte_array.h"

#include "sim/json/json_fields.h"

namespace Model {
namespace {

// A character's position is its 6-bit value, used in both directions.
constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int SextetOf(char c) {
  const std::size_t at = kAlphabet.find(c);
  return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

}  // namespace

std::string ByteArray::ToBase64() const {
  std::string out;
  out.reserve((bytes_.size() + 2) / 3 * 4);
  for (std::size_t i = 0; i < bytes_.size(); i += 3) {
    const std::size_t left = bytes_.size() - i;
    // A lone byte 0x4D gives block 0x4D0000, hence sextets 19 and 16 and the text "TQ==".
    const uint32_t block = (uint32_t{bytes_[i]} << 16) | (left > 1 ? uint32_t{bytes_[i + 1]} << 8 : 0u) |
                           (left > 2 ? uint32_t{bytes_[i + 2]} : 0u);
    out += kAlphabet[(block >> 18) & 63u];
    out += kAlphabet[(block >> 12) & 63u];
    out += left > 1 ? kAlphabet[(block >> 6) & 63u] : '=';
    out += left > 2 ? kAlphabet[block & 63u] : '=';
  }
  return out;
}

std::optional<ByteArray> ByteArray::FromBase64(std::string_view text) {
  // Empty text passes and yields an empty array.
  if (text.size() % 4 != 0) return std::nullopt;
  std::vector<uint8_t> bytes;
  bytes.reserve(text.size() / 4 * 3);
  for (std::size_t i = 0; i < text.size(); i += 4) {
    const bool last = i + 4 == text.size();
    // Padding counts only in the last group; an equals sign elsewhere reaches SextetOf, which
    // gives -1.
    const int padding = last ? (text[i + 3] == '=' ? 1 : 0) + (text[i + 2] == '=' ? 1 : 0) : 0;
    // Refuses "AB=C", where the single equals sign is third rather than last.
    if (padding == 1 && text[i + 2] == '=') return std::nullopt;
    uint32_t block = 0;
    for (std::size_t j = 0; j < 4; ++j) {
      const int sextet = j >= 4 - static_cast<std::size_t>(padding) ? 0 : SextetOf(text[i + j]);
      if (sextet < 0) return std::nullopt;
      block = (block << 6) | static_cast<uint32_t>(sextet);
    }
    // "TQ==" has padding 2 and yields one byte; "TWE=" has padding 1 and yields two.
    bytes.push_back(static_cast<uint8_t>(block >> 16));
    if (padding < 2) bytes.push_back(static_cast<uint8_t>(block >> 8));
    if (padding < 1) bytes.push_back(static_cast<uint8_t>(block));
  }
  return ByteArray(std::move(bytes));
}

void FromJson(const Raid::Json::Value& json, ByteArray& out) {
  if (json.GetType() != Raid::Json::Value::Type::String) Raid::Json::ThrowWrongType("base64 text", json);
  const std::optional<ByteArray> bytes = ByteArray::FromBase64(json.Text());
  if (!bytes) throw Raid::Json::JsonError("the text is not base64");
  out = *bytes;
}

void ToJson(Raid::Json::Writer& writer, const ByteArray& in) { writer.String(in.ToBase64()); }

}  // namespace Model

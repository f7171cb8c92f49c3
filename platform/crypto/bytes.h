// Byte buffers of the crypto services: plain byte vectors, a view of a text's
// bytes, and SecretBytes, which wipes itself so derived keys do not linger in
// freed memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

// The bytes of a text as they are (UTF-8 text gives its UTF-8 bytes), without
// copying, so a key or password held as text is not duplicated.
ByteView AsBytes(std::string_view text);

// The bytes read back as text, unchanged.
std::string AsText(ByteView bytes);

// Overwrites a buffer in a way the optimiser cannot drop.
void Wipe(std::span<std::uint8_t> bytes);

// Key material: a fixed-size byte buffer wiped on destruction and before it
// is overwritten. Copies are separate buffers, each wiped on its own.
class SecretBytes {
 public:
  SecretBytes() = default;
  explicit SecretBytes(std::size_t size);
  explicit SecretBytes(ByteView bytes);
  SecretBytes(const SecretBytes& other);
  SecretBytes(SecretBytes&& other) noexcept;
  SecretBytes& operator=(const SecretBytes& other);
  SecretBytes& operator=(SecretBytes&& other) noexcept;
  ~SecretBytes();

  std::uint8_t* data() { return bytes_.data(); }
  const std::uint8_t* data() const { return bytes_.data(); }
  std::size_t size() const { return bytes_.size(); }
  bool empty() const { return bytes_.empty(); }
  ByteView View() const { return bytes_; }
  operator ByteView() const { return bytes_; }  // NOLINT: lets a key be passed where bytes are asked

 private:
  std::vector<std::uint8_t> bytes_;
};

}  // namespace platform

#include "fight/scene/float_text.h"

#include <array>
#include <charconv>

namespace fight {

std::string ShortFloatText(float value) {
  std::array<char, 32> buffer{};
  const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  return error == std::errc() ? std::string(buffer.data(), end) : std::string("?");
}

}  // namespace fight

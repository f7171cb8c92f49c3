// Size checks shared by the AES modes, so every mode words its argument
// errors alike.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "platform/crypto/bytes.h"
#include "platform/result.h"

namespace platform::aes_checks {

// kInvalidArgument when `bytes` is not exactly `expected` bytes long.
std::optional<Error> ExpectSize(std::string_view what, ByteView bytes, std::size_t expected);

}  // namespace platform::aes_checks

// The country list of the sign-up form: every country the backend knows, as
// its two-letter code and English name (plain ASCII), in the order of
// Raid::SharedConstants::COUNTRY.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "sim/records/shared_constants.h"

namespace GameUtils {

struct CountryEntry {
  Raid::SharedConstants::COUNTRY id;
  std::string_view code;
  std::string_view name;
};

inline constexpr std::size_t kCountryCount = 252;

extern const std::array<CountryEntry, kCountryCount> Countries;

// The name of the first country with that code; "" when none has it.
std::string_view CountryNameOfCode(std::string_view code);

}  // namespace GameUtils

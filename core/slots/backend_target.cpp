/*
 * Translates backend targets to names and back by scanning one shared table, which keeps both
 * directions in agreement. A new target needs a row there besides its enumerator.
 */
#include "core/slots/backend_target.h"

#include <array>
#include <utility>

namespace {

constexpr std::array<std::pair<BackendTarget, std::string_view>, 4> kNames = {{
    {BackendTarget::DEV, "DEV"},
    {BackendTarget::STAGE, "STAGE"},
    {BackendTarget::DEMO, "DEMO"},
    {BackendTarget::PROD, "PROD"},
}};

}  // namespace

std::string_view BackendTargetName(BackendTarget target) {
  for (const auto& [value, name] : kNames) {
    if (value == target) return name;
  }
  // Reached by a number cast to the enum, such as 7.
  return {};
}

std::optional<BackendTarget> BackendTargetFromName(std::string_view name) {
  for (const auto& [value, text] : kNames) {
    if (text == name) return value;
  }
  return std::nullopt;
}

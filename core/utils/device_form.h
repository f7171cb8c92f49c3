// The device's screen size class: phones and tablets get different layouts.
#pragma once

#include <cstdint>

namespace GameUtils {

enum class DeviceFormFactor : std::int32_t { TABLET = 0, MOBILE = 1, UNDEFINED = 2 };

// sqrt((width / dpi)^2 + (height / dpi)^2) of the current engine's screen;
// 0 without an engine or a dpi.
float GetScreenDiagonalInches();
// TABLET above 6.5 inches when the long side over the short one (whole
// division) is below 2; otherwise MOBILE.
DeviceFormFactor GetDeviceFormFactor();

}  // namespace GameUtils

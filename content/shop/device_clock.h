// The device's UTC clock in Unix milliseconds, for the construction
// defaults that the backend's records take from it.
#pragma once

#include <cstdint>

namespace Model {

int64_t DeviceUtcNowMs();

}  // namespace Model

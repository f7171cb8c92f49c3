/*
 * Reads the system clock and cuts its time since the Unix epoch down to whole milliseconds.
 */
#include "content/shop/device_clock.h"

#include <chrono>

namespace Model {

int64_t DeviceUtcNowMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

}  // namespace Model

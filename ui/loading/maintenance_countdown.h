// `MaintenanceCountdown`: what the persistent interface keeps of the
// maintenance banner: made from its template under the common canvas on the
// first start, told to re-read the announced time on later starts, and
// destroyed when the announcement is withdrawn or the maintenance began.
#pragma once

#include <cstdint>

#include "engine/core/tracked.h"

namespace engine {
class Engine;
class Object;
}  // namespace engine

namespace ui {

class MaintenanceCountdown {
 public:
  engine::Ref<engine::Object> m_MaintenanceTemplate;
  engine::Ref<engine::Object> m_CanvasCommon;

  void StartMaintenanceCountdown(engine::Engine& engine);
  void CloseMaintenanceCountdown(engine::Engine& engine);
  // A new server configuration: a time still ahead starts (or moves) the
  // countdown; none, or one already past, closes the banner.
  void OnAnnouncedTime(engine::Engine& engine, std::int64_t maintenanceTimeMs);

  engine::Object* Banner() const;

 private:
  engine::Ref<engine::Object> banner_;
};

}  // namespace ui

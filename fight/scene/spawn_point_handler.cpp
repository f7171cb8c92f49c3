/*
 * Stores the placed character's index and side and hides the marker, if bound.
 */
#include "fight/scene/spawn_point_handler.h"

#include "engine/core/object.h"

namespace fight {

void SpawnPointHandler::Setup(int index, bool ally) {
  index_ = index;
  ally_ = ally;
  if (engine::Object* visuals = m_Visuals.Get()) visuals->SetActive(false);
}

}  // namespace fight

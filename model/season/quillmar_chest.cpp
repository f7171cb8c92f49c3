/*
 * Counts the whole trophy intervals above the start and appends that many upgrade ids after the
 * chest's own id.
 */
#include "model/season/quillmar_chest.h"

#include "core/log/game_log.h"

namespace Model {

std::vector<std::string> GetQuillmarChestIds(const QuillmarChestResponse& chest, int32_t maxTrophies) {
  std::vector<std::string> ids;
  ids.push_back(chest.id.value_or(""));
  if (chest.intervalELO <= 0) return ids;
  // Widened to 64 bits so that a negative start cannot overflow the subtraction; a partial
  // interval is cut off.
  const int64_t upgrades = (static_cast<int64_t>(maxTrophies) - chest.startELO) / chest.intervalELO;
  if (upgrades <= 0) return ids;
  // Checked only once an upgrade is due, and it also keeps the modulo below from dividing by zero.
  if (!chest.chestUpgrades || chest.chestUpgrades->empty()) {
    GameUtils::GameLog::LogError("The Quillmar chest lists no chest upgrades.");
    return ids;
  }
  const std::vector<std::string>& list = *chest.chestUpgrades;
  for (int64_t i = 0; i < upgrades; ++i) ids.push_back(list[static_cast<std::size_t>(i) % list.size()]);
  return ids;
}

}  // namespace Model

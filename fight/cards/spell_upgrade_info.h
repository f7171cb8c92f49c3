// `SpellUpgradeInfo`: the list shown right after a skill upgrade: one line
// per keyword value that changed, then one per keyword that is new, or,
// when the skill gains a condition, the condition text instead of the new
// lines. The lines appear one after another over two seconds in all, each
// entering with its animation. The line slots are the children of
// `m_UpgradesInfoContainers` from the second on.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "content/describe/upgrade_info_entry.h"
#include "engine/core/component.h"
#include "engine/core/task.h"
#include "engine/core/tracked.h"

namespace engine {
class Label;
class Object;
}  // namespace engine

namespace fight {

class UpgradeInfoHandler;

class SpellUpgradeInfo : public engine::Component {
 public:
  // The seconds over which every line has appeared.
  static constexpr float kSpawnSeconds = 2.0f;

  SpellUpgradeInfo() = default;
  SpellUpgradeInfo(const SpellUpgradeInfo&) = default;

  // Child 0 is no line; children 1, 2, ... are the slots.
  engine::Ref<engine::Object> m_UpgradesInfoContainers;
  engine::Ref<engine::Label> m_ConditionText;

  void Setup(const std::vector<UpgradeInfoEntry>& upgraded, const std::vector<UpgradeInfoEntry>& added,
             const std::optional<std::string>& conditionText);
  void HideAllInfoHandlers();
  void SetInfoToShow(const std::vector<UpgradeInfoEntry>& upgraded, const std::vector<UpgradeInfoEntry>& added,
                     bool hasCondition);

 private:
  engine::Task SpawnInfoHandlers(std::vector<UpgradeInfoEntry> upgraded, std::vector<UpgradeInfoEntry> added,
                                 bool hasCondition, float spawnDelay);
  // The slot of a line; null (logged once per set-up) past the last slot.
  engine::Object* Slot(std::size_t index);
  UpgradeInfoHandler* LineAt(std::size_t index);

  bool reportedMissingSlots_ = false;
  engine::TaskHandle spawning_;
};

}  // namespace fight

// `SpellProgressionHandler`: the progress widget under a skill card of the
// skill book and the hero details. Unlocked, it shows the copies held
// against the copies the next level needs on a filled bar, the upgrade
// arrow once they suffice, and animates the arrow and lights the bar's
// effect once the upgrade can also be paid; without a next level, the
// surplus count. Locked, it says how the skill unlocks. Its holders pass
// level and copies; it asks the player's data only whether the upgrade can
// be paid. Each call writes what its case touches; the rest keeps earlier
// values (the bar's fill and tint survive the surplus state).
#pragma once

#include <optional>
#include <vector>

#include "content/defs/skill_instance.h"
#include "engine/core/component.h"
#include "engine/core/tracked.h"

class SkillDef;

namespace Model {
class PlayerData;
}

namespace engine {
class Image;
class Label;
class Object;
}  // namespace engine

namespace fight {

class SpellProgressionHandler : public engine::Component {
 public:
  // The last level that has a next level on the bar.
  static constexpr int kLastLevelWithNext = 9;

  SpellProgressionHandler() = default;
  SpellProgressionHandler(const SpellProgressionHandler&) = default;

  engine::Ref<engine::Label> m_TextUnlocking;
  engine::Ref<engine::Label> m_TextProgress;
  engine::Ref<engine::Object> m_ContainerProgressBar;
  engine::Ref<engine::Image> m_ImageProgressBar;
  engine::Ref<engine::Image> m_ImageProgressBarFx;
  // Parts of the bar that exist only while there is a next level.
  std::vector<engine::Ref<engine::Object>> m_ProgressBarVisuals;
  // May be absent; its object's animation component plays while enabled.
  engine::Ref<engine::Image> m_UpgradeArrow;

  const SkillDef* m_SkillDef = nullptr;
  std::optional<SkillInstance> m_SkillInstance;

  // `holdings`: the player's skill holdings have an entry for the skill
  // (the copy-based texts of a locked skill). `needed` is -1 without a
  // next level.
  void Setup(const SkillDef& skill, const SkillInstance* instance, bool unlocked, bool holdings, int level, int copies,
             int needed);
  // The player's soft currency pays the next upgrade of the stored skill.
  bool RequiredRunestonesToUpgrade(Model::PlayerData& player) const;

 private:
  void ShowNextLevel(int copies, int needed);
  void ShowSurplus(int copies);
  void ShowLocked(const SkillDef& skill, bool holdings, int copies);
  void ShowArrow(bool shown, bool animated);
};

}  // namespace fight

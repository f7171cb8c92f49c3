// `SpellNextLevelDescriptionHandler`: the skill details popup's panel that
// shows an owned skill's description as it will read some levels ahead,
// with the level badge of that level and the upgrade button's text. It
// never looks past level 10: a request beyond changes nothing. Its two
// button calls go to the skill details popup.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/tracked.h"
#include "sim/records/character_stats.h"

class SkillInstance;

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace fight {

class SkillVisualsLevel;

class SpellNextLevelDescriptionHandler : public engine::Component {
 public:
  static constexpr int kHighestLevel = 10;

  SpellNextLevelDescriptionHandler();
  SpellNextLevelDescriptionHandler(const SpellNextLevelDescriptionHandler&) = default;

  engine::Ref<engine::Label> m_TextNextLevelDescription;
  engine::Ref<SkillVisualsLevel> m_NextLevel;
  engine::Ref<engine::Button> m_UpgradeButton;
  engine::Ref<engine::Label> m_UpgradeButtonText;

  void Setup(const SkillInstance& owned, int levelsAhead, const Raid::CharacterStats& baseStats,
             const Raid::CharacterStats& statChanges);
  void SetUpgradeButtonText(const std::string& text);
  // Bound to the upgrade and the max-upgrade buttons.
  void OnUpgradeButtonClicked();
  void OnMaxUpgradeButtonClicked();
};

}  // namespace fight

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
#include "ui/kit/refs.h"
#include "ui/kit/services.h"

class SkillInstance;

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace ui {
class PopupsManager;
}

namespace fight {

class SkillVisualsLevel;

// The handles its layout binds, in one value: a copy (a template's
// instance) copies every one of them.
struct SpellNextLevelDescriptionRefs : ui::kit::Refs<SpellNextLevelDescriptionRefs> {
  engine::Ref<engine::Label> m_TextNextLevelDescription;
  engine::Ref<SkillVisualsLevel> m_NextLevel;
  engine::Ref<engine::Button> m_UpgradeButton;
  engine::Ref<engine::Label> m_UpgradeButtonText;
};

// What the panel uses of the rest of the game, handed in by its template's
// registration.
struct SpellNextLevelDescriptionServices : ui::kit::Services<SpellNextLevelDescriptionServices> {
  // The popups: the skill details whose upgrade the buttons make.
  ui::kit::Source<ui::PopupsManager> m_Popups;
};

class SpellNextLevelDescriptionHandler : public engine::Component,
                                         public SpellNextLevelDescriptionRefs,
                                         public SpellNextLevelDescriptionServices {
 public:
  static constexpr int kHighestLevel = 10;

  explicit SpellNextLevelDescriptionHandler(const SpellNextLevelDescriptionServices& services = {});
  SpellNextLevelDescriptionHandler(const SpellNextLevelDescriptionHandler&) = default;

  void Setup(const SkillInstance& owned, int levelsAhead, const Raid::CharacterStats& baseStats,
             const Raid::CharacterStats& statChanges);
  void SetUpgradeButtonText(const std::string& text);
  // Bound to the upgrade and the max-upgrade buttons.
  void OnUpgradeButtonClicked();
  void OnMaxUpgradeButtonClicked();
};

}  // namespace fight

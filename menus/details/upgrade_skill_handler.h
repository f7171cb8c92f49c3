// `UpgradeSkillHandler`: the upgrade panel of the skill details popup. For
// the shown card it draws the copies owned against the copies the next
// level needs, writes the next level's soft price on the popup's upgrade
// button, lights the upgrade-possible marks, and answers what an upgrade
// of one level or of every affordable level would take. After an upgrade
// it drains the spent copies on a bar of its own.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "content/defs/skill_instance.h"
#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/task.h"
#include "engine/core/tracked.h"
#include "ui/kit/refs.h"

class SkillDef;
namespace fight {
class SpellNextLevelDescriptionHandler;
}  // namespace fight

namespace engine {
class Button;
class Image;
class Label;
class Object;
}  // namespace engine

namespace Model {
class PlayerData;
}

namespace ui {
class ImageProgressBarHandler;
}

namespace menus {

// The handles of `UpgradeSkillHandler` its layout binds, in one value the
// compiler copies.
struct UpgradeSkillRefs : ui::kit::Refs<UpgradeSkillRefs> {
  engine::Ref<engine::Image> m_ImageProgressBar;
  engine::Ref<engine::Object> m_ContainerProgression;
  engine::Ref<engine::Object> m_UpgradeableBarFX;
  engine::Ref<engine::Label> m_TextUnlocking;
  engine::Ref<engine::Label> m_TextProgressBar;
  engine::Ref<engine::Image> m_UpgradeArrow;
  std::vector<engine::Ref<engine::Object>> m_ProgressBarVisuals;
  engine::Ref<ui::ImageProgressBarHandler> m_ProgressBarHandler;
  // The popup's next-level panel, whose upgrade button the price is written on.
  engine::Ref<fight::SpellNextLevelDescriptionHandler> m_NextLevelDescription;
  // The popup's tutorial pieces the upgrade step of the chest-room tutorial shows.
  engine::Ref<engine::Object> m_ContainerTutorial;
  engine::Ref<engine::Label> m_TextTutorial;
};

class UpgradeSkillHandler : public engine::Component, public UpgradeSkillRefs {
 public:
  // What a max upgrade reaches and what it costs in all.
  struct MaxUpgradeCost {
    std::int32_t m_SoftCost = 0;
    std::int32_t m_Copies = 0;
    std::int32_t m_Level = 0;
  };

  static constexpr engine::Color32 kCopiesShortColour{0, 255, 255, 255};
  static constexpr engine::Color32 kCopiesEnoughColour{218, 255, 74, 255};
  // Levels above this one have no copies step.
  static constexpr int kLastLevelWithStep = 9;
  static constexpr float kDrainSeconds = 2.0f;

  // ---- set by the layout ----
  engine::Ref<engine::Object> m_PanelDescription;
  engine::Ref<engine::Object> m_ContainerHand;

  void Setup(const SkillInstance& card, bool owned);
  // A card the player cannot own yet: why, in place of the bar.
  void SetupLocked(const SkillDef& skill);
  bool CanUpgrade(int level) const;
  bool RequiredCopiesToUpgrade(const Model::PlayerData& player, int level) const;
  bool RequiredRunestonesToUpgrade(const Model::PlayerData& player) const;
  MaxUpgradeCost GetCostToMaxUpgrade() const;
  int MaxUpgradeLevel() const;
  bool CanMaxUpgrade() const;
  // The copies of every level step from `from` to `to`, both included.
  int GetCopiesBetweenLevels(int from, int to) const;
  // The spent copies as a full bar; the first frame of the drain.
  void SetUpgradeBar(int from, int to);
  engine::Task UpdateUpgradeBar(int initial, int final);
  void ShowTutorialMessage(bool show);

  const std::optional<SkillInstance>& Card() const { return m_SkillInstance; }
  bool IsOwned() const { return m_IsOwned; }

 private:
  engine::Button* UpgradeButton() const;
  void SetUpgradeButtonText(const std::string& text);
  void SetBarColour(engine::Color32 colour);

  std::optional<SkillInstance> m_SkillInstance;
  const SkillDef* m_SkillDef = nullptr;
  bool m_IsOwned = false;
};

}  // namespace menus

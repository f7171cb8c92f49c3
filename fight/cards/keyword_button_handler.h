// `KeywordButtonHandler`: the keyword icon beside a skill, power or status
// description. It carries one keyword's explanation (or a finished text, or
// the pool of random status effects a skill can apply, each with its amount
// for the caster) and shows it in a box above or below itself: on desktop
// while the pointer is over it, on phones from a tap to the next tap.
#pragma once

#include <string>
#include <vector>

#include "content/describe/keyword_button.h"
#include "engine/core/component.h"
#include "engine/core/tracked.h"
#include "engine/input/pointer_event.h"
#include "sim/records/status_effect_data.h"
#include "ui/kit/refs.h"
#include "ui/kit/services.h"

namespace engine {
class Image;
class Label;
class Object;
}  // namespace engine

namespace ui {
class PopupsManager;
}

namespace fight {

// What the button uses of the rest of the game, handed in by its layout's
// caller.
struct KeywordButtonServices : ui::kit::Services<KeywordButtonServices> {
  // The popups: the skill details whose tutorial highlight a tap ends.
  ui::kit::Source<ui::PopupsManager> m_Popups;
};

// The handles its layout binds, in one value: a copy (a template's
// instance) copies every one of them.
struct KeywordButtonRefs : ui::kit::Refs<KeywordButtonRefs> {
  // ---- set by the template ----
  engine::Ref<engine::Image> m_KeywordIcon;
  engine::Ref<engine::Object> m_ContainerDescriptionTop;
  engine::Ref<engine::Label> m_TextDescriptionTop;
  engine::Ref<engine::Object> m_ContainerDescriptionBottom;
  engine::Ref<engine::Label> m_TextDescriptionBottom;
};

class KeywordButtonHandler : public engine::Component,
                             public KeywordButton,
                             public engine::PointerEnterHandler,
                             public engine::PointerExitHandler,
                             public engine::PointerClickHandler,
                             public KeywordButtonRefs,
                             public KeywordButtonServices {
 public:
  static constexpr float kDefaultMobileScale = 1.2f;
  // From this many entries a pool lists two a line.
  static constexpr std::size_t kTwoALine = 6;

  explicit KeywordButtonHandler(const KeywordButtonServices& services = {}) : KeywordButtonServices(services) {}
  KeywordButtonHandler(const KeywordButtonHandler&) = default;

  bool m_CameraSpace = false;

  bool m_IsHovered = false;
  bool m_IsShown = false;
  float m_MobileScale = kDefaultMobileScale;

  void Setup(const KeywordConfigurationClass& configuration, float scale) override;
  void Setup(const std::string& text, float scale) override;
  void SetupListOfRandomStatus(const KeywordConfigurationClass& configuration, const Raid::Skill& skill,
                               const Raid::CharacterStats& casterStats, const Raid::CharacterStats& targetStats,
                               float scale) override;
  void SetActive(bool active) override;

  void OnPointerEnter(engine::PointerEvent& event) override;
  void OnPointerExit(engine::PointerEvent& event) override;
  void OnPointerClick(engine::PointerEvent& event) override;
  void OnUpdate() override;
  void OnDisabled() override;

  void ShowDescription(bool show);
  bool IsInLowerHalf() const;
  void SetDescriptionText(const std::string& text);

  // The list of a pool: one entry a line, or two a line from six entries;
  // an entry with an amount carries its amount tag.
  static std::string PoolListText(const std::vector<Raid::StatusEffectData>& pool, bool conditionPool);

 private:
  void SetIcon(const KeywordConfigurationClass& configuration);
  void SetPoolDescription(const KeywordConfigurationClass& configuration, const std::string& list,
                          const Raid::Skill& skill, const Raid::CharacterStats& casterStats,
                          const Raid::CharacterStats& targetStats);
};

}  // namespace fight

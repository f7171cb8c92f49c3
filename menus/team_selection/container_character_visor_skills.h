// `ContainerCharacterVisorSkills`: the skill pictures of a hero beside its
// pedestal, one per deck place, and the button that edits them.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "content/defs/skill_instance.h"
#include "engine/core/component.h"
#include "engine/core/tracked.h"
#include "ui/kit/refs.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace menus {

// The handles of `ContainerCharacterVisorSkills` its layout binds, in one value the
// compiler copies.
struct ContainerCharacterVisorSkillsRefs : ui::kit::Refs<ContainerCharacterVisorSkillsRefs> {
  engine::Ref<engine::Button> m_EditSkillsButton;
  std::vector<engine::Ref<engine::Image>> m_SkillsImages;
};

class ContainerCharacterVisorSkills : public engine::Component, public ContainerCharacterVisorSkillsRefs {
 public:
  // Each picture with a skill at its place shows that skill's square
  // picture; the others keep theirs.
  void SetSkills(const std::vector<SkillInstance>& skills);
  void ToggleEditButton(bool shown);
};

// The handles of `ContainerCharacterVisorButtons` its layout binds, in one value the
// compiler copies.
struct ContainerCharacterVisorButtonsRefs : ui::kit::Refs<ContainerCharacterVisorButtonsRefs> {
  engine::Ref<engine::Button> m_LeftButton;
  engine::Ref<engine::Button> m_ConfirmButton;
  engine::Ref<engine::Button> m_RightButton;

  // The first visor has no left button and the last no right one.
  static constexpr std::array kOptional{std::string_view("m_LeftButton"), std::string_view("m_RightButton")};
};

// `ContainerCharacterVisorButtons`: where a visor's left, confirm and right
// buttons are, for whoever lays the visor out.
class ContainerCharacterVisorButtons : public engine::Component, public ContainerCharacterVisorButtonsRefs {};

}  // namespace menus

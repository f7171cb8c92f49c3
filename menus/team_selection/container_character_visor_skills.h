// `ContainerCharacterVisorSkills`: the skill pictures of a hero beside its
// pedestal, one per deck place, and the button that edits them.
#pragma once

#include <vector>

#include "content/defs/skill_instance.h"
#include "engine/core/component.h"
#include "engine/core/tracked.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace menus {

class ContainerCharacterVisorSkills : public engine::Component {
 public:
  engine::Ref<engine::Button> m_EditSkillsButton;
  std::vector<engine::Ref<engine::Image>> m_SkillsImages;

  // Each picture with a skill at its place shows that skill's square
  // picture; the others keep theirs.
  void SetSkills(const std::vector<SkillInstance>& skills);
  void ToggleEditButton(bool shown);
};

// `ContainerCharacterVisorButtons`: where a visor's left, confirm and right
// buttons are, for whoever lays the visor out.
class ContainerCharacterVisorButtons : public engine::Component {
 public:
  engine::Ref<engine::Button> m_LeftButton;
  engine::Ref<engine::Button> m_ConfirmButton;
  engine::Ref<engine::Button> m_RightButton;
};

}  // namespace menus

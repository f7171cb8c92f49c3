// `CharacterSelectionSkillHandler`: one skill icon of a hero selection
// visor: the skill's square picture with a rune mark when the card carries
// a rune, or the blank icon of an empty deck place.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/tracked.h"
#include "engine/ui/image.h"

class SkillDef;

namespace fight {

class CharacterSelectionSkillHandler : public engine::Component {
 public:
  CharacterSelectionSkillHandler() = default;
  CharacterSelectionSkillHandler(const CharacterSelectionSkillHandler&) = default;

  engine::Ref<engine::Image> m_Image;
  engine::Ref<engine::Object> m_Runed;
  // The blank icon's address.
  std::string m_Sprite;

  void Setup(const SkillDef* skill, bool runed);
  void SetupBlank();
  // The picture shown: the skill's, or the blank one.
  const std::string& ShownPicture() const { return shown_; }

 private:
  void Show(const std::string& address, bool runed);

  std::string shown_;
};

}  // namespace fight

// `TabSkillHandler`: one skill slot of a character block in the summary
// tab: the skill's square picture in its element's colour, its level for
// heroes, greyed while the skill lies in the discard pile; pressing it opens
// the skill details for its owner. An empty slot shows nothing.
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/tracked.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

class SkillDef;

namespace Raid {
class Skill;
}

namespace fight {

class CharacterHandler;

class TabSkillHandler : public engine::Component {
 public:
  // Registers "ShowSkillDetails", the slot button's call.
  TabSkillHandler();
  TabSkillHandler(const TabSkillHandler&) = default;

  engine::Ref<engine::Image> m_Sprite;
  engine::Ref<engine::Image> m_Border;
  engine::Ref<engine::Label> m_Level;
  std::shared_ptr<const Raid::Skill> m_Skill;
  // None marks an empty slot.
  const SkillDef* m_SkillDef = nullptr;
  engine::Ref<CharacterHandler> m_OwnerCharacter;

  void SetUp(const std::shared_ptr<const Raid::Skill>& skill, CharacterHandler* owner);
  void Discover(const std::shared_ptr<const Raid::Skill>& skill, CharacterHandler* owner) { SetUp(skill, owner); }
  void Reset();
  void SetDiscardStatus(bool discarded);
  void ShowSkillDetails();
};

}  // namespace fight

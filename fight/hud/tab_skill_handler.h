// `TabSkillHandler`: one skill slot of a character block in the summary
// tab: the skill's square picture in its element's colour, its level for
// heroes, greyed while the skill lies in the discard pile; pressing it opens
// the skill details for its owner. An empty slot shows nothing.
#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "core/slots/slot.h"
#include "engine/core/component.h"
#include "engine/core/tracked.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "ui/kit/refs.h"
#include "ui/kit/services.h"

class SkillDef;

namespace ui {
class PopupsManager;
}

namespace Raid {
class Skill;
}

namespace fight {

class CharacterHandler;
class HudScreenLinks;
class PredictionLinks;
class TutorialRulesLinks;

// The handles its layout binds, in one value: a copy (a template's
// instance) copies every one of them.
struct TabSkillRefs : ui::kit::Refs<TabSkillRefs> {
  engine::Ref<engine::Image> m_Sprite;
  engine::Ref<engine::Image> m_Border;
  engine::Ref<engine::Label> m_Level;
  engine::Ref<CharacterHandler> m_OwnerCharacter;

  // The character whose card it shows, given by `Setup`.
  static constexpr std::array kOptional{std::string_view("m_OwnerCharacter")};
};

// What the slot uses of the rest of the game, handed in by the summary
// tab's layout.
struct TabSkillServices : ui::kit::Services<TabSkillServices> {
  // The popups manager: the skill details.
  ui::kit::Source<ui::PopupsManager> m_Popups;
  // The fight screen while it lives: the summary tab it lowers under the
  // details.
  Slot<HudScreenLinks>* m_HudScreen = nullptr;
};

class TabSkillHandler : public engine::Component, public TabSkillRefs, public TabSkillServices {
 public:
  // Registers "ShowSkillDetails", the slot button's call.
  explicit TabSkillHandler(const TabSkillServices& services = {});
  TabSkillHandler(const TabSkillHandler&) = default;

  std::shared_ptr<const Raid::Skill> m_Skill;
  // None marks an empty slot.
  const SkillDef* m_SkillDef = nullptr;

  void SetUp(const std::shared_ptr<const Raid::Skill>& skill, CharacterHandler* owner);
  void Discover(const std::shared_ptr<const Raid::Skill>& skill, CharacterHandler* owner) { SetUp(skill, owner); }
  void Reset();
  void SetDiscardStatus(bool discarded);
  void ShowSkillDetails();
};

}  // namespace fight

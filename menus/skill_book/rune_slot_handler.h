// `RuneSlotHandler`: one rune a skill can carry, as a small widget: the
// skill's round picture, the rune's icon in the rune's colour and a chance
// in percent. Activating it opens the skill's details as a read-only
// preview of the card with that rune, leaving the player's own card as it
// is.
#pragma once

#include <array>
#include <string_view>

#include "content/defs/skill_instance.h"
#include "engine/core/component.h"
#include "engine/core/tracked.h"
#include "ui/kit/refs.h"
#include "ui/kit/services.h"

class RuneDef;
class SkillDef;

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace ui {
class PopupsManager;
}

namespace menus {

class PerksVisorHandler;

// What the template sets, in one value: the slot's copy (a template's
// instance) copies every one of them.
struct RuneSlotRefs : ui::kit::Refs<RuneSlotRefs> {
  engine::Ref<engine::Image> m_ImageArt;
  engine::Ref<engine::Image> m_ImageRune;
  engine::Ref<engine::Label> m_TextChance;
  // The visor the slot stands beside; the slot itself never uses it.
  engine::Ref<PerksVisorHandler> m_PerksVisor;
  static constexpr std::array kOptional{std::string_view("m_PerksVisor")};
};

// What a rune slot uses of the rest of the game, handed in by the skill
// book's layout.
struct RuneSlotServices : ui::kit::Services<RuneSlotServices> {
  // The skill details a click opens.
  ui::PopupsManager* m_Popups = nullptr;
};

class RuneSlotHandler : public engine::Component, public RuneSlotRefs, public RuneSlotServices {
 public:
  explicit RuneSlotHandler(const RuneSlotServices& services = {});

  const SkillDef* m_SkillDef = nullptr;
  const RuneDef* m_RuneDef = nullptr;

  void Setup(const SkillDef& skill, const RuneDef& rune, int chance);
  // The details of the skill with the rune, as a preview; nothing before
  // a set-up.
  void OpenSpellDetails();
  // The player's card of the skill (else a card at its rarity's first
  // level) carrying the slot's rune; a copy, the player's data unchanged.
  SkillInstance GetRunedSkillInstance() const;
};

}  // namespace menus

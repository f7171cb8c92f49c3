// The entries of the fight's combat log: a round separator, a played skill
// (or triggered passive) and a custom event. A skill or custom entry puts
// its card on the log's one card display: on desktop while the pointer
// rests on it, on phones when it is tapped (the card then stays until
// another tap replaces it or the log's holder is disabled). A click on a
// skill entry on desktop opens the skill details.
#pragma once

#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/tracked.h"
#include "engine/input/pointer_event.h"
#include "engine/render/particle.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "fight/hud/card_played_handler.h"
#include "ui/kit/refs.h"
#include "ui/kit/services.h"

namespace Raid {
class Skill;
class SimulatorStateSnapshot;
}  // namespace Raid

namespace ui {
class PopupsManager;
}

namespace fight {

class CombatLogLinks;
class HandPlayLinks;
class HudScreenLinks;

// What the entries use of the fight around them, handed in with the log's
// own services (`CombatLogServices::m_Entries`).
struct CombatLogEntryServices : ui::kit::Services<CombatLogEntryServices> {
  // The hand's play: while a skill is aimed or dragged no card comes up.
  Slot<HandPlayLinks>* m_HandPlay = nullptr;
  // The fight screen's face to its HUDs: the log and its card display.
  Slot<HudScreenLinks>* m_HudScreen = nullptr;
  // The popups manager, which shows a skill's details.
  ui::kit::Source<ui::PopupsManager> m_Popups;
};

// An entry that shows its card when hovered on desktop.
class CombatLogBase : public engine::Component,
                      public engine::PointerEnterHandler,
                      public engine::PointerExitHandler,
                      public CombatLogEntryServices {
 public:
  explicit CombatLogBase(const CombatLogEntryServices& services = {}) : CombatLogEntryServices(services) {}
  CombatLogBase(const CombatLogBase&) = default;

  // The entry has put its card up by hovering.
  bool m_IsHovered = false;

  void OnPointerEnter(engine::PointerEvent& event) override;
  void OnPointerExit(engine::PointerEvent& event) override;
  void OnDisabled() override;
  void OnDestroyed() override;

 protected:
  // Fills the card display; an entry kind without its own logs an error.
  virtual void OnCombatLogHover();
  // The log the entry belongs to: the fight screen's; null outside a fight.
  CombatLogLinks* Log() const;
  CardPlayedHandler* CardDisplay() const;
  void ShowCardDisplay(bool show) const;

 private:
  void CloseHoveredCard();
};

class RoundLogHandler : public engine::Component {
 public:
  RoundLogHandler() = default;
  RoundLogHandler(const RoundLogHandler&) = default;

  engine::Ref<engine::Label> m_RoundText;

  // The round term, a blank and the round as given.
  void Setup(int round);
};

// The handles its layout binds, in one value: a copy (a template's
// instance) copies every one of them.
struct SkillLogEntryRefs : ui::kit::Refs<SkillLogEntryRefs> {
  engine::Ref<engine::ParticleSystem> m_VFX;
  engine::Ref<engine::Image> m_ImageSkill;
  engine::Ref<engine::Image> m_ImageFrame;
  engine::Ref<engine::Image> m_ImageCancelled;
};

class SkillLogEntryHandler : public CombatLogBase, public engine::PointerClickHandler, public SkillLogEntryRefs {
 public:
  explicit SkillLogEntryHandler(const CombatLogEntryServices& services = {}) : CombatLogBase(services) {}
  SkillLogEntryHandler(const SkillLogEntryHandler&) = default;

  std::shared_ptr<const Raid::Skill> m_Skill;
  std::shared_ptr<const Raid::SimulatorStateSnapshot> m_Snapshot;

  // The snapshot names the caster; entries hold it as the playback gave it.
  void SetSkill(const std::shared_ptr<const Raid::Skill>& skill,
                const std::shared_ptr<const Raid::SimulatorStateSnapshot>& snapshot);
  void OnPointerClick(engine::PointerEvent& event) override;

 protected:
  void OnCombatLogHover() override;

 private:
  void ShowSkillCard();
};

class CustomLogHandler : public CombatLogBase, public engine::PointerClickHandler {
 public:
  using CustomLogDictionary = CardPlayedHandler::CustomCardDictionary;

  explicit CustomLogHandler(const CombatLogEntryServices& services = {}) : CombatLogBase(services) {}
  CustomLogHandler(const CustomLogHandler&) = default;

  CustomLogDictionary m_CustomLogSprites;
  engine::Ref<engine::Image> m_ImageFrame;
  engine::Ref<engine::Image> m_ImageLogEntry;
  CustomLogKind m_CustomCardType = CustomLogKind::BOMB;
  std::shared_ptr<const Raid::SimulatorStateSnapshot> m_Snapshot;

  void Setup(CustomLogKind kind, const std::shared_ptr<const Raid::SimulatorStateSnapshot>& snapshot);
  void OnPointerClick(engine::PointerEvent& event) override;

 protected:
  void OnCombatLogHover() override;

 private:
  void ShowCustomCard();
};

// Closes the log's card display when its object is disabled, whatever put
// the card up.
class SkillLogHolder : public engine::Component, public CombatLogEntryServices {
 public:
  explicit SkillLogHolder(const CombatLogEntryServices& services = {}) : CombatLogEntryServices(services) {}
  SkillLogHolder(const SkillLogHolder&) = default;

  void OnDisabled() override;
};

}  // namespace fight

// `CombatLogManager`: the fight's combat log. One header per round and,
// under it, one entry per played skill, triggered passive and special
// event, the newest eight rounds kept. At set-up it picks the phone log (a
// panel the log button opens) or the small desktop log that is always
// shown; it may mirror the newest entry on the screen's last-card display.
#pragma once

#include <memory>
#include <vector>

#include "core/slots/slot.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/tracked.h"
#include "engine/ui/button.h"
#include "fight/hud/card_played_handler.h"
#include "fight/hud/combat_log_entries.h"
#include "fight/hud/combat_log_links.h"
#include "sim/records/enums.h"
#include "ui/kit/refs.h"
#include "ui/kit/services.h"

class Settings;

namespace engine {
class Engine;
}

namespace Raid {
class Skill;
class SimulatorStateSnapshot;
}  // namespace Raid

namespace fight {

// What the log needs of the fight screen and controller around it.
class CombatLogScreen {
 public:
  virtual ~CombatLogScreen() = default;
  virtual Raid::SimulationType MatchType() const = 0;
  // The fight controller is showing the power offer.
  virtual bool IsPlayerChoosingPower() const = 0;
  virtual void ShowPowersUI(bool show) = 0;
  virtual void SetupLastCardPlayedSkill(const std::shared_ptr<const Raid::Skill>& skill,
                                        const Raid::SimulatorStateSnapshot& snapshot, bool flag, bool isPlayer) = 0;
  virtual void SetupLastCardPlayedCustom(CustomLogKind kind, const Raid::SimulatorStateSnapshot& snapshot) = 0;
  virtual void IncreaseLastCardPlayed() = 0;
};

// The handles its layout binds, in one value: a copy (a template's
// instance) copies every one of them.
struct CombatLogManagerRefs : ui::kit::Refs<CombatLogManagerRefs> {
  engine::Ref<engine::Button> m_LogButton;
  engine::Ref<engine::Object> m_ContainerCombatLog;
  engine::Ref<engine::Object> m_BackgroundDesktopLog;
  engine::Ref<engine::Object> m_ContainerSkillsLog;
  engine::Ref<engine::Object> m_ContainerCombatLogSmall;
  engine::Ref<engine::Object> m_ContainerSkillsLogSmall;
  engine::Ref<engine::Object> m_SkillEntryTemplate;
  engine::Ref<engine::Object> m_PassiveEntryTemplate;
  engine::Ref<engine::Object> m_RoundEntryTemplate;
  engine::Ref<engine::Object> m_CustomEntryTemplate;
  engine::Ref<CardPlayedHandler> m_CombatLogCardPlayed;
};

// What the log uses of the rest of the game, handed in where the fight
// screen builds it (`FindCombatLogServices`).
struct CombatLogServices : ui::kit::Services<CombatLogServices> {
  // The player's settings: the small desktop log.
  Slot<Settings>* m_Settings = nullptr;
  // What its entries use.
  CombatLogEntryServices m_Entries;
};

class CombatLogManager : public engine::Component,
                         public CombatLogManagerRefs,
                         public CombatLogLinks,
                         public CombatLogServices {
 public:
  static constexpr std::size_t kKeptRounds = 8;

  explicit CombatLogManager(const CombatLogServices& services = {}) : CombatLogServices(services) {}
  CombatLogManager(const CombatLogManager&) = default;

  Slot<CombatLogScreen> m_Screen;

  // Each round's entry objects, oldest round first.
  std::vector<std::vector<engine::Ref<engine::Object>>> m_RoundEntries;

  bool UseDesktopLog() const override { return m_UseDesktopLog; }
  CardPlayedHandler* CardPlayedDisplay() const override { return m_CombatLogCardPlayed.Get(); }

  void Setup();
  engine::Object* GetSkillsLogContainer() const;
  void AddRoundToLog(int round);
  void AddSkillToLog(const std::shared_ptr<const Raid::Skill>& skill, const Raid::SimulatorStateSnapshot& snapshot,
                     bool showAsLastPlayed);
  void AddCustomLogEntry(CustomLogKind kind, const Raid::SimulatorStateSnapshot& snapshot, bool showAsLastPlayed);
  void OnDesktopLogStartHover() override;
  void OnDesktopLogStopHover() override;

 private:
  // A copy of `entryTemplate` in the newest round; an entry before any
  // round header opens round 1 first.
  engine::Object* AddEntry(const engine::Ref<engine::Object>& entryTemplate);
  engine::Object* CreateEntry(const engine::Ref<engine::Object>& entryTemplate);
  void RevealSkillsLog();

  bool m_UseDesktopLog = false;
};

// The log's services as the engine holds them.
CombatLogServices FindCombatLogServices(engine::Engine& engine);

}  // namespace fight

/*
 * Fills the fight's combat log and keeps it to the newest rounds. Setup picks the phone or desktop
 * list, and that choice routes each later row, so it belongs before the first entry. A round
 * header opens a new group in `m_RoundEntries`; skill and custom entries are copied from a
 * template into the chosen list and recorded in the newest group. Additions are also written to
 * the journal, and an entry can be mirrored on the screen's last-card display.
 */
#include "fight/widgets/combat_log_manager.h"

#include "core/log/game_log.h"
#include "core/settings/settings.h"
#include "core/utils/manager_access.h"
#include "engine/core/engine.h"
#include "engine/core/journal.h"
#include "fight/hud/combat_log_journal.h"
#include "sim/combat/character.h"
#include "sim/combat/skill.h"
#include "sim/match/simulator_state_snapshot.h"
#include "ui/kit/controls.h"

namespace fight {

namespace {

bool SmallLogSetting(const Settings* settings) {
  if (settings == nullptr) return false;
  const std::optional<SettingValue> value = settings->GetSettings(SettingId::SMALL_COMBAT_LOG);
  // The type is checked before std::get, which would throw on a value that is not a bool. An unset
  // or differently typed setting counts as off.
  return value && std::holds_alternative<bool>(*value) && std::get<bool>(*value);
}

bool IsAnyTraining(Raid::SimulationType type) {
  return type == Raid::SimulationType::TRAINING || type == Raid::SimulationType::TRAINING_ARENA;
}

}  // namespace

void CombatLogManager::Setup() {
  // On mobile the setting is not even read: the phone log is used whatever it says.
  m_UseDesktopLog = !GameUtils::IsMobile() && SmallLogSetting(ui::kit::Seated(m_Settings));
  if (m_UseDesktopLog) {
    // The small log is the one always on screen: it needs no button.
    ui::kit::SetShown(m_LogButton, false);
    ui::kit::SetShown(m_ContainerCombatLogSmall, true);
    return;
  }
  const CombatLogScreen* screen = m_Screen.Get();
  const bool training = screen != nullptr && IsAnyTraining(screen->MatchType());
  // Training matches get no log button. With no screen attached the match counts as not training,
  // so the button shows.
  ui::kit::SetShown(m_LogButton, !training);
  ui::kit::SetShown(m_ContainerCombatLogSmall, false);
}

engine::Object* CombatLogManager::GetSkillsLogContainer() const {
  return m_UseDesktopLog ? m_ContainerSkillsLogSmall.Get() : m_ContainerSkillsLog.Get();
}

engine::Object* CombatLogManager::CreateEntry(const engine::Ref<engine::Object>& entryTemplate) {
  const engine::Object* original = entryTemplate.Get();
  engine::Object* container = GetSkillsLogContainer();
  if (original == nullptr || container == nullptr) {
    GameUtils::GameLog::LogError("CombatLogManager: an entry template or the log container is missing");
    return nullptr;
  }
  engine::Object& entry = engine::Instantiate(*original, container);
  // Switches the copy on whatever active state it took from the template.
  entry.SetActive(true);
  return &entry;
}

void CombatLogManager::RevealSkillsLog() {
  // Turns on only the phone list itself. Its parent panel keeps its own state, so adding a row
  // does not pop the log open.
  if (engine::Object* log = m_ContainerSkillsLog.Get(); log != nullptr && !log->ActiveSelf()) log->SetActive(true);
}

void CombatLogManager::AddRoundToLog(int round) {
  engine::Object* entry = CreateEntry(m_RoundEntryTemplate);
  // The group is added even when the header could not be made, so later entries still have a
  // newest round to join.
  m_RoundEntries.emplace_back();
  if (entry != nullptr) m_RoundEntries.back().emplace_back(entry);
  // With eight rounds kept, adding a ninth destroys the first round's header and entries and drops
  // its group. The newest group always survives.
  while (m_RoundEntries.size() > kKeptRounds) {
    for (const engine::Ref<engine::Object>& old : m_RoundEntries.front()) GetEngine().Destroy(old);
    m_RoundEntries.erase(m_RoundEntries.begin());
  }
  RevealSkillsLog();
  fight::JournalRoundEntry(GetEngine().GetJournal(), round);
  // The journal has the round by now, so a missing template loses only the visible header.
  if (entry == nullptr) return;
  if (RoundLogHandler* header = entry->Get<RoundLogHandler>()) header->Setup(round);
}

engine::Object* CombatLogManager::AddEntry(const engine::Ref<engine::Object>& entryTemplate) {
  // `back()` below needs at least one group; AddRoundToLog always leaves one behind.
  if (m_RoundEntries.empty()) {
    GetEngine().GetJournal().Warning("fight", "combat log: an entry before any round header opens round 1");
    AddRoundToLog(1);
  }
  engine::Object* entry = CreateEntry(entryTemplate);
  if (entry != nullptr) m_RoundEntries.back().emplace_back(entry);
  RevealSkillsLog();
  return entry;
}

void CombatLogManager::AddSkillToLog(const std::shared_ptr<const Raid::Skill>& skill,
                                     const Raid::SimulatorStateSnapshot& snapshot, bool showAsLastPlayed) {
  // A null skill counts as not passive and gets the ordinary skill template.
  const bool passive = skill != nullptr && skill->m_IsPassive;
  engine::Object* entry = AddEntry(passive ? m_PassiveEntryTemplate : m_SkillEntryTemplate);
  fight::JournalSkillEntry(GetEngine().GetJournal(), skill.get(), snapshot);
  if (entry != nullptr) {
    // The entry keeps its own copy: it reads the snapshot again whenever
    // its card is shown.
    if (SkillLogEntryHandler* handler = entry->Get<SkillLogEntryHandler>())
      handler->SetSkill(skill, std::make_shared<const Raid::SimulatorStateSnapshot>(snapshot));
  }
  // The last-card display does not depend on the row: it is updated even when no entry could be
  // created.
  if (!showAsLastPlayed) return;
  if (CombatLogScreen* screen = m_Screen.Get()) {
    const Raid::CharacterPtr& active = snapshot.GetActiveCharacter();
    // The final argument is true only if the snapshot has an active character and that character
    // is the player; with none it is false.
    screen->SetupLastCardPlayedSkill(skill, snapshot, true, active != nullptr && active->m_IsPlayer);
    screen->IncreaseLastCardPlayed();
  }
}

void CombatLogManager::AddCustomLogEntry(CustomLogKind kind, const Raid::SimulatorStateSnapshot& snapshot,
                                         bool showAsLastPlayed) {
  engine::Object* entry = AddEntry(m_CustomEntryTemplate);
  fight::JournalCustomEntry(GetEngine().GetJournal(), kind, snapshot);
  if (entry != nullptr) {
    if (CustomLogHandler* handler = entry->Get<CustomLogHandler>())
      handler->Setup(kind, std::make_shared<const Raid::SimulatorStateSnapshot>(snapshot));
  }
  if (!showAsLastPlayed) return;
  if (CombatLogScreen* screen = m_Screen.Get()) {
    screen->SetupLastCardPlayedCustom(kind, snapshot);
    screen->IncreaseLastCardPlayed();
  }
}

// Hides the power offer while the pointer is over the desktop log, and only if a choice is in
// progress.
void CombatLogManager::OnDesktopLogStartHover() {
  CombatLogScreen* screen = m_Screen.Get();
  if (screen != nullptr && screen->IsPlayerChoosingPower()) screen->ShowPowersUI(false);
}

void CombatLogManager::OnDesktopLogStopHover() {
  CombatLogScreen* screen = m_Screen.Get();
  // The choice is checked again here: if it ended during the hover, the offer is not brought back.
  if (screen != nullptr && screen->IsPlayerChoosingPower()) screen->ShowPowersUI(true);
}

}  // namespace fight

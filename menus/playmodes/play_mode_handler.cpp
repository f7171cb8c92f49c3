/*
 * Keeps at most one play mode selected among the picker's tiles and decides when the ranking and
 * event parts show. Selecting and enabling by mode go through SlotOf, so a tile that is not bound
 * is skipped. Being enabled clears the selection, then sets the rankings and the event part, both
 * of which wait for the tutorials to be over.
 */
#include "menus/playmodes/play_mode_handler.h"

#include "core/utils/manager_access.h"
#include "engine/core/object.h"
#include "engine/ui/label.h"
#include "menus/links/menus_shell_links.h"
#include "menus/playmodes/playmode_slot.h"
#include "model/player/account_flags.h"
#include "model/player/player_data.h"
#include "model/tournament/tournament.h"
#include "net/session/session_access.h"
#include "ui/kit/controls.h"

namespace menus {

namespace {

// A missing player counts as still in the tutorials, while a missing shell counts as no menus
// tutorial running.
bool PastTutorials(const MenusShellLinks* shell) {
  const Model::PlayerData* player = GameUtils::GetPlayerData();
  return player != nullptr && player->GetCurrentTutorialStep() == Model::TutorialStep::COMPLETED &&
         (shell == nullptr || !shell->IsTutorialRunning());
}

}  // namespace

PlaymodeSlot* PlayModeHandler::SlotOf(PlayMode mode) const {
  switch (mode) {
    case PlayMode::ARENA:
      return m_Arena.Get();
    case PlayMode::RAIDS:
      return m_Raids.Get();
    case PlayMode::TRAINING:
      return m_Training.Get();
    case PlayMode::FAKE_PVP:
      return m_LocalPVP.Get();
    case PlayMode::FRIENDLY_PVP:
      return m_FriendlyPVP.Get();
    case PlayMode::EVENT:
      return m_Event.Get();
    case PlayMode::NONE:
      break;
  }
  return nullptr;
}

void PlayModeHandler::OnEnabled() {
  // Rankings also need a signed-in user, which the event part does not ask for.
  const bool rankings = GameUtils::IsUserAuthenticated() && PastTutorials(ui::kit::Seated(m_Shell));
  m_SelectedPlayMode = PlayMode::NONE;
  for (const auto* slot : {&m_Arena, &m_Raids, &m_LocalPVP, &m_Training, &m_Event, &m_FriendlyPVP}) {
    if (PlaymodeSlot* s = slot->Get()) s->MakeSelected(false);
  }
  ui::kit::SetShown(m_RankingArena, rankings);
  ui::kit::SetShown(m_RankingRaid, rankings);
  SetupEventData();
}

void PlayModeHandler::SetupEventData() {
  const Model::Tournament* tournament = GameUtils::GetCurrentTournament();
  if (tournament == nullptr || !PastTutorials(ui::kit::Seated(m_Shell))) {
    ui::kit::SetShown(m_ContainerEventSlot, false);
    return;
  }
  ui::kit::SetShown(m_ContainerExtraInfo, true);
  if (PlaymodeSlot* slot = m_Event.Get()) slot->m_Interactable = true;
  // Information that is missing or has no name gives an empty label, so an earlier tournament's
  // name does not linger.
  if (engine::Label* name = m_EventName.Get())
    name->SetText(tournament->m_Information ? tournament->m_Information->m_Name.value_or("") : std::string());
  ui::kit::SetShown(m_EventDuration, true);
}

void PlayModeHandler::SelectPlayMode(PlayMode mode) {
  m_SelectedPlayMode = mode;
  for (PlayMode each : {PlayMode::ARENA, PlayMode::RAIDS, PlayMode::EVENT, PlayMode::FAKE_PVP, PlayMode::TRAINING,
                        PlayMode::FRIENDLY_PVP}) {
    // Each tile is told, not just the new one, so the previous choice loses its colour; NONE
    // matches no tile and deselects them all.
    if (PlaymodeSlot* slot = SlotOf(each)) slot->MakeSelected(each == mode);
  }
  MenusShellLinks* shell = ui::kit::Seated(m_Shell);
  // Choosing the arena is what moves the menus tutorial on; the call is made whether or not one is
  // running.
  if (mode == PlayMode::ARENA && shell != nullptr) shell->ProgressTutorial();
}

void PlayModeHandler::EnableSpecificMode(bool enabled, PlayMode mode) {
  // Decides only whether the tile answers clicks; its colour and selection stay as they are.
  if (PlaymodeSlot* slot = SlotOf(mode)) slot->m_Interactable = enabled;
}

void PlayModeHandler::EnableAllModes(bool enabled) {
  for (PlayMode each : {PlayMode::ARENA, PlayMode::RAIDS, PlayMode::TRAINING, PlayMode::FAKE_PVP,
                        PlayMode::FRIENDLY_PVP, PlayMode::EVENT}) {
    EnableSpecificMode(enabled, each);
  }
}

}  // namespace menus

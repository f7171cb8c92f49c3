// The team selection's play bar: the checks of the play button, the launch
// of the mode's match through the match manager, the friendly matches'
// create and join, and the play button's state the match manager sets.
#include <string>
#include <vector>

#include "account/input_text/popup_ask_input_text_handler.h"
#include "content/defs/hero_def.h"
#include "core/audio/sound_id.h"
#include "core/text/text_id.h"
#include "core/text/translation.h"
#include "core/utils/manager_access.h"
#include "core/utils/sound.h"
#include "engine/core/engine.h"
#include "engine/core/while_alive.h"
#include "engine/ui/button.h"
#include "engine/ui/text_input.h"
#include "fight/matchmaking/match_manager.h"
#include "menus/community/join_code.h"
#include "menus/links/menus_shell_links.h"
#include "menus/links/pending_selection.h"
#include "menus/team_selection/popup_character_selection_handler.h"
#include "model/player/player_data.h"
#include "model/tournament/tournament.h"
#include "model/tournament/tournament_player.h"
#include "net/session/session_access.h"
#include "ui/kit/controls.h"
#include "ui/popups/popup_confirmation_options.h"
#include "ui/popups/popups_manager.h"

namespace menus {

namespace {

// HasCompleteDecks tests with less-than, so a hero with exactly six skills passes and one with
// five stops the play button.
constexpr std::size_t kDeckSize = 6;
// Used both as the limit that ValidateFriendCode checks and as the entry field's length
// restriction, so changing it here keeps the two in step.
constexpr std::size_t kFriendCodeLength = 4;

// The match kind a mode launches; none for the modes without a match.
std::optional<fight::PlayMode> FightModeOf(PlayMode mode) {
  // FRIENDLY_PVP shares the empty exit with NONE because its matches start from the create and
  // join handlers, which pass fight::PlayMode::FRIENDLY themselves.
  switch (mode) {
    case PlayMode::ARENA:
      return fight::PlayMode::PVP;
    case PlayMode::RAIDS:
      return fight::PlayMode::RAID;
    case PlayMode::TRAINING:
      return fight::PlayMode::TRAINING;
    case PlayMode::FAKE_PVP:
      return fight::PlayMode::SANDBOX;
    case PlayMode::EVENT:
      return fight::PlayMode::TOURNAMENT;
    case PlayMode::FRIENDLY_PVP:
    case PlayMode::NONE:
      break;
  }
  return std::nullopt;
}

// The menus' mode that opens the selection for a match kind.
PlayMode MenusModeOf(fight::PlayMode mode) {
  // Not an exact inverse of FightModeOf: RAID and ENDLESS both open RAIDS, and RAIDS maps back to
  // RAID. ENDLESS would be lost on that round trip, which is why OpenSelection stores it in
  // m_DirectLaunch.
  switch (mode) {
    case fight::PlayMode::PVP:
      return PlayMode::ARENA;
    case fight::PlayMode::FRIENDLY:
      return PlayMode::FRIENDLY_PVP;
    case fight::PlayMode::TOURNAMENT:
      return PlayMode::EVENT;
    case fight::PlayMode::RAID:
    case fight::PlayMode::ENDLESS:
      return PlayMode::RAIDS;
    case fight::PlayMode::SANDBOX:
      return PlayMode::FAKE_PVP;
    case fight::PlayMode::TRAINING:
      return PlayMode::TRAINING;
  }
  return PlayMode::NONE;
}

}  // namespace

// Takes text ids, not translated text. Without a popups manager the warning is dropped, so a
// caller has to return by itself after calling this.
void PopupCharacterSelectionHandler::Warn(const std::string& textId, bool invalidMark) {
  ui::PopupsManager* popups = m_Popups;
  if (popups == nullptr) return;
  ui::PopupConfirmationOptions options;
  options.title = GameUtils::TextId{"POPUPS/TID_TEXT_WARNING"};
  options.text = GameUtils::TextId{textId};
  options.confirmText = GameUtils::TextId{"POPUPS/TID_BUTTON_ACCEPT"};
  options.showInvalid = invalidMark;
  popups->ShowPopupConfirmation(std::move(options));
}

// Null team places are skipped. A missing player or tournament entry counts as zero skills and so
// fails for the first real hero. With decks of 6, 5 and 6 skills the loop stops at the second hero
// and returns false.
bool PopupCharacterSelectionHandler::HasCompleteDecks() {
  const bool eventMode = m_PlayMode == PlayMode::EVENT;
  Model::PlayerData* player = GameUtils::GetPlayerData();
  Model::TournamentPlayer* entry = ui::kit::Seated(m_TournamentPlayer);
  for (const HeroDef* hero : m_TeamHeroes) {
    if (hero == nullptr) continue;
    std::size_t skills = 0;
    if (eventMode) {
      skills = entry != nullptr ? entry->GetHeroSkills(hero->m_Id, GameUtils::GetCurrentTournament()).size() : 0;
    } else {
      skills = player != nullptr ? player->GetHeroSkills(*hero).size() : 0;
    }
    if (skills < kDeckSize) return false;
  }
  return true;
}

// The checks run in a fixed order: decks, battle pass, sound, tutorial. A refused press returns
// before the button sound is played.
void PopupCharacterSelectionHandler::OnPlayButtonClicked() {
  if (!HasCompleteDecks()) {
    Warn("WEB3/TID_INVALID_DECK_TEXT", true);
    return;
  }
  const Model::PlayerData* player = GameUtils::GetPlayerData();
  if (GameUtils::HasActiveBattlepass() && (player == nullptr || player->GetCurrentBattlePassState() == nullptr)) {
    Warn("BATTLEPASS/TID_INITIALIZATION_ERROR", false);
    return;
  }
  if (GameUtils::CanProcessInput()) GameUtils::PlaySound(SoundId::BUTTON_1);
  const MenusShellLinks* shell = ui::kit::Seated(m_Shell);
  // While the tutorial runs, a press ends here after its sound. The tutorial branch of LaunchMatch
  // is therefore reached by calling that method directly.
  if (shell != nullptr && shell->IsTutorialRunning()) return;
  LaunchMatch();
}

// Expects a tournament already found not to be running. One that has started must then be over,
// while null or one still to come reads as not started. CloseCharacterSelection adds its own
// onConfirm to the same options.
ui::PopupConfirmationOptions PopupCharacterSelectionHandler::TournamentClosedRefusal(
    const Model::Tournament* tournament) {
  ui::PopupConfirmationOptions options;
  options.title = GameUtils::GetTranslationOrTerm("POPUPS/TID_TEXT_ERROR");
  options.text = GameUtils::GetTranslationOrTerm(tournament != nullptr && tournament->HasStarted()
                                                     ? "POPUPS/TID_TOURNAMENT_ENDED"
                                                     : "POPUPS/TID_TOURNAMENT_NOT_STARTED");
  options.confirmText = GameUtils::GetTranslationOrTerm("POPUPS/TID_TEXT_ACCEPT");
  return options;
}

// Can be called without the play button, so it checks the team's skill setup itself. The refusals
// return before the button is disabled, which leaves play usable for another try.
void PopupCharacterSelectionHandler::LaunchMatch() {
  Model::PlayerData* player = GameUtils::GetPlayerData();
  if (player == nullptr || !player->IsTeamSkillSetupComplete()) {
    Warn("POPUPS/TID_CANT_START_MATCH", false);
    return;
  }
  MenusShellLinks* shell = ui::kit::Seated(m_Shell);
  // The tutorial's arena fight goes to StartTrainingArenaMatch and returns early, so no team is
  // journalled and no queue is joined.
  if (m_PlayMode == PlayMode::ARENA && shell != nullptr && shell->IsTutorialRunning()) {
    shell->ProgressTutorial();
    if (fight::MatchManager* match = ui::kit::Seated(m_Match)) match->StartTrainingArenaMatch(nullptr);
    ui::kit::SetInteractable(m_PlayButton, false);
    return;
  }
  // The tournament can end while the section is open, so its state is read at launch and not taken
  // from the time of opening.
  if (m_PlayMode == PlayMode::EVENT) {
    const Model::Tournament* tournament = GameUtils::GetCurrentTournament();
    if (tournament == nullptr || !tournament->IsRunning()) {
      if (ui::PopupsManager* popups = m_Popups) {
        popups->ShowPopupConfirmation(TournamentClosedRefusal(tournament));
      }
      return;
    }
  }
  // A direct launch outranks the section's mode. For the endless raid m_PlayMode is RAIDS, which
  // alone would start a plain RAID.
  const std::optional<fight::PlayMode> mode =
      m_DirectLaunch ? std::optional<fight::PlayMode>(m_DirectLaunch->mode) : FightModeOf(m_PlayMode);
  if (mode) {
    fight::JournalTeam(GetEngine(), *mode,
                       OwnerHeroTeam(m_PlayMode == PlayMode::EVENT, ui::kit::Seated(m_TournamentPlayer)));
    fight::LaunchMatch(ui::kit::Seated(m_Match), *mode, m_DirectLaunch ? m_DirectLaunch->raid : nullptr);
  }
  ui::kit::SetInteractable(m_PlayButton, false);
}

// Undoes the disabling done by LaunchMatch, for example after a cancelled queue.
void PopupCharacterSelectionHandler::EnablePlayButton(bool on) { ui::kit::SetInteractable(m_PlayButton, on); }

void PopupCharacterSelectionHandler::OpenSelection(fight::PlayMode mode, const RaidDef* raid) {
  MenusShellLinks* shell = ui::kit::Seated(m_Shell);
  if (shell == nullptr) return;
  shell->SetCharacterSelectionSection(MenusModeOf(mode));
  // A training ground's raid or the endless raid launch as asked.
  if (raid != nullptr || mode == fight::PlayMode::ENDLESS) m_DirectLaunch = DirectLaunch{mode, raid};
}

// ---- friendly matches ----

void PopupCharacterSelectionHandler::OnCreateFriendlyMatch() {
  // Friendly matches are played with the player's own team, hence false and no tournament entry.
  // Creating passes no code to LaunchMatch, while joining adds one.
  fight::JournalTeam(GetEngine(), fight::PlayMode::FRIENDLY, OwnerHeroTeam(false, nullptr));
  fight::LaunchMatch(ui::kit::Seated(m_Match), fight::PlayMode::FRIENDLY, nullptr);
}

void PopupCharacterSelectionHandler::OnJoinFriendlyMatch() {
  ui::PopupsManager* popups = m_Popups;
  if (popups == nullptr) return;
  popups->Show<account::PopupAskInputTextHandler>(
      ui::PopupKind::INPUT_ASKER,
      ui::InputRequest{
          .message = GameUtils::GetTranslation("POPUPS/TID_ENTER_FRIEND_CODE"),
          .placeholders = {GameUtils::GetTranslation("MISC/TID_CODE")},
          .onSuccess = engine::WhileAlive(*this, &PopupCharacterSelectionHandler::JoinFriendlyMatchWithCode),
          .types = {{0, engine::ContentType::IntegerNumber}},
          .exitCondition =
              [](const ui::InputReply& reply, const std::vector<std::string>& inputs) {
                // The reply carries the refusal text, and an empty one accepts the code. The check
                // captures nothing and calls a static method, so it does not depend on this
                // screen; onSuccess does, and is wrapped in WhileAlive.
                reply(ValidateFriendCode(inputs.empty() ? std::string() : inputs.front()));
              },
          .lengthRestrictions = {{0, static_cast<int>(kFriendCodeLength)}}});
}

// Returns an empty string for a good code such as "AB12" and a translated refusal otherwise, for
// example for "12345", which is one character too long.
std::string PopupCharacterSelectionHandler::ValidateFriendCode(const std::string& code) {
  return JoinCodeRefusal(code, kFriendCodeLength);
}

void PopupCharacterSelectionHandler::JoinFriendlyMatchWithCode(const std::vector<std::string>& inputs) {
  if (inputs.empty()) return;
  // Both buttons go off before the launch so that a second press cannot start another match while
  // this one is being joined.
  ui::kit::SetInteractable(m_CreateButton, false);
  ui::kit::SetInteractable(m_JoinButton, false);
  fight::LaunchMatch(ui::kit::Seated(m_Match), fight::PlayMode::FRIENDLY, nullptr, inputs.front());
}

}  // namespace menus

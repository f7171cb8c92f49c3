/*
 * Answers the fight screen widgets' questions and passes on their requests, by looking up the
 * fight controller, playback, input phase, chosen cards or screen again on each call. No looked-up
 * pointer is kept, so an answer follows whatever sits in the seats at that moment. Reads run
 * mostly from the controller to its simulator, then to the board, match data or config, and a
 * missing link yields a neutral value. Requests that change the screen go to the `RaidUIManager`
 * on the same object and do nothing when it is absent.
 */
#include "fight/screen/raid_screen_links.h"

#include "content/defs/raid_def.h"
#include "engine/core/engine.h"
#include "fight/links/chosen_cards_links.h"
#include "fight/links/fight_controller_links.h"
#include "fight/links/fight_playback_links.h"
#include "fight/links/fight_tutorial_links.h"
#include "fight/links/input_phase_links.h"
#include "fight/screen/raid_ui_manager.h"
#include "model/player/player_data.h"
#include "net/cloud/database_manager.h"
#include "net/session/session_access.h"
#include "sim/match/sim_board.h"
#include "sim/match/simulator.h"
#include "sim/match/simulator_state_snapshot.h"
#include "sim/records/match_data.h"
#include "sim/records/sim_config.h"
#include "ui/kit/controls.h"

namespace fight {

namespace {

// Takes a possibly null controller and passes the null on, so callers can chain it with `BoardOf`
// and test only the final result.
const Raid::Simulator* SimulatorOf(const fight::FightControllerLinks* game) {
  return game != nullptr ? game->MatchSimulator() : nullptr;
}

const Raid::SimBoard* BoardOf(const Raid::Simulator* simulator) {
  return simulator != nullptr ? simulator->m_SimBoard.get() : nullptr;
}

}  // namespace

fight::FightControllerLinks* RaidScreenLinks::Game() const { return ui::kit::Seated(m_Controller); }

fight::InputPhaseLinks* RaidScreenLinks::InputPhase() const { return ui::kit::Seated(m_InputPhase); }

fight::ChosenCardsLinks* RaidScreenLinks::ChosenCards() const { return ui::kit::Seated(m_Timeline); }

// Playback counts only while a controller is seated too. Without one this returns null even if the
// playback seat is filled, so the snapshot, speed and no-visuals answers all take their fallbacks.
fight::FightPlaybackLinks* RaidScreenLinks::Playback() const {
  return Game() != nullptr ? ui::kit::Seated(m_Playback) : nullptr;
}

const Raid::Simulator* RaidScreenLinks::Simulator() const { return SimulatorOf(Game()); }

const Raid::SimBoard* RaidScreenLinks::Board() const { return BoardOf(Simulator()); }

Raid::SimulationType RaidScreenLinks::MatchType() const { return MatchConfig().m_SimulationType; }

// The comparison is strict: with a last round of 10, round 10 is still regular and round 11 is
// sudden death. The round comes from `CurrentRound`, so while a snapshot is shown the answer
// follows the playback rather than the board. The board test must stay, because the limit is read
// from it.
bool RaidScreenLinks::IsSuddenDeath() const {
  const Raid::SimBoard* board = Board();
  return board != nullptr && MatchConfig().IsPvP() && CurrentRound() > board->m_LastRoundPVP;
}

// ---- the raid HUD ----

const Raid::MatchData& RaidScreenLinks::MatchData() const {
  // The method returns a reference, so the fallback has to outlive the call; a static
  // default-built record does. Callers can read fields without a null check, but can't tell this
  // record from a real match by the reference alone.
  static const Raid::MatchData kNone;
  const Raid::Simulator* simulator = Simulator();
  return simulator != nullptr && simulator->m_MatchData != nullptr ? *simulator->m_MatchData : kNone;
}

// Without a board the local player counts as player 1.
bool RaidScreenLinks::IsLocalPlayer1() const {
  const Raid::SimBoard* board = Board();
  return board == nullptr || board->m_Player1;
}

std::string RaidScreenLinks::RaidNameTextId() const {
  const fight::FightControllerLinks* game = Game();
  return game != nullptr && game->FightRaid() != nullptr ? game->FightRaid()->m_NameTID : std::string();
}

const Raid::SimulatorStateSnapshot* RaidScreenLinks::CurrentSnapshot() const {
  const fight::FightPlaybackLinks* playback = Playback();
  return playback != nullptr ? playback->CurrentSnapshot() : nullptr;
}

// The fallback is true here, unlike most other yes/no answers in this class: with no playback
// there are no visuals to wait for.
bool RaidScreenLinks::IsNoVisuals() const {
  const fight::FightPlaybackLinks* playback = Playback();
  return playback == nullptr || playback->IsNoVisuals();
}

void RaidScreenLinks::AddFirstKillInterruption() {
  fight::FightControllerLinks* game = Game();
  fight::FightTutorialLinks* tutorial = game != nullptr ? game->FightTutorial() : nullptr;
  if (tutorial == nullptr) return;
  // The interruption has to be queued before the show call below, which would otherwise not find
  // it.
  tutorial->AddInterruption(fight::FightTutorialLinks::Interruption::FIRST_KILL);
  // An interruption already showing shows the queued one after it; else
  // the tutorial shows it now.
  tutorial->ShowInterruptionsNow();
}

bool RaidScreenLinks::IsHandlingInterruptions() const {
  const fight::FightControllerLinks* game = Game();
  const fight::FightTutorialLinks* tutorial = game != nullptr ? game->FightTutorial() : nullptr;
  return tutorial != nullptr && tutorial->IsInterrupting();
}

// ---- the emotes ----

bool RaidScreenLinks::IsControllingPlayer2() const {
  const fight::InputPhaseLinks* phase = InputPhase();
  return phase != nullptr && phase->IsControllingPlayer2();
}

bool RaidScreenLinks::IsAgainstPlayer() const { return MatchData().m_AgainstPlayer; }

// Without player data the list is empty, so callers must not assume a fixed number of entries. An
// entry can itself be empty, so test each one before use.
std::vector<std::optional<Raid::EmoteInstanceData>> RaidScreenLinks::EquippedEmotes() const {
  const Model::PlayerData* player = GameUtils::GetPlayerData();
  return player != nullptr ? player->m_Emotes.GetSetupEmotes() : std::vector<std::optional<Raid::EmoteInstanceData>>{};
}

void RaidScreenLinks::ShowInvalidActionBanner(const std::string& text, float seconds) {
  if (fight::RaidUIManager* screen = GetObject().Get<fight::RaidUIManager>())
    screen->ShowInvalidActionMessage(true, text, seconds);
}

// ---- the combat log ----

bool RaidScreenLinks::IsPlayerChoosingPower() const {
  const fight::InputPhaseLinks* phase = InputPhase();
  return phase != nullptr && phase->IsPlayerChoosingPower();
}

void RaidScreenLinks::ShowPowersUI(bool show) {
  if (fight::RaidUIManager* screen = GetObject().Get<fight::RaidUIManager>()) {
    // The screen may exist without its powers background, hence the second check.
    if (engine::Object* powers = screen->m_BackgroundPowers.Get()) powers->SetActive(show);
  }
}

void RaidScreenLinks::SetupLastCardPlayedSkill(const std::shared_ptr<const Raid::Skill>& skill,
                                               const Raid::SimulatorStateSnapshot& snapshot, bool flag, bool isPlayer) {
  if (fight::RaidUIManager* screen = GetObject().Get<fight::RaidUIManager>())
    screen->SetupLastCardPlayedSkill(skill, snapshot, flag, isPlayer);
}

void RaidScreenLinks::SetupLastCardPlayedCustom(CustomLogKind kind, const Raid::SimulatorStateSnapshot& snapshot) {
  if (fight::RaidUIManager* screen = GetObject().Get<fight::RaidUIManager>())
    screen->SetupLastCardPlayedCustom(kind, snapshot);
}

void RaidScreenLinks::IncreaseLastCardPlayed() {
  if (fight::RaidUIManager* screen = GetObject().Get<fight::RaidUIManager>()) screen->IncreaseLastCardPlayed();
}

// ---- the round tracker ----

const Raid::SimConfig& RaidScreenLinks::MatchConfig() const {
  // Same static fallback as in `MatchData`, used both without a simulator and while the simulator
  // has no config yet. `HasConfig` must be tested before `Config` is called.
  static const Raid::SimConfig kNone;
  const Raid::Simulator* simulator = Simulator();
  return simulator != nullptr && simulator->HasConfig() ? simulator->Config() : kNone;
}

// The shown snapshot wins over the board. If the board is already at round 5 while playback still
// shows round 4, this returns 4. The board answers only when no snapshot is shown, and 0 means
// there is neither.
int RaidScreenLinks::CurrentRound() const {
  if (const Raid::SimulatorStateSnapshot* snapshot = CurrentSnapshot()) return snapshot->m_CurrentRound;
  const Raid::SimBoard* board = Board();
  return board != nullptr ? board->m_CurrentRound : 0;
}

int RaidScreenLinks::LastRoundPvp() const {
  const Raid::SimBoard* board = Board();
  return board != nullptr ? board->m_LastRoundPVP : 0;
}

// Read from the board only, so unlike `CurrentRound` it does not follow the shown snapshot.
int RaidScreenLinks::CurrentStage() const {
  const Raid::SimBoard* board = Board();
  return board != nullptr ? board->m_CurrentStage : 0;
}

bool RaidScreenLinks::IsInputPhaseActive() const {
  const fight::InputPhaseLinks* phase = InputPhase();
  return phase != nullptr && phase->IsInputPhaseActive();
}

bool RaidScreenLinks::CheckIgnoreTimer() const {
  // Only matches the server times have a round timer to show.
  return !MatchConfig().IsRemotePvP();
}

void RaidScreenLinks::ClearShowingTimer() {
  if (fight::InputPhaseLinks* phase = InputPhase()) phase->ClearShowingTimer();
}

void RaidScreenLinks::RebindNotificationListener() {
  if (net::DatabaseManager* database = ui::kit::Seated(m_Database)) database->BindListenerPlayerNotification();
}

// ---- the raid widgets ----

Raid::Simulator* RaidScreenLinks::RunningSimulator() const {
  // Repeats the lookup of `Simulator` because that one returns a const pointer, and callers here
  // need one they can change.
  fight::FightControllerLinks* game = Game();
  return game != nullptr ? game->MatchSimulator() : nullptr;
}

// Falls back to 1 rather than 0, so a duration divided or multiplied by the speed stays unchanged
// without playback.
float RaidScreenLinks::PlaySpeed() const {
  const fight::FightPlaybackLinks* playback = Playback();
  return playback != nullptr ? playback->PlaySpeed() : 1.0f;
}

int RaidScreenLinks::MaxManaAvailable() const {
  const fight::ChosenCardsLinks* chosen = ChosenCards();
  return chosen != nullptr ? chosen->GetMaxManaAvailable() : 0;
}

std::vector<Raid::SkillPtr> RaidScreenLinks::OrderedChosenSkills() const {
  const fight::ChosenCardsLinks* chosen = ChosenCards();
  return chosen != nullptr ? chosen->GetOrderedChosenSkills() : std::vector<Raid::SkillPtr>{};
}

namespace {

// Returns null when either the screen or its mana ball is missing, so the callers below need a
// single check.
ManaBallHandler* ManaBall(const engine::Object& screenObject) {
  const fight::RaidUIManager* screen = screenObject.Get<fight::RaidUIManager>();
  return screen != nullptr ? screen->m_ManaBallHandler.Get() : nullptr;
}

}  // namespace

int RaidScreenLinks::ManaBallAmount() const {
  const fight::ManaBallHandler* ball = ManaBall(GetObject());
  return ball != nullptr ? ball->m_ManaAmount : 0;
}

void RaidScreenLinks::DiscountManaBall(int amount) {
  if (fight::ManaBallHandler* ball = ManaBall(GetObject())) ball->DiscountMana(amount);
}

void RaidScreenLinks::ResetManaBall() {
  if (fight::ManaBallHandler* ball = ManaBall(GetObject())) ball->ResetMana();
}

bool RaidScreenLinks::SimulatorPlayerHasPriority() const {
  const Raid::Simulator* simulator = Simulator();
  return simulator != nullptr && simulator->PlayerHasPriority();
}

// Reads the flag kept by the screen, whereas `SimulatorPlayerHasPriority` asks the simulator. They
// are separate sources, so one should not be swapped for the other.
bool RaidScreenLinks::ScreenPlayerActsFirst() const {
  const fight::RaidUIManager* screen = GetObject().Get<fight::RaidUIManager>();
  return screen != nullptr && screen->m_PriorityTokenIsFirst;
}

void RaidScreenLinks::ShowReadyButton(bool show) {
  const fight::RaidUIManager* screen = GetObject().Get<fight::RaidUIManager>();
  if (screen != nullptr) ui::kit::SetShown(screen->m_ButtonReadyHandler, show);
  // Only showing is passed to the input phase, after the button itself has been switched on.
  // Hiding touches just the button, and a missing screen does not stop the input phase from being
  // told.
  if (fight::InputPhaseLinks* phase = InputPhase(); phase != nullptr && show) phase->ShowReadyButton();
}

void RaidScreenLinks::ShowManaBar(bool show) {
  const fight::RaidUIManager* screen = GetObject().Get<fight::RaidUIManager>();
  // Switches the bar's whole object on or off, while `ShowManaBall` leaves the change to the
  // ball's own `Show`.
  if (fight::ManaBarHandler* bar = screen != nullptr ? screen->ManaBar() : nullptr) bar->GetObject().SetActive(show);
}

void RaidScreenLinks::ShowManaBall(bool show) {
  if (fight::ManaBallHandler* ball = ManaBall(GetObject())) ball->Show(show);
}

void RaidScreenLinks::UpdateGold(int gold) {
  if (fight::RaidUIManager* screen = GetObject().Get<fight::RaidUIManager>()) screen->UpdateGold(gold);
}

}  // namespace fight

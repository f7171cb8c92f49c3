/*
 * Answers the fight HUD's questions about the running match and passes its commands on. Reads
 * start at the GameManager singleton and go through its simulator, board, playback or tutorial, or
 * at the RaidUIManager on this component's own object. Nothing found on the way is cached, so a
 * lookup follows the fight as it starts and ends, and a missing link turns into a neutral answer
 * instead of a crash. Commands to the screen are dropped in the same way when their target is
 * absent.
 */
#include "fight/controller/raid_screen_links.h"

#include "content/defs/raid_def.h"
#include "engine/core/engine.h"
#include "fight/cards/fight_playback_links.h"
#include "fight/cards/fight_tutorial_links.h"
#include "fight/controller/game_manager.h"
#include "fight/controller/raid_ui_manager.h"
#include "model/player/player_data.h"
#include "net/cloud/database_manager.h"
#include "net/session/session_access.h"
#include "net/session/session_managers.h"
#include "sim/match/sim_board.h"
#include "sim/match/simulator.h"
#include "sim/match/simulator_state_snapshot.h"
#include "sim/records/match_data.h"
#include "sim/records/sim_config.h"
#include "ui/kit/controls.h"

namespace {

const GameManager* Game() { return GameManager::Instance(); }

// The pointer is borrowed from the game manager's smart pointer. Use it within the call and look
// it up again next time, because the match can be replaced in between.
const Raid::Simulator* Simulator() {
  const GameManager* game = Game();
  return game != nullptr ? game->m_Simulator.get() : nullptr;
}

// A simulator can exist while its board does not, so both links are checked and callers test only
// the final pointer.
const Raid::SimBoard* Board() {
  const Raid::Simulator* simulator = Simulator();
  return simulator != nullptr ? simulator->m_SimBoard.get() : nullptr;
}

}  // namespace

Raid::SimulationType RaidScreenLinks::MatchType() const { return MatchConfig().m_SimulationType; }

// Sudden death starts one round after the board's last PvP round: with a last round of 6, round 6
// gives false and round 7 gives true. The round comes from CurrentRound(), so the answer follows
// the snapshot being played back.
bool RaidScreenLinks::IsSuddenDeath() const {
  const Raid::SimBoard* board = Board();
  return board != nullptr && MatchConfig().IsPvP() && CurrentRound() > board->m_LastRoundPVP;
}

// ---- the raid HUD ----

const Raid::MatchData& RaidScreenLinks::MatchData() const {
  // The result is returned by reference, so the fallback has to outlive the call. A local or
  // temporary here would leave the caller with a dangling reference.
  static const Raid::MatchData kNone;
  const Raid::Simulator* simulator = Simulator();
  return simulator != nullptr && simulator->m_MatchData != nullptr ? *simulator->m_MatchData : kNone;
}

// Without a board the local side counts as player 1, so a caller always has a side to lay out.
bool RaidScreenLinks::IsLocalPlayer1() const {
  const Raid::SimBoard* board = Board();
  return board == nullptr || board->m_Player1;
}

std::string RaidScreenLinks::RaidNameTextId() const {
  const GameManager* game = Game();
  return game != nullptr && game->m_RaidDef != nullptr ? game->m_RaidDef->m_NameTID : std::string();
}

const Raid::SimulatorStateSnapshot* RaidScreenLinks::CurrentSnapshot() const {
  const GameManager* game = Game();
  const fight::FightPlaybackLinks* playback = game != nullptr ? game->FightPlayback() : nullptr;
  return playback != nullptr ? playback->CurrentSnapshot() : nullptr;
}

// A missing playback counts as having no visuals, so the default here is true, unlike that of most
// yes-or-no reads in this class.
bool RaidScreenLinks::IsNoVisuals() const {
  const GameManager* game = Game();
  const fight::FightPlaybackLinks* playback = game != nullptr ? game->FightPlayback() : nullptr;
  return playback == nullptr || playback->IsNoVisuals();
}

// Queue first, then ask for the display: the show call can only take up an interruption that is
// already in the queue.
void RaidScreenLinks::AddFirstKillInterruption() {
  GameManager* game = GameManager::Instance();
  fight::FightTutorialLinks* tutorial = game != nullptr ? game->FightTutorial() : nullptr;
  if (tutorial == nullptr) return;
  tutorial->AddInterruption(fight::FightTutorialLinks::Interruption::FIRST_KILL);
  // An interruption already showing shows the queued one after it; else
  // the tutorial shows it now.
  tutorial->ShowInterruptionsNow();
}

bool RaidScreenLinks::IsHandlingInterruptions() const {
  const GameManager* game = Game();
  const fight::FightTutorialLinks* tutorial = game != nullptr ? game->FightTutorial() : nullptr;
  return tutorial != nullptr && tutorial->IsInterrupting();
}

// ---- the emotes ----

bool RaidScreenLinks::IsControllingPlayer2() const {
  const GameManager* game = Game();
  return game != nullptr && game->m_ControllingPlayer2;
}

bool RaidScreenLinks::IsAgainstPlayer() const { return MatchData().m_AgainstPlayer; }

// An entry can be nullopt, so test each one before use. Without player data the list is empty, so
// its length must not be assumed either.
std::vector<std::optional<Raid::EmoteInstanceData>> RaidScreenLinks::EquippedEmotes() const {
  const Model::PlayerData* player = GameUtils::GetPlayerData();
  return player != nullptr ? player->m_Emotes.GetSetupEmotes() : std::vector<std::optional<Raid::EmoteInstanceData>>{};
}

void RaidScreenLinks::ShowInvalidActionBanner(const std::string& text, float seconds) {
  if (RaidUIManager* screen = GetObject().Get<RaidUIManager>()) screen->ShowInvalidActionMessage(true, text, seconds);
}

// ---- the combat log ----

bool RaidScreenLinks::IsPlayerChoosingPower() const {
  const GameManager* game = Game();
  return game != nullptr && game->m_PlayerIsChoosingPower;
}

// Two links can be missing here, the screen and its powers background. Either one makes the call
// do nothing.
void RaidScreenLinks::ShowPowersUI(bool show) {
  if (RaidUIManager* screen = GetObject().Get<RaidUIManager>()) {
    if (engine::Object* powers = screen->m_BackgroundPowers.Get()) powers->SetActive(show);
  }
}

void RaidScreenLinks::SetupLastCardPlayedSkill(const std::shared_ptr<const Raid::Skill>& skill,
                                               const Raid::SimulatorStateSnapshot& snapshot, bool flag, bool isPlayer) {
  if (RaidUIManager* screen = GetObject().Get<RaidUIManager>())
    screen->SetupLastCardPlayedSkill(skill, snapshot, flag, isPlayer);
}

void RaidScreenLinks::SetupLastCardPlayedCustom(fight::CustomLogKind kind,
                                                const Raid::SimulatorStateSnapshot& snapshot) {
  if (RaidUIManager* screen = GetObject().Get<RaidUIManager>()) screen->SetupLastCardPlayedCustom(kind, snapshot);
}

void RaidScreenLinks::IncreaseLastCardPlayed() {
  if (RaidUIManager* screen = GetObject().Get<RaidUIManager>()) screen->IncreaseLastCardPlayed();
}

// ---- the round tracker ----

const Raid::SimConfig& RaidScreenLinks::MatchConfig() const {
  // Static for the same reason as the fallback in MatchData(). HasConfig() is asked before
  // Config(), so a simulator that has not been configured yet also yields the default config.
  static const Raid::SimConfig kNone;
  const Raid::Simulator* simulator = Simulator();
  return simulator != nullptr && simulator->HasConfig() ? simulator->Config() : kNone;
}

// The snapshot's round wins over the board's, so the number matches what playback is showing. With
// a snapshot at round 3 and the board at 4 the result is 3; with neither it is 0.
int RaidScreenLinks::CurrentRound() const {
  if (const Raid::SimulatorStateSnapshot* snapshot = CurrentSnapshot()) return snapshot->m_CurrentRound;
  const Raid::SimBoard* board = Board();
  return board != nullptr ? board->m_CurrentRound : 0;
}

int RaidScreenLinks::LastRoundPvp() const {
  const Raid::SimBoard* board = Board();
  return board != nullptr ? board->m_LastRoundPVP : 0;
}

int RaidScreenLinks::CurrentStage() const {
  const Raid::SimBoard* board = Board();
  return board != nullptr ? board->m_CurrentStage : 0;
}

bool RaidScreenLinks::IsInputPhaseActive() const {
  const GameManager* game = Game();
  return game != nullptr && game->m_InputPhaseActive;
}

// True means the timer is left out, so callers negate the result to learn whether to show one.
bool RaidScreenLinks::CheckIgnoreTimer() const {
  // Only matches the server times have a round timer to show.
  return !MatchConfig().IsRemotePvP();
}

void RaidScreenLinks::ClearShowingTimer() {
  // RequestPlayerInputs shows the timer only while this flag is down, so clearing it makes the
  // next timed input phase show the timer again.
  if (GameManager* game = GameManager::Instance()) game->m_ShowingTimer = false;
}

void RaidScreenLinks::RebindNotificationListener() {
  if (net::DatabaseManager* database = net::CurrentDatabaseManager()) database->BindListenerPlayerNotification();
}

// ---- the raid widgets ----

Raid::Simulator* RaidScreenLinks::RunningSimulator() const {
  // Hands out a mutable simulator, unlike the const helper at the top. It is still borrowed and
  // null outside a match.
  GameManager* game = GameManager::Instance();
  return game != nullptr ? game->m_Simulator.get() : nullptr;
}

// The fallback is 1, the neutral factor, and not 0 as for the counters in this class.
float RaidScreenLinks::PlaySpeed() const {
  const GameManager* game = Game();
  const fight::FightPlaybackLinks* playback = game != nullptr ? game->FightPlayback() : nullptr;
  return playback != nullptr ? playback->PlaySpeed() : 1.0f;
}

int RaidScreenLinks::MaxManaAvailable() const {
  const GameManager* game = Game();
  return game != nullptr ? game->GetMaxManaAvailable() : 0;
}

std::vector<Raid::SkillPtr> RaidScreenLinks::OrderedChosenSkills() const {
  const GameManager* game = Game();
  return game != nullptr ? game->GetOrderedChosenSkills() : std::vector<Raid::SkillPtr>{};
}

namespace {

// A free function has no GetObject() of its own, so the caller passes its object in. Null means
// that either the screen or its ball is absent.
fight::ManaBallHandler* ManaBall(const engine::Object& screenObject) {
  const RaidUIManager* screen = screenObject.Get<RaidUIManager>();
  return screen != nullptr ? screen->m_ManaBallHandler.Get() : nullptr;
}

}  // namespace

// A result of 0 can mean an empty ball or no ball at all; the caller cannot tell the two apart.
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

// This asks the simulator, while ScreenPlayerActsFirst() reads the token flag held by the screen.
// They are separate states, so do not swap one for the other.
bool RaidScreenLinks::SimulatorPlayerHasPriority() const {
  const Raid::Simulator* simulator = Simulator();
  return simulator != nullptr && simulator->PlayerHasPriority();
}

bool RaidScreenLinks::ScreenPlayerActsFirst() const {
  const RaidUIManager* screen = GetObject().Get<RaidUIManager>();
  return screen != nullptr && screen->m_PriorityTokenIsFirst;
}

// The game manager is told only when the button appears. Hiding it touches the widget alone, and a
// missing screen does not stop the notice to the game manager.
void RaidScreenLinks::ShowReadyButton(bool show) {
  const RaidUIManager* screen = GetObject().Get<RaidUIManager>();
  if (screen != nullptr) ui::kit::SetShown(screen->m_ButtonReadyHandler, show);
  if (GameManager* game = GameManager::Instance(); game != nullptr && show) game->ShowReadyButton();
}

void RaidScreenLinks::ShowManaBar(bool show) {
  if (const RaidUIManager* screen = GetObject().Get<RaidUIManager>()) ui::kit::SetShown(screen->m_ManaBarHandler, show);
}

void RaidScreenLinks::ShowManaBall(bool show) {
  if (fight::ManaBallHandler* ball = ManaBall(GetObject())) ball->Show(show);
}

void RaidScreenLinks::UpdateGold(int gold) {
  if (RaidUIManager* screen = GetObject().Get<RaidUIManager>()) screen->UpdateGold(gold);
}

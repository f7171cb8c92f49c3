/*
 * The object puts itself in the session's match slot when created and leaves it when destroyed.
 * Requests for a match only write a journal line, while the end of a cancelled search also changes
 * the flag and input, and loading gameplay goes on to the scene manager.
 */
#include "shell/testing/recording_match_manager.h"

#include "core/slots/manager_slots.h"
#include "engine/core/engine.h"
#include "shell/input/input_manager.h"
#include "shell/scenes/game_scene_manager.h"

namespace shell_testing {

namespace {

constexpr const char* kChannel = "matchmaking";

}  // namespace

void RecordingMatchManager::OnCreate() { net::SessionSlotsOf(GetEngine()).match.Fill(*this); }

void RecordingMatchManager::OnDestroyed() {
  net::SessionSlots& session = net::SessionSlotsOf(GetEngine());
  // Another object may hold the slot by now, and its entry must stay.
  if (session.match.Get() == this) session.match.Clear();
}

void RecordingMatchManager::QueueCancelled() {
  m_IsCancelling = false;
  // Without an input manager the flag is still cleared and the line still written.
  if (shell::InputManager* input = GetEngine().FindFirst<shell::InputManager>()) input->BlockInput(false);
  GetEngine().GetJournal().Info(kChannel, "queue cancelled");
}

void RecordingMatchManager::GetMatch(const std::string& matchDate, const std::string& matchId, int tries) {
  GetEngine().GetJournal().Info(kChannel, "get match",
                                {{"date", matchDate}, {"id", matchId}, {"tries", std::to_string(tries)}});
}

void RecordingMatchManager::LoadGameplay(const MapDef& map) {
  shell::GameSceneManager* scenes = GetEngine().FindFirst<shell::GameSceneManager>();
  // Without a scene manager the call does nothing and leaves no journal line.
  if (scenes == nullptr) return;
  scenes->LoadScene(scenes->m_Gameplay, shell::GameSceneManager::SCENE::GAMEPLAY, false, &map, true);
}

void RecordingMatchManager::StartNextTutorialMatch() { GetEngine().GetJournal().Info(kChannel, "next tutorial match"); }

void RecordingMatchManager::StartTrainingGroundMatch(const RaidDef* raid) {
  // The pointer is only compared with null, never read, so null is accepted.
  GetEngine().GetJournal().Info(kChannel, "training ground match", {{"raid", raid != nullptr ? "given" : "none"}});
}

engine::Task RecordingMatchManager::FriendlyPVP(std::string code) {
  // The code is the player's own input: journalled by its length only.
  GetEngine().GetJournal().Info(kChannel, "friendly match", {{"codeLength", std::to_string(code.size())}});
  // This statement makes the function a coroutine; without it, the body would have to return a
  // task itself.
  co_return;
}

}  // namespace shell_testing

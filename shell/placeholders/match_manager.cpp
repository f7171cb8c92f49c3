// The match manager's placeholder: the session's match slot, with the
// calls of the fight client recorded.
#include "shell/placeholders/match_manager.h"
#include "core/slots/manager_slots.h"
#include "engine/core/engine.h"
#include "shell/input/input_manager.h"
#include "shell/scenes/game_scene_manager.h"

namespace shell {

namespace {

constexpr const char* kChannel = "matchmaking";

}  // namespace

// Puts this object into the session's match slot, through which code that knows only the slot can
// reach it.
void MatchManager::OnCreate() { net::SessionSlotsOf(GetEngine()).match.Fill(*this); }

void MatchManager::OnDestroyed() {
  net::SessionSlots& session = net::SessionSlotsOf(GetEngine());
  // Clears the slot only while it still holds this object, so a manager that has filled it since
  // is not thrown out.
  if (session.match.Get() == this) session.match.Clear();
}

void MatchManager::QueueCancelled() {
  m_IsCancelling = false;
  // Lifts a soft block only; during a hard block the request is ignored and input stays shut.
  if (InputManager* input = GetEngine().FindFirst<InputManager>()) input->BlockInput(false);
  GetEngine().GetJournal().Info(kChannel, "queue cancelled");
}

void MatchManager::GetMatch(const std::string& matchDate, const std::string& matchId, int tries) {
  GetEngine().GetJournal().Info(kChannel, "get match",
                                {{"date", matchDate}, {"id", matchId}, {"tries", std::to_string(tries)}});
}

void MatchManager::LoadGameplay(const MapDef& map) {
  GameSceneManager* scenes = GetEngine().FindFirst<GameSceneManager>();
  // Without a scene manager the request is dropped, with no journal entry.
  if (scenes == nullptr) return;
  scenes->LoadScene(scenes->m_Gameplay, GameSceneManager::SCENE::GAMEPLAY, false, &map, true);
}

void MatchManager::StartNextTutorialMatch() { GetEngine().GetJournal().Info(kChannel, "next tutorial match"); }

void MatchManager::StartTrainingGroundMatch(const RaidDef* raid) {
  // Only whether a raid was given is recorded, so null is a valid argument.
  GetEngine().GetJournal().Info(kChannel, "training ground match", {{"raid", raid != nullptr ? "given" : "none"}});
}

engine::Task MatchManager::FriendlyPVP(std::string code) {
  // The code is the player's own input: journalled by its length only.
  GetEngine().GetJournal().Info(kChannel, "friendly match", {{"codeLength", std::to_string(code.size())}});
  // Makes this a coroutine although it waits for nothing. The code is taken by value, so the task
  // holds its own copy.
  co_return;
}

}  // namespace shell

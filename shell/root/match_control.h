// What the shell and the accounts layer ask of the match manager beyond the
// session's match slot: the next tutorial fight, a training-ground fight
// and a friendly match by code. The root holds the match manager through it; the shell's
// placeholder stands there until the fight layer's registration puts the
// real manager in the root's `m_MatchManager` place (see ReplaceManager).
#pragma once

#include <string>

#include "engine/core/task.h"
#include "net/session/session_slots.h"

class RaidDef;

namespace shell {

class MatchControl : public net::MatchLink {
 public:
  // Starts the player's next tutorial fight (for a new player the first).
  virtual void StartNextTutorialMatch() = 0;
  // A training-ground match of the raid; with none the first tutorial,
  // once its assets are loaded (the log-in's first start).
  virtual void StartTrainingGroundMatch(const RaidDef* raid) = 0;
  // Joins the friendly match of `code` (the player's own input).
  virtual engine::Task FriendlyPVP(std::string code) = 0;
};

}  // namespace shell

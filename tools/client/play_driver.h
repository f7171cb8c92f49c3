// --play MODE: at the first loaded menus, once the popups they open are
// closed with the back key, the headless client goes through
// the team selection as a player does (opens the selection for the mode and
// presses play) and waits for the scene after the fight. While no menus
// fill the selection's slot, a least selection stands in: it takes the
// pending team (else the saved one), prints it and launches the match.
// A launch the selection or the queue refuses, a friendly match that no
// friend can join, and a match left at the server's error (before it
// started, before its end, or an online one before its rewards) end the
// run with the reason instead of a time-out or a success.
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "fight/matchmaking/match_launch.h"

namespace engine {
class Engine;
}

namespace tools {

struct PlayChoice {
  fight::PlayMode mode = fight::PlayMode::PVP;
  // "training:raid_0005": the training-ground raid; empty otherwise.
  std::string raidId;
};

// None for a text that names no mode.
std::optional<PlayChoice> ParsePlayChoice(const std::string& text);

class PlayDriver {
 public:
  // `friendCanJoin`: another player can join a friendly match this run
  // creates (a remote backend); otherwise the run fails once the match
  // waits for its friend.
  PlayDriver(engine::Engine& engine, PlayChoice choice, bool friendCanJoin);
  ~PlayDriver();
  PlayDriver(const PlayDriver&) = delete;
  PlayDriver& operator=(const PlayDriver&) = delete;

  // Every printed line of the run, in order.
  void OnPrintedLine(const std::string& line);
  // Opens the selection and presses play once the menus are loaded.
  void BeforeFrame();
  // The scene after the fight is loaded.
  bool Done() const { return done_; }
  const std::optional<std::string>& Failure() const { return failure_; }

 private:
  class LeastSelection;
  // The popups the menus open at once (patch notes, daily rewards) are
  // closed with the back key, one at a time; true while one is shown or
  // its key is still down.
  bool ClosePopupsOnTheMenus();
  // Between the launch and the fight's start: a refusal of the match, or a
  // friendly match no friend can join, fails the run at once.
  void WatchTheLaunch(const std::string& line);
  // Keeps the text of the last gameplay-server error shown, for the
  // failure a run ends with after it.
  void NoteServerError(const std::string& line);

  engine::Engine& engine_;
  PlayChoice choice_;
  bool friendCanJoin_;
  std::unique_ptr<LeastSelection> least_;
  bool menusLoaded_ = false;
  bool launched_ = false;
  bool fightStarted_ = false;
  bool fightEnded_ = false;
  // The fight runs on the backend, whose rewards are part of the goal.
  bool online_ = false;
  bool rewarded_ = false;
  std::string serverError_;
  bool done_ = false;
  bool escapeDown_ = false;
  // How long the launch waits for the season pass's state.
  static constexpr std::chrono::seconds kPassWait{15};
  std::optional<std::chrono::steady_clock::time_point> passWaitStarted_;
  std::optional<std::string> failure_;
};

}  // namespace tools

// The headless client's side of its fights: the controller plays the local
// side with --autoplay, and with --replay-out each finished match is written
// as a recorded match (replay, end state, checksum and the state after
// every round) that "skarnhold-sim replay" plays back, with the fight's
// match document beside it (MatchDocumentPath).
#pragma once

#include <string>

namespace engine {
class Engine;
}

namespace tools {

struct FightRunOptions {
  bool autoplay = false;
  // Empty: nothing is written.
  std::string replayOut;
  // The fight screen's draw list at each input phase's opening.
  bool dumpScreen = false;
};

// "FILE.match.json" for --replay-out FILE.
std::string MatchDocumentPath(const std::string& replayOut);

// Sets the engine's fight options; a replay that cannot be written is an
// error line on channel "client".
void InstallFightRecording(engine::Engine& engine, const FightRunOptions& options);

}  // namespace tools

// The command line of skarnhold, the headless client: it runs the whole
// start-up to the log-in scene against the configured backend, or against
// its embedded backend, on the log-in screen of the chosen auth
// mode (the mobile one by default), then (unless told not to) plays and
// prints a match with the simulator, and quits. An input script, when
// given, is played on the log-in scene first and is part of the goal. Every failure is a message
// and a non-zero exit code: 2 for bad arguments or settings or an output
// that cannot be written, found before anything starts; 1 for a run that
// did not reach its goal in time or left something asked for undone (an
// output not written, a fight left without its rewards) or met an answer of
// an error status that its script does not ask for; a failed match ends
// with the match command's code.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace platform {
struct FakeCloud;
}

namespace shell {
class PersistentManagers;
}

namespace tools {

inline constexpr int kClientExitTimedOut = 1;
// A goal missed for another reason: an output not written, a fight left
// without its rewards.
inline constexpr int kClientExitFailed = 1;
inline constexpr int kClientExitUsage = 2;

// A backend the client runs in its own process.
class EmbeddedBackend {
 public:
  virtual ~EmbeddedBackend() = default;
  // "127.0.0.1:<port>" of the validator, the matchmaker and the identity
  // platform.
  virtual std::string ValidatorHost() const = 0;
  virtual std::string MatchmakerHost() const = 0;
  virtual std::string IdentityHost() const = 0;
  // The identity platform's page done as that Tolk user: the browser
  // log-in attempt it shows, still pending, completes as the user (and no
  // later one). The message of why it cannot (no such page is open), or
  // none.
  virtual std::optional<std::string> CompleteTolkAttemptAs(const std::string& tolkUser) {
    static_cast<void>(tolkUser);
    return "this backend does not play the identity platform's page";
  }
};

// What the embedded backend starts with: the server configuration document
// (JSON text, empty: none), the player document every run's guest account
// of this device is (JSON text, empty: a new player each run), the
// client's device id and its build ("GOOGLE_<version>").
struct EmbeddedBackendSetup {
  std::string serverConfig;
  std::string playerDocument;
  std::string deviceId;
  std::string build;
  // The online match a queue is served (the assets' sample match document,
  // JSON text); empty when the assets have none.
  std::string matchDocument;
  // The assets folder of the run (the served match's rewards replay it on
  // its content).
  std::filesystem::path assets;
  // The match documents of the queues that lead to another match (the
  // assets' sample raids), by queue type ("RAID_PVE", "ENDLESS_PVE").
  std::map<std::string, std::string> queueMatchDocuments = {};
};

// Starts the embedded backend over the process's cloud; throws
// std::runtime_error when it cannot.
using EmbeddedBackendStarter =
    std::function<std::unique_ptr<EmbeddedBackend>(platform::FakeCloud& cloud, const EmbeddedBackendSetup& setup)>;

struct ClientCommandEnvironment {
  std::filesystem::path m_DefaultAssets;
  std::ostream& m_Out;
  std::ostream& m_Err;
  // Filled by the program; empty: no embedded backend can be started.
  EmbeddedBackendStarter m_StartBackend;
  // The managers of the layers above the shell, put on the persistent root
  // before it goes live; empty: the shell's placeholders stay.
  std::function<void(shell::PersistentManagers&)> m_RegisterManagers;
  // With --autoplay, puts on the engine the player that does what the
  // tutorials wait for (taps, the arrow's controls); empty: nobody does.
  std::function<void(engine::Engine&)> m_InstallAutoplayPlayer;
};

// `arguments` without the program name.
int RunClientCommand(const std::vector<std::string>& arguments, const ClientCommandEnvironment& environment);

}  // namespace tools

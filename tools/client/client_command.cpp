#include "tools/client/client_command.h"

#include <charconv>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "account/session/persistent_auth_manager.h"
#include "content/catalogue/content_readers.h"
#include "core/settings/client_settings.h"
#include "engine/assets/assets.h"
#include "engine/core/engine.h"
#include "net/session/backend_manager.h"
#include "net/session/platform_services.h"
#include "platform/cli/command_line.h"
#include "platform/cloud/fake_cloud.h"
#include "platform/fake_services.h"
#include "platform/http/http_pacing.h"
#include "platform/image/screen_picture.h"
#include "shell/root/persistent_managers.h"
#include "shell/root/persistent_scene.h"
#include "shell/root/popups_control.h"
#include "tools/client/client_view.h"
#include "tools/client/fight_recording.h"
#include "tools/client/input_script.h"
#include "tools/match_runner/sim_command.h"

namespace tools {

namespace {

constexpr const char* kUsage =
    "usage: skarnhold [options]\n"
    "Runs the client headless: the start-up to the log-in scene, the input script, then with --match a\n"
    "match played by the simulator.\n"
    "  --backend local|URL   the backend: local starts one in this process (the default when none is\n"
    "                        configured); a URL such as http://127.0.0.1:8080 sends the traffic there\n"
    "  --matchmaker URL      the matchmaker (default: the backend's URL)\n"
    "  --identity URL        the identity platform (default: the backend's URL)\n"
    "  --prefs DIR           where the preferences live with a backend URL\n"
    "  --match FILE          after the script, the simulator plays this match (such as\n"
    "                        assets/matches/sample_raid.json)\n"
    "  --seeds A,B,C         its random seeds (default 1,2,3)\n"
    "  --no-match            play no match after the script\n"
    "  --autoplay            the fight controller plays the local side of every fight\n"
    "  --replay-out FILE     each finished fight's recorded match, for skarnhold-sim replay,\n"
    "                        and its match document as FILE.match.json\n"
    "  --input FILE          actions done once the log-in scene is reached, one a line: tap TARGET,\n"
    "                        type TARGET TEXT, choose DROPDOWN TEXT, key NAME, wait SECONDS,\n"
    "                        until TEXT SECONDS, tolk-page USER (# comments)\n"
    "  --auth-mode MODE      the log-in screen: mobile (the default), desktop, launcher or console\n"
    "  --player FILE         the local backend's guest account is this player document (JSON)\n"
    "  --journal CHANNELS    more journal channels to print, comma-separated, or all\n"
    "  --quiet               print the match and errors only\n"
    "  --timeout S           seconds of real time to reach the goal (default 30)\n"
    "  --frame-time MS       fixed frames of MS milliseconds on a fake clock\n"
    "  --random-seed N       the engine's random seed\n"
    "  --snapshots DIR       a picture of the screen after each frame, DIR/<frame>.png\n"
    "  --help                this text\n";

struct ClientArguments {
  std::string backend;  // empty: as configured
  std::string matchmaker;
  std::string identity;
  std::string prefs;
  std::string match;
  bool matchGiven = false;
  bool autoplay = false;
  std::string replayOut;  // empty: none written
  std::string seeds = "1,2,3";
  bool playMatch = true;
  ClientViewOptions view;
  double timeoutSeconds = 30.0;
  std::optional<std::int64_t> frameUs;
  std::optional<std::uint32_t> randomSeed;
  std::string snapshots;  // empty: no pictures
  std::string input;      // empty: no script
  std::string player;     // empty: a new player
  std::string authMode = "mobile";
  bool help = false;
};

std::vector<std::string> SplitCommas(const std::string& text) {
  std::vector<std::string> parts;
  std::stringstream stream(text);
  std::string part;
  while (std::getline(stream, part, ',')) parts.push_back(part);
  if (!text.empty() && text.back() == ',') parts.emplace_back();
  return parts;
}

template <class T>
bool ParseNumber(const std::string& text, T& value) {
  const char* end = text.data() + text.size();
  auto [at, error] = std::from_chars(text.data(), end, value);
  return !text.empty() && error == std::errc() && at == end;
}

bool ValidSeeds(const std::string& text) {
  const std::vector<std::string> parts = SplitCommas(text);
  if (parts.empty()) return false;
  for (const std::string& part : parts) {
    std::uint32_t seed = 0;
    if (!ParseNumber(part, seed)) return false;
  }
  return true;
}

using AuthMode = account::PersistentAuthManager::AuthMode;

// The session's mode of an --auth-mode value; none for another value.
std::optional<AuthMode> AuthModeOf(const std::string& name) {
  if (name == "mobile") return AuthMode::MOBILE;
  if (name == "desktop") return AuthMode::DEFAULT;
  if (name == "launcher") return AuthMode::LAUNCHER;
  if (name == "console") return AuthMode::CONSOLE;
  return std::nullopt;
}

// The message of a bad command line, or none. An option given twice counts
// with its last value.
std::optional<std::string> Parse(const std::vector<std::string>& arguments, ClientArguments& parsed) {
  static const std::vector<std::string> kOptions = {"--backend",     "--matchmaker", "--identity",   "--prefs",
                                                    "--match",       "--seeds",      "--input",      "--player",
                                                    "--journal",     "--timeout",    "--frame-time", "--snapshots",
                                                    "--random-seed", "--auth-mode",  "--replay-out"};
  static const std::vector<std::string> kFlags = {"--help", "-h", "--no-match", "--quiet", "--autoplay"};
  std::optional<platform::CommandLine> read;
  try {
    read.emplace(arguments, platform::CommandLineOptions{kOptions, kFlags, true});
  } catch (const platform::CommandLineProblem& problem) {
    if (problem.kind() == platform::CommandLineProblem::Kind::MissingValue) return std::string(problem.what());
    return "unknown argument '" + problem.argument() + "'";
  }
  const platform::CommandLine& line = *read;
  if (!line.Positional().empty()) return "unknown argument '" + line.Positional().front() + "'";
  const auto value = [&line](const char* option, std::string& out) {
    const std::optional<std::string> given = line.Value(option);
    if (given) out = *given;
    return given.has_value();
  };
  parsed.help = line.Has("--help") || line.Has("-h");
  parsed.playMatch = !line.Has("--no-match");
  parsed.view.quiet = line.Has("--quiet");
  value("--backend", parsed.backend);
  value("--matchmaker", parsed.matchmaker);
  value("--identity", parsed.identity);
  value("--prefs", parsed.prefs);
  parsed.matchGiven = value("--match", parsed.match);
  if (parsed.matchGiven && parsed.match.empty()) return std::string("--match wants a file");
  parsed.autoplay = line.Has("--autoplay");
  if (value("--replay-out", parsed.replayOut) && parsed.replayOut.empty()) {
    return std::string("--replay-out wants a file");
  }
  if (value("--seeds", parsed.seeds) && !ValidSeeds(parsed.seeds)) {
    return "--seeds wants numbers such as 1,2,3, not '" + parsed.seeds + "'";
  }
  if (value("--input", parsed.input) && parsed.input.empty()) return std::string("--input wants a file");
  if (value("--player", parsed.player) && parsed.player.empty()) return std::string("--player wants a file");
  if (value("--auth-mode", parsed.authMode) && !AuthModeOf(parsed.authMode)) {
    return "--auth-mode wants mobile, desktop, launcher or console, not '" + parsed.authMode + "'";
  }
  std::string text;
  if (value("--journal", text)) parsed.view.extraChannels = SplitCommas(text);
  if (value("--timeout", text) && (!ParseNumber(text, parsed.timeoutSeconds) || !(parsed.timeoutSeconds > 0.0))) {
    return "--timeout wants a number of seconds above 0, not '" + text + "'";
  }
  if (value("--frame-time", text)) {
    double ms = 0.0;
    if (!ParseNumber(text, ms) || !(ms > 0.0) || ms > 60000.0) {
      return "--frame-time wants milliseconds above 0, not '" + text + "'";
    }
    parsed.frameUs = static_cast<std::int64_t>(ms * 1000.0);
  }
  if (value("--snapshots", parsed.snapshots) && parsed.snapshots.empty()) {
    return std::string("--snapshots wants a folder");
  }
  if (value("--random-seed", text)) {
    std::uint32_t seed = 0;
    if (!ParseNumber(text, seed)) return "--random-seed wants a number, not '" + text + "'";
    parsed.randomSeed = seed;
  }
  return std::nullopt;
}

// "http://127.0.0.1:8080/api" -> "127.0.0.1:8080"; none for anything but
// a plain http or https address.
std::optional<std::string> HostOf(const std::string& url) {
  std::string rest;
  if (url.rfind("http://", 0) == 0) {
    rest = url.substr(7);
  } else if (url.rfind("https://", 0) == 0) {
    rest = url.substr(8);
  } else {
    return std::nullopt;
  }
  rest = rest.substr(0, rest.find('/'));
  if (rest.empty() || rest.find_first_of(" \t\r\n?#@") != std::string::npos) return std::nullopt;
  return rest;
}

// The whole text of a file, or none when it cannot be read.
std::optional<std::string> ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream text;
  text << file.rdbuf();
  if (file.bad()) return std::nullopt;
  return text.str();
}

std::string HostName(const std::string& host) { return host.substr(0, host.rfind(':')); }

std::string SettingText(core::ClientSettings& settings, std::string_view key) {
  const std::optional<core::SecretSetting> value = settings.Get(key);
  return value.has_value() ? std::string(value->Reveal()) : std::string();
}

}  // namespace

int RunClientCommand(const std::vector<std::string>& arguments, const ClientCommandEnvironment& environment) {
  ClientArguments parsed;
  if (std::optional<std::string> problem = Parse(arguments, parsed)) {
    environment.m_Err << "skarnhold: " << *problem << "\n" << kUsage;
    return kClientExitUsage;
  }
  if (parsed.help) {
    environment.m_Out << kUsage;
    return kExitOk;
  }
  if (!parsed.snapshots.empty()) {
    std::error_code failed;
    std::filesystem::create_directories(parsed.snapshots, failed);
    if (failed || !std::filesystem::is_directory(parsed.snapshots)) {
      environment.m_Err << "skarnhold: --snapshots: " << parsed.snapshots << " is not a folder we can write to\n";
      return kClientExitUsage;
    }
  }

  std::optional<InputScript> script;
  if (!parsed.input.empty()) {
    const std::optional<std::string> text = ReadFile(parsed.input);
    if (!text) {
      environment.m_Err << "skarnhold: --input: cannot read " << parsed.input << "\n";
      return kClientExitUsage;
    }
    ParsedInputScript actions = ParseInputScript(*text);
    if (actions.problem) {
      environment.m_Err << "skarnhold: --input " << parsed.input << ": " << *actions.problem << "\n";
      return kClientExitUsage;
    }
    script.emplace(std::move(actions.actions));
  }
  std::string playerDocument;
  if (!parsed.player.empty()) {
    const std::optional<std::string> text = ReadFile(parsed.player);
    if (!text) {
      environment.m_Err << "skarnhold: --player: cannot read " << parsed.player << "\n";
      return kClientExitUsage;
    }
    if (!nlohmann::json::accept(*text)) {
      environment.m_Err << "skarnhold: --player: " << parsed.player << " is not a JSON document\n";
      return kClientExitUsage;
    }
    playerDocument = *text;
  }

  // The settings are read once up front, so a bad file stops the run
  // before anything starts.
  const core::ClientSettings::Environment processEnvironment = core::ClientSettings::ProcessEnvironment();
  std::filesystem::path settingsFile(core::ClientSettings::kDefaultFile);
  if (auto named = processEnvironment(std::string(core::ClientSettings::kFileVariable)); named && !named->empty()) {
    settingsFile = *named;
  }
  core::ClientSettings fileSettings(settingsFile, processEnvironment);
  if (!fileSettings.Problems().empty()) {
    for (const std::string& problem : fileSettings.Problems()) environment.m_Err << "skarnhold: " << problem << "\n";
    return kClientExitUsage;
  }
  std::string backendChoice = parsed.backend;
  if (backendChoice.empty()) backendChoice = SettingText(fileSettings, "backend");
  const bool embedded = backendChoice.empty() || backendChoice == "local";
  if (!playerDocument.empty() && !embedded) {
    environment.m_Err << "skarnhold: --player needs the local backend\n";
    return kClientExitUsage;
  }
  std::string validatorHost, matchmakerHost, identityHost;
  if (!embedded) {
    const std::optional<std::string> validator = HostOf(backendChoice);
    const std::optional<std::string> matchmaker = HostOf(parsed.matchmaker.empty() ? backendChoice : parsed.matchmaker);
    const std::optional<std::string> identity = HostOf(parsed.identity.empty() ? backendChoice : parsed.identity);
    if (!validator || !matchmaker || !identity) {
      environment.m_Err << "skarnhold: a backend is 'local' or an http address such as http://127.0.0.1:8080\n";
      return kClientExitUsage;
    }
    validatorHost = *validator;
    matchmakerHost = *matchmaker;
    identityHost = *identity;
  }
  const std::string serverConfig = SettingText(fileSettings, "serverConfig");

  engine::EngineConfig config = engine::Engine::ClientConfig();
  if (parsed.frameUs) config.clock = engine::WallClock::Source::Fake;
  if (parsed.randomSeed) config.randomSeed = *parsed.randomSeed;
  const AuthMode authMode = *AuthModeOf(parsed.authMode);
  // The desktop and launcher screens run on a machine with a mouse.
  if (authMode == AuthMode::DEFAULT || authMode == AuthMode::LAUNCHER) config.device.touch = false;
  if (embedded) {
    config.prefsFolder.clear();
  } else if (!parsed.prefs.empty()) {
    config.prefsFolder = parsed.prefs;
  }

  platform::FakeCloud cloud;
  std::unique_ptr<EmbeddedBackend> backend;
  if (embedded) {
    if (!environment.m_StartBackend) {
      environment.m_Err << "skarnhold: this build has no local backend\n";
      return kClientExitUsage;
    }
    try {
      // The build as the root names it once it is created.
      backend = environment.m_StartBackend(
          cloud, {serverConfig, playerDocument, config.device.deviceId, "GOOGLE_" + config.device.appVersion});
    } catch (const std::exception& error) {
      environment.m_Err << "skarnhold: the local backend did not start: " << error.what() << "\n";
      return kClientExitTimedOut;
    }
    validatorHost = backend->ValidatorHost();
    matchmakerHost = backend->MatchmakerHost();
    identityHost = backend->IdentityHost();
  } else if (!serverConfig.empty()) {
    // The cloud database stays in this process: seeded as the backend
    // would, so the start-up still gets its configuration.
    const nlohmann::json document = nlohmann::json::parse(serverConfig, nullptr, false);
    if (document.is_discarded() || !cloud.documents.Set("prod_server_data/--server_config--", document).Ok()) {
      environment.m_Err << "skarnhold: the setting serverConfig is not a JSON document\n";
      return kClientExitUsage;
    }
  }

  int exitCode = kExitOk;
  {
    engine::Engine engine(config);
    InstallFightRecording(engine, {parsed.autoplay, parsed.replayOut});
    // Fixed frames repeat exactly: each answer comes in a frame the run fixes.
    if (parsed.frameUs) engine.Facility<platform::HttpPacing>().lockStep = true;
    platform::FakeServices services(engine, cloud);
    net::ServicesOf(engine).Use(services);
    core::ClientSettings& settings = engine.Facility<core::ClientSettings>();
    settings.Override("localValidatorHost", validatorHost);
    settings.Override("localMatchmakerHost", matchmakerHost);
    settings.Override("localIdentityHost", identityHost);
    settings.Override(shell::PersistentManagers::kProbeHostSetting, HostName(validatorHost));
    settings.Override(shell::PersistentManagers::kIpLookupUrlSetting, "http://" + validatorHost + "/api/public/ip");
    engine::Assets& assets = engine.Facility<engine::Assets>();
    assets.SetRoot(environment.m_DefaultAssets);
    RegisterContentReaders(assets);
    std::function<void(const std::string&)> onLine;
    if (script) onLine = [&script](const std::string& line) { script->OnPrintedLine(line); };
    AttachClientView(engine.GetJournal(), environment.m_Out, parsed.view, std::move(onLine));
    engine.GetJournal().SetCapacity(2000);

    const auto started = std::chrono::steady_clock::now();
    shell::PersistentManagers& root =
        shell::CreatePersistentScene(engine, &services.supportDesk, environment.m_RegisterManagers);
    // Before the log-in scene loads, which picks its screen by the mode.
    if (auto* auth = engine.FindFirst<account::PersistentAuthManager>()) auth->SetMode(authMode);
    if (script) {
      EmbeddedBackend* embeddedBackend = backend.get();
      script->SetTolkPage([embeddedBackend](const std::string& tolkUser) -> std::optional<std::string> {
        if (embeddedBackend == nullptr) return "tolk-page needs the embedded backend (--backend local)";
        return embeddedBackend->CompleteTolkAttemptAs(tolkUser);
      });
    }
    if (net::BackendManager* session = root.m_BackendManager.Get()) {
      session->m_LocalHostTestValidator = true;
      session->m_LocalHostTestMatchMaker = true;
      session->m_LocalHostTestTolkID = true;
    }
    engine.GetJournal().Info("client", "start",
                             {{"version", engine.GetDevice().appVersion},
                              {"build", shell::PersistentManagers::BUILD},
                              {"target", "PROD"},
                              {"backend", embedded ? "embedded" : "remote"},
                              {"validator", validatorHost},
                              {"matchmaker", matchmakerHost},
                              {"identity", identityHost}});

    // After each frame, with --snapshots: the screen as drawn, named by the
    // frame's number; a picture that cannot be written stops the pictures.
    bool picturing = !parsed.snapshots.empty();
    const auto takePicture = [&] {
      if (!picturing) return;
      const std::filesystem::path path =
          std::filesystem::path(parsed.snapshots) / (std::to_string(engine.GetTime().FrameCount()) + ".png");
      if (!platform::WriteScreenPicture(engine, path).Ok()) {
        environment.m_Err << "skarnhold: could not write the picture " << path.string() << "\n";
        picturing = false;
      }
    };

    const auto timeout = std::chrono::duration<double>(parsed.timeoutSeconds);
    std::int64_t frameUs = parsed.frameUs.value_or(1000);
    std::int64_t frames = 0;
    auto last = std::chrono::steady_clock::now();
    bool running = true;
    while (running && root.CurrentStep() <= shell::PersistentManagers::kLastStep) {
      if (std::chrono::steady_clock::now() - started > timeout) break;
      running = engine.Frame(frameUs);
      ++frames;
      takePicture();
      const auto now = std::chrono::steady_clock::now();
      if (!parsed.frameUs) {
        frameUs = std::max<std::int64_t>(1, std::chrono::duration_cast<std::chrono::microseconds>(now - last).count());
      }
      last = now;
    }
    // On the engine's clock, so that fixed frames print the same figure.
    const std::int64_t elapsedMs = engine.GetTime().RealUs() / 1000;
    if (root.CurrentStep() <= shell::PersistentManagers::kLastStep) {
      environment.m_Out << "client: timed out waiting for step=" << root.CurrentStep() << " " << root.CurrentStepName()
                        << "\n";
      if (const shell::PopupsControl* popups = shell::CurrentPopups(engine)) {
        for (const shell::PopupsControl::ShownPopup& shown : popups->ShownPopups()) {
          environment.m_Out << "client: popup still shown " << shown.kind << " title=" << shown.title
                            << " text=" << shown.text << "\n";
        }
      }
      environment.m_Out << std::flush;
      return kClientExitTimedOut;
    }
    engine.GetJournal().Info("startup", "log-in scene reached",
                             {{"frames", std::to_string(frames)}, {"ms", std::to_string(elapsedMs)}});

    // The script is part of the goal: the same time-out covers it.
    bool scriptFailed = false;
    if (script) {
      while (running && !script->Done() && !script->Failed()) {
        if (std::chrono::steady_clock::now() - started > timeout) break;
        script->BeforeFrame(engine);
        if (script->Failed()) break;
        running = engine.Frame(frameUs);
        ++frames;
        takePicture();
        script->AfterFrame(engine);
        const auto now = std::chrono::steady_clock::now();
        if (!parsed.frameUs) {
          frameUs =
              std::max<std::int64_t>(1, std::chrono::duration_cast<std::chrono::microseconds>(now - last).count());
        }
        last = now;
      }
      if (script->Failed()) {
        engine.GetJournal().Error("client", *script->Failure());
      } else if (!script->Done()) {
        engine.GetJournal().Error(
            "client", running ? "timed out running the input script" : "the client quit before the input script ended");
      }
      scriptFailed = !script->Done();
      if (scriptFailed) exitCode = kClientExitTimedOut;
    }

    if (parsed.playMatch && parsed.matchGiven && !scriptFailed) {
      const std::filesystem::path match(parsed.match);
      engine.GetJournal().Info("match", "play", {{"file", match.string()}, {"seeds", parsed.seeds}});
      exitCode = RunSimCommand({"run", match.string(), "--seeds", parsed.seeds},
                               {environment.m_DefaultAssets, environment.m_Out, environment.m_Err});
    }
    root.QuitApplication();
    const auto quitStarted = std::chrono::steady_clock::now();
    while (engine.Frame(frameUs)) {
      takePicture();
      if (std::chrono::steady_clock::now() - quitStarted > timeout) break;
    }
    if (exitCode == kExitOk) exitCode = engine.ExitCode();
    engine.GetJournal().Info("client", "quit", {{"code", std::to_string(exitCode)}});
    engine.GetJournal().SetSink(nullptr);
  }
  return exitCode;
}

}  // namespace tools

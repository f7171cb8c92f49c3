#include "tools/client/client_command.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <system_error>
#include <utility>

#include "account/session/persistent_auth_manager.h"
#include "content/catalogue/content_readers.h"
#include "content/database/addressable_manager.h"
#include "content/defs/raid_def.h"
#include "core/cipher/string_cipher.h"
#include "core/settings/client_settings.h"
#include "engine/assets/assets.h"
#include "engine/core/engine.h"
#include "engine/core/json_depth.h"
#include "engine/core/scenes.h"
#include "engine/ui/ui_screen.h"
#include "fight/screen/fight_options.h"
#include "model/json/backend_json.h"
#include "model/server/server_config_data.h"
#include "net/rest/backend_addresses.h"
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
#include "shell/scenes/game_scene_manager.h"
#include "tools/character_viewer/character_viewer_manager.h"
#include "tools/client/autoplay_tap.h"
#include "tools/client/battle_points.h"
#include "tools/client/client_view.h"
#include "tools/client/fight_recording.h"
#include "tools/client/input_script.h"
#include "tools/client/output_paths.h"
#include "tools/client/play_driver.h"
#include "tools/client/run_shortfalls.h"
#include "tools/content_check/content_folder.h"
#include "tools/image_export/export_scene.h"
#include "tools/image_export/image_creator_manager.h"
#include "tools/match_runner/sim_command.h"

namespace tools {

namespace {

constexpr const char* kUsage =
    "usage: skarnhold [options]\n"
    "Runs the client headless: the start-up to the log-in scene, the input script, then with --match a\n"
    "match played by the simulator.\n"
    "  --backend local|URL   the backend: local starts one in this process (the default when none is\n"
    "                        configured); a URL such as http://127.0.0.1:8080 sends the traffic there\n"
    "  --matchmaker URL      with a backend URL, the matchmaker (default: the backend's URL)\n"
    "  --identity URL        with a backend URL, the identity platform (default: the backend's URL)\n"
    "  --prefs DIR           where the preferences live with a backend URL\n"
    "  --match FILE          after the script, the simulator plays this match (such as\n"
    "                        assets/matches/sample_raid.json)\n"
    "  --seeds A,B,C         its random seeds (default 1,2,3; only with --match)\n"
    "  --no-match            play no match after the script (not with --match)\n"
    "  --autoplay            the fight controller plays the local side of every fight, and a\n"
    "                        player taps what the tutorials wait for (\"client: autoplay tap PATH\")\n"
    "  --development         a developer build: the fight screen shows its debug buttons (no\n"
    "                        visuals, autoplay, skip to the stage's end)\n"
    "  --dump-screen         at the opening of each input phase, \"fight: screen round=N frame=F\"\n"
    "                        and the fight screen's draw list (frame F is --snapshots' DIR/F.png)\n"
    "  --play MODE           at the menus, the team selection launches a match: pvp, friendly,\n"
    "                        tournament, raid, endless, sandbox, training or training:RAID; the run\n"
    "                        ends once the scene after the fight is loaded, or at once with the\n"
    "                        reason when the match cannot start (a refusal, no friend to join)\n"
    "  --replay-out FILE     each finished fight's recorded match, for skarnhold-sim replay,\n"
    "                        and its match document as FILE.match.json\n"
    "  --input FILE          actions done once the log-in scene is reached, one a line: tap TARGET,\n"
    "                        type TARGET TEXT, choose DROPDOWN TEXT, key NAME, wait SECONDS,\n"
    "                        until TEXT SECONDS, tolk-page USER, drag CARD TARGET [STEPS] (TARGET\n"
    "                        a control, character:ID or area:allies|enemies), snapshot NAME\n"
    "                        (# comments)\n"
    "  --auth-mode MODE      the log-in screen: mobile (the default), desktop, launcher or console\n"
    "  --player FILE         the local backend's guest account is this player document (JSON)\n"
    "  --journal CHANNELS    more journal channels to print, comma-separated, or all\n"
    "  --quiet               print the match and errors only\n"
    "  --timeout S           seconds of real time to reach the goal (default 30)\n"
    "  --frame-time MS       fixed frames of MS milliseconds on a fake clock\n"
    "  --random-seed N       the engine's random seed\n"
    "  --snapshots DIR       a picture of the screen after each frame that drew something new\n"
    "                        (and of each --dump-screen frame), DIR/<frame>.png, and its draw\n"
    "                        list, DIR/<frame>.txt; a script with snapshot NAME lines gets\n"
    "                        DIR/NAME.png and DIR/NAME.txt at those lines instead\n"
    "  --export-cards DIR    instead of the log-in, every collectable hero skill's card at each of\n"
    "                        its levels as PNG files (with their draw lists beside them) in\n"
    "                        DIR/SpellImages/Originals/; prints each file written (no --match,\n"
    "                        no --play)\n"
    "  --character-viewer    instead of the log-in, the character viewer scene; the --input script\n"
    "                        drives its panels and camera (\"tools: spawn ...\", \"tools: play ...\"),\n"
    "                        else the run ends once its panels are set up (no --match, no\n"
    "                        --play, no --export-cards)\n"
    "  --help                this text\n";

struct ClientArguments {
  std::string backend;  // empty: as configured
  std::string matchmaker;
  std::string identity;
  std::string prefs;
  std::string match;
  bool matchGiven = false;
  bool autoplay = false;
  bool development = false;
  bool dumpScreen = false;
  std::string replayOut;    // empty: none written
  std::string exportCards;  // empty: no card export
  bool characterViewer = false;
  std::optional<PlayChoice> play;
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

// The microseconds of a --frame-time in milliseconds: from 1 to 60000, a
// whole number of microseconds ("16.667"), or none. Shorter frames would
// round to nothing and every wait would spin until the time-out.
std::optional<std::int64_t> FrameMicroseconds(const std::string& text) {
  const std::size_t point = text.find('.');
  const std::string whole = text.substr(0, point);
  std::string fraction = point == std::string::npos ? std::string() : text.substr(point + 1);
  while (fraction.size() > 3 && fraction.back() == '0') fraction.pop_back();
  std::int64_t ms = 0;
  std::int64_t part = 0;
  if (!ParseNumber(whole, ms) || fraction.size() > 3) return std::nullopt;
  if (point != std::string::npos && text.size() == point + 1) return std::nullopt;
  if (!std::all_of(fraction.begin(), fraction.end(), [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
  fraction.resize(3, '0');
  ParseNumber(fraction, part);
  const std::int64_t us = ms * 1000 + part;
  if (ms > 60000 || us < 1000 || us > 60'000'000) return std::nullopt;
  return us;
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
  static const std::vector<std::string> kOptions = {
      "--backend",     "--matchmaker", "--identity",   "--prefs",   "--match",       "--seeds",
      "--input",       "--player",     "--journal",    "--timeout", "--frame-time",  "--snapshots",
      "--random-seed", "--auth-mode",  "--replay-out", "--play",    "--export-cards"};
  static const std::vector<std::string> kFlags = {
      "--help", "-h", "--no-match", "--quiet", "--autoplay", "--dump-screen", "--character-viewer", "--development"};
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
  // An empty value would leave the option as if it were not given.
  if (value("--backend", parsed.backend) && parsed.backend.empty()) {
    return std::string("--backend wants local or a URL");
  }
  for (auto [option, out] :
       {std::pair{"--matchmaker", &parsed.matchmaker}, std::pair{"--identity", &parsed.identity}}) {
    if (value(option, *out) && out->empty()) return std::string(option) + " wants a URL";
  }
  if (value("--prefs", parsed.prefs) && parsed.prefs.empty()) return std::string("--prefs wants a folder");
  parsed.matchGiven = value("--match", parsed.match);
  if (parsed.matchGiven && parsed.match.empty()) return std::string("--match wants a file");
  if (parsed.matchGiven && !parsed.playMatch) {
    return std::string("--no-match plays no match: it cannot go with --match");
  }
  parsed.autoplay = line.Has("--autoplay");
  parsed.development = line.Has("--development");
  parsed.dumpScreen = line.Has("--dump-screen");
  if (value("--replay-out", parsed.replayOut) && parsed.replayOut.empty()) {
    return std::string("--replay-out wants a file");
  }
  std::string playText;
  if (value("--play", playText)) {
    parsed.play = ParsePlayChoice(playText);
    if (!parsed.play) {
      return "--play wants pvp, friendly, tournament, raid, endless, sandbox, training or training:RAID, not '" +
             playText + "'";
    }
  }
  const bool seedsGiven = value("--seeds", parsed.seeds);
  if (seedsGiven && !ValidSeeds(parsed.seeds)) {
    return "--seeds wants numbers such as 1,2,3, not '" + parsed.seeds + "'";
  }
  // The seeds are the match's: without one they would be dropped unsaid.
  if (seedsGiven && !parsed.matchGiven) {
    return std::string("--seeds goes with --match: they are the seeds of its match");
  }
  if (value("--input", parsed.input) && parsed.input.empty()) return std::string("--input wants a file");
  if (value("--player", parsed.player) && parsed.player.empty()) return std::string("--player wants a file");
  if (value("--auth-mode", parsed.authMode) && !AuthModeOf(parsed.authMode)) {
    return "--auth-mode wants mobile, desktop, launcher or console, not '" + parsed.authMode + "'";
  }
  std::string text;
  if (value("--journal", text)) {
    parsed.view.extraChannels = SplitCommas(text);
    const std::vector<std::string>& channels = parsed.view.extraChannels;
    if (channels.empty() || std::find(channels.begin(), channels.end(), "") != channels.end()) {
      return std::string("--journal wants channels, comma-separated, or all");
    }
  }
  if (value("--timeout", text) && (!ParseNumber(text, parsed.timeoutSeconds) || !(parsed.timeoutSeconds > 0.0))) {
    return "--timeout wants a number of seconds above 0, not '" + text + "'";
  }
  if (value("--frame-time", text)) {
    const std::optional<std::int64_t> us = FrameMicroseconds(text);
    if (!us) {
      return "--frame-time wants milliseconds from 1 to 60000 in whole microseconds, such as 16.667, not '" + text +
             "'";
    }
    parsed.frameUs = *us;
  }
  if (value("--export-cards", parsed.exportCards) && parsed.exportCards.empty()) {
    return std::string("--export-cards wants a folder");
  }
  parsed.characterViewer = line.Has("--character-viewer");
  if (parsed.characterViewer && !parsed.exportCards.empty()) {
    return std::string("--character-viewer and --export-cards are two runs: give one of them");
  }
  // Each of these runs in place of the log-in: what the log-in would lead
  // to, a match of the simulator or one from the menus, never comes.
  for (auto [tool, given] : {std::pair{"--export-cards", !parsed.exportCards.empty()},
                             std::pair{"--character-viewer", parsed.characterViewer}}) {
    if (!given) continue;
    if (parsed.matchGiven) return std::string(tool) + " replaces the run's goal: it cannot go with --match";
    if (parsed.play) return std::string(tool) + " replaces the run's goal: it cannot go with --play";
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

// The whole text of a regular file; the message of why not.
struct FileText {
  std::optional<std::string> text;
  std::string problem;
};
FileText ReadFile(const std::string& path) {
  std::error_code failed;
  if (std::filesystem::is_directory(path, failed)) return {std::nullopt, path + " is not a file"};
  std::ifstream file(path, std::ios::binary);
  if (!file) return {std::nullopt, "cannot read " + path};
  std::ostringstream text;
  text << file.rdbuf();
  if (file.bad()) return {std::nullopt, "cannot read " + path};
  return {text.str(), {}};
}

// The message for JSON text that must be one object nesting at most
// `maxDepth` levels, or none.
std::optional<std::string> ObjectProblem(const std::string& text, std::size_t maxDepth = engine::kJsonMaxDepth) {
  const engine::JsonRead read = engine::ReadJsonText(text, maxDepth);
  if (read.fault == engine::JsonTextFault::NotJson) return std::string("is not a JSON document");
  if (read.fault != engine::JsonTextFault::None) return "is " + engine::JsonTextFaultText(read.fault, maxDepth);
  if (!read.document->is_object()) return std::string("is not a JSON object");
  return std::nullopt;
}

// The message for a configuration document the start-up cannot take (it
// would wait for a usable one until the time-out), or none.
std::optional<std::string> ServerConfigProblem(const std::string& text) {
  if (Model::Json::IsBlank(text)) return std::string("the setting serverConfig is empty");
  if (std::optional<std::string> problem = ObjectProblem(text)) return "the setting serverConfig " + *problem;
  const Model::Json::ReadResult<Model::ServerConfigData> read = Model::Json::Read<Model::ServerConfigData>(text);
  if (!read.value) return "the setting serverConfig is not a server configuration: " + read.error;
  // The start-up holds this build against the version window of its
  // platform: a window that is missing or unreadable tells every log-in of
  // a new version.
  const Model::ServerConfigData::Settings& platform = read.value->GetCurrentSettings();
  for (const auto& [member, version] : {std::pair{"m_VersionLastValid", &platform.m_VersionLastValid},
                                        std::pair{"m_VersionCurrent", &platform.m_VersionCurrent}}) {
    if (!*version || !Model::ServerConfigData::ParseVersion(**version)) {
      return "the setting serverConfig is not a server configuration: the platform's settings (m_Settings." +
             std::string(Model::ServerConfigData::kBuildPrefix) + ", else m_BaseSettings) have no dotted version " +
             "number as " + member;
    }
  }
  return std::nullopt;
}

std::string HostName(const std::string& host) { return host.substr(0, host.rfind(':')); }

std::string SettingText(const core::ClientSettings& settings, std::string_view key) {
  const std::optional<core::SecretSetting> value = settings.Get(key);
  return value.has_value() ? std::string(value->Reveal()) : std::string();
}

// The settings without which the start-up cannot reach the log-in scene:
// the string cipher, the backend's secret and the configuration document.
constexpr std::string_view kStartUpSettings[] = {core::ClientSettings::kStringCipherKey,
                                                 core::ClientSettings::kStringCipherIv,
                                                 core::ClientSettings::kBackendSecret, "serverConfig"};

// Everything the run needs before an engine exists, or the message and
// exit code of why it cannot start.
struct RunInputs {
  std::optional<InputScript> script;
  std::string playerDocument;
  std::string serverConfig;
  bool embedded = true;
  std::string validatorHost, matchmakerHost, identityHost;
};

struct Refusal {
  std::string message;
  int code = kClientExitUsage;
};

std::optional<Refusal> ReadInputFiles(const ClientArguments& parsed, RunInputs& inputs) {
  // The outputs first: a path that can never be written is refused before
  // anything starts.
  if (!parsed.snapshots.empty()) {
    if (std::optional<std::string> problem = WritableFolderProblem(parsed.snapshots)) {
      return Refusal{"--snapshots: " + *problem};
    }
  }
  if (!parsed.exportCards.empty()) {
    if (std::optional<std::string> problem = WritableFolderProblem(parsed.exportCards)) {
      return Refusal{"--export-cards: " + *problem};
    }
  }
  if (!parsed.replayOut.empty()) {
    for (const std::string& file : {parsed.replayOut, MatchDocumentPath(parsed.replayOut)}) {
      if (std::optional<std::string> problem = WritableFileProblem(file)) return Refusal{"--replay-out: " + *problem};
    }
  }
  if (!parsed.input.empty()) {
    const FileText file = ReadFile(parsed.input);
    if (!file.text) return Refusal{"--input: " + file.problem};
    ParsedInputScript actions = ParseInputScript(*file.text);
    if (actions.problem) return Refusal{"--input " + parsed.input + ": " + *actions.problem};
    inputs.script.emplace(std::move(actions.actions));
  }
  // The match is played at the end of the run: its file is read now, so a
  // missing one does not wait for the log-in and the script.
  if (parsed.matchGiven) {
    const FileText file = ReadFile(parsed.match);
    if (!file.text) return Refusal{"--match: " + file.problem};
    if (std::optional<std::string> problem = ObjectProblem(*file.text)) {
      return Refusal{"--match: " + parsed.match + " " + *problem};
    }
  }
  if (!parsed.player.empty()) {
    const FileText file = ReadFile(parsed.player);
    if (!file.text) return Refusal{"--player: " + file.problem};
    // The document reaches the client inside the backend's answer, whose
    // envelope and player-data reply take two of the levels its readers
    // take: it must fit as it arrives, not only as it is.
    constexpr std::size_t kAnswerLevels = 2;
    if (std::optional<std::string> problem = ObjectProblem(*file.text, engine::kJsonMaxDepth - kAnswerLevels)) {
      return Refusal{"--player: " + parsed.player + " " + *problem};
    }
    inputs.playerDocument = *file.text;
  }
  return std::nullopt;
}

// The settings are read once up front, so a bad file stops the run before
// anything starts.
std::optional<Refusal> ReadRunSettings(const ClientArguments& parsed, RunInputs& inputs) {
  const core::ClientSettings::Environment processEnvironment = core::ClientSettings::ProcessEnvironment();
  std::filesystem::path settingsFile(core::ClientSettings::kDefaultFile);
  if (auto named = processEnvironment(std::string(core::ClientSettings::kFileVariable)); named && !named->empty()) {
    settingsFile = *named;
  }
  const core::ClientSettings settings(settingsFile, processEnvironment);
  if (!settings.Problems().empty()) {
    std::string message;
    for (const std::string& problem : settings.Problems())
      message += (message.empty() ? "" : "\nskarnhold: ") + problem;
    return Refusal{message};
  }
  std::string missing;
  for (std::string_view key : kStartUpSettings) {
    if (!settings.Get(key)) missing += (missing.empty() ? "" : ", ") + std::string(key);
  }
  if (!missing.empty()) {
    return Refusal{"the settings of " + settingsFile.string() + " and the environment lack " + missing};
  }
  std::vector<std::string> unusable = net::RequestLimitProblems(settings);
  for (std::string& problem : GameUtils::StringCipher::KeyProblems(settings)) unusable.push_back(std::move(problem));
  inputs.serverConfig = SettingText(settings, "serverConfig");
  if (std::optional<std::string> problem = ServerConfigProblem(inputs.serverConfig)) unusable.push_back(*problem);
  if (!unusable.empty()) {
    std::string message;
    for (const std::string& problem : unusable) message += (message.empty() ? "" : "\nskarnhold: ") + problem;
    return Refusal{message};
  }

  std::string backendChoice = parsed.backend;
  if (backendChoice.empty()) backendChoice = SettingText(settings, "backend");
  inputs.embedded = backendChoice.empty() || backendChoice == "local";
  if (!inputs.playerDocument.empty() && !inputs.embedded) return Refusal{"--player needs the local backend"};
  if (inputs.embedded) {
    // The local backend plays all three services on ports of its own and
    // keeps its runs first starts: these would go unused.
    for (auto [option, given] :
         {std::pair{"--matchmaker", &parsed.matchmaker}, std::pair{"--identity", &parsed.identity}}) {
      if (!given->empty()) {
        return Refusal{std::string(option) + " goes with a --backend URL: the local backend plays it itself"};
      }
    }
    if (!parsed.prefs.empty()) {
      return Refusal{"--prefs goes with a --backend URL: the local backend's runs keep no preferences"};
    }
    return std::nullopt;
  }
  const std::optional<std::string> validator = HostOf(backendChoice);
  const std::optional<std::string> matchmaker = HostOf(parsed.matchmaker.empty() ? backendChoice : parsed.matchmaker);
  const std::optional<std::string> identity = HostOf(parsed.identity.empty() ? backendChoice : parsed.identity);
  if (!validator || !matchmaker || !identity) {
    return Refusal{"a backend is 'local' or an http address such as http://127.0.0.1:8080"};
  }
  inputs.validatorHost = *validator;
  inputs.matchmakerHost = *matchmaker;
  inputs.identityHost = *identity;
  return std::nullopt;
}

// A training ground names a raid the content has; the content is read as
// the start-up reads it, before anything starts.
std::optional<Refusal> CheckPlayedRaid(const ClientArguments& parsed, const ClientCommandEnvironment& environment) {
  if (!parsed.play || parsed.play->raidId.empty()) return std::nullopt;
  ContentFolder content(environment.m_DefaultAssets);
  if (!content.Finished())
    return Refusal{"--play: the content of " + environment.m_DefaultAssets.string() + " does not load"};
  for (const RaidDef* raid : content.Definitions().GetAllRaids()) {
    if (raid != nullptr && raid->m_Id == parsed.play->raidId) return std::nullopt;
  }
  return Refusal{"--play: no raid is called '" + parsed.play->raidId + "'"};
}

engine::EngineConfig EngineConfigOf(const ClientArguments& parsed, bool embedded) {
  engine::EngineConfig config = engine::Engine::ClientConfig();
  if (parsed.frameUs) config.clock = engine::WallClock::Source::Fake;
  if (parsed.randomSeed) config.randomSeed = *parsed.randomSeed;
  const AuthMode authMode = *AuthModeOf(parsed.authMode);
  // The desktop and launcher screens run on a machine with a mouse.
  if (authMode == AuthMode::DEFAULT || authMode == AuthMode::LAUNCHER) config.device.touch = false;
  config.device.development = parsed.development;
  if (embedded) {
    config.prefsFolder.clear();
  } else if (!parsed.prefs.empty()) {
    config.prefsFolder = parsed.prefs;
  }
  return config;
}

// Starts the embedded backend, or seeds the process's cloud as a remote
// backend's would be; fills the hosts.
std::optional<Refusal> PrepareBackend(const ClientCommandEnvironment& environment, const engine::EngineConfig& config,
                                      platform::FakeCloud& cloud, RunInputs& inputs,
                                      std::unique_ptr<EmbeddedBackend>& backend) {
  if (!inputs.embedded) {
    if (inputs.serverConfig.empty()) return std::nullopt;
    // The cloud database stays in this process: seeded as the backend
    // would, so the start-up still gets its configuration.
    engine::JsonRead document = engine::ReadJsonText(inputs.serverConfig);
    if (!document.document || !cloud.documents.Set("prod_server_data/--server_config--", *document.document).Ok()) {
      return Refusal{"the setting serverConfig is not a JSON object"};
    }
    return std::nullopt;
  }
  if (!environment.m_StartBackend) return Refusal{"this build has no local backend"};
  try {
    // The build as the root names it once it is created.
    // The assets' sample match is the one a queue finds.
    const FileText sample = ReadFile((environment.m_DefaultAssets / "matches" / "sample_match.json").string());
    std::string matchDocument = sample.text.value_or(std::string());
    // The weekly and the endless raid's queues find the sample raids.
    std::map<std::string, std::string> raids;
    for (const auto& [queueType, file] :
         {std::pair{"RAID_PVE", "sample_raid.json"}, std::pair{"ENDLESS_PVE", "sample_endless.json"}}) {
      const FileText raid = ReadFile((environment.m_DefaultAssets / "matches" / file).string());
      if (raid.text) raids.emplace(queueType, *raid.text);
    }
    backend = environment.m_StartBackend(cloud, {inputs.serverConfig, inputs.playerDocument, config.device.deviceId,
                                                 "GOOGLE_" + config.device.appVersion, std::move(matchDocument),
                                                 environment.m_DefaultAssets, std::move(raids)});
  } catch (const std::exception& error) {
    return Refusal{std::string("the local backend did not start: ") + error.what(), kClientExitTimedOut};
  }
  inputs.validatorHost = backend->ValidatorHost();
  inputs.matchmakerHost = backend->MatchmakerHost();
  inputs.identityHost = backend->IdentityHost();
  return std::nullopt;
}

// The one frame loop of every phase of a run: real frames measured on the
// steady clock or fixed ones, with --snapshots a picture of each frame
// whose draw list changed, and the run's time-out.
class FrameLoop {
 public:
  using Clock = std::chrono::steady_clock;

  // `named`: the script names its pictures, and the frames take none of
  // their own.
  FrameLoop(engine::Engine& engine, const ClientArguments& parsed, bool named)
      : engine_(engine),
        fixed_(parsed.frameUs.has_value()),
        frameUs_(parsed.frameUs.value_or(1000)),
        timeout_(std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(parsed.timeoutSeconds))),
        snapshots_(parsed.snapshots),
        named_(named),
        tap_(parsed.autoplay),
        last_(Clock::now()) {
    // Without a picture of each frame no draw list is read each frame: the
    // render step only lays the screen out, and a screen dump or a named
    // picture records its list.
    engine_.Facility<engine::UiScreen>().SetRecordEachFrame(!snapshots_.empty() && !named_);
  }

  // The screen as last drawn as the picture `name`, with its draw list
  // beside it; the message of why it could not be written, or none. Without
  // a pictures' folder, nothing.
  std::optional<std::string> NamedPicture(const std::string& name) {
    if (snapshots_.empty()) return std::nullopt;
    return WritePicture(std::filesystem::path(snapshots_) / name, engine_.Facility<engine::UiScreen>().Dump());
  }

  // Frames until `done` holds, the engine stops or `deadline` passes.
  // `before` and `after` run around each frame. False when the engine
  // stopped.
  bool RunUntil(Clock::time_point deadline, const std::function<bool()>& done, const std::function<void()>& before = {},
                const std::function<void()>& after = {}) {
    while (running_ && !done()) {
      if (Clock::now() > deadline) break;
      if (before) {
        before();
        if (done()) break;
      }
      tap_.BeforeFrame(engine_);
      running_ = engine_.Frame(frameUs_);
      ++frames_;
      Picture();
      if (after) after();
      const Clock::time_point now = Clock::now();
      if (!fixed_) {
        frameUs_ =
            std::max<std::int64_t>(1, std::chrono::duration_cast<std::chrono::microseconds>(now - last_).count());
      }
      last_ = now;
    }
    return running_;
  }

  Clock::time_point DeadlineFrom(Clock::time_point start) const { return start + timeout_; }
  std::int64_t Frames() const { return frames_; }
  bool Running() const { return running_; }

 private:
  // The screen as drawn, named by the frame's number, with its draw list
  // beside it; a frame that drew what the last one drew leaves none. A
  // picture that cannot be written stops the pictures.
  void Picture() {
    if (snapshots_.empty()) return;
    // A frame whose fight screen was dumped names its picture.
    const bool dumped = engine_.Facility<fight::FightOptions>().screenDumpFrame == engine_.GetTime().FrameCount();
    if (named_ && !dumped) return;
    std::string dump = engine_.Facility<engine::UiScreen>().Dump();
    if (pictured_ && dump == lastDump_ && !dumped) return;
    pictured_ = true;
    lastDump_ = std::move(dump);
    const std::string frame = std::to_string(engine_.GetTime().FrameCount());
    if (std::optional<std::string> problem = WritePicture(std::filesystem::path(snapshots_) / frame, lastDump_)) {
      // The run goes on without pictures, and fails at its end.
      NoteShortfall(engine_, "the pictures stopped at frame " + frame + ": " + *problem);
      snapshots_.clear();
    }
  }

  // `stem`.png and its draw list `stem`.txt; the message of why one could
  // not be written, or none.
  std::optional<std::string> WritePicture(const std::filesystem::path& stem, const std::string& dump) {
    std::filesystem::path picture = stem;
    picture += ".png";
    std::filesystem::path drawList = stem;
    drawList += ".txt";
    std::ofstream list(drawList, std::ios::binary | std::ios::trunc);
    list << dump;
    list.close();
    if (!list) return drawList.string() + " could not be written";
    if (!platform::WriteScreenPicture(engine_, picture).Ok()) return picture.string() + " could not be written";
    return std::nullopt;
  }

  engine::Engine& engine_;
  bool fixed_;
  std::int64_t frameUs_;
  Clock::duration timeout_;
  std::string snapshots_;
  bool named_;
  AutoplayTap tap_;
  Clock::time_point last_;
  std::int64_t frames_ = 0;
  bool running_ = true;
  bool pictured_ = false;
  std::string lastDump_;
};

// Prints where the start-up waited and the popups still shown.
void ReportStartUpTimeOut(engine::Engine& engine, const shell::PersistentManagers& root, std::ostream& out) {
  out << "client: timed out waiting for step=" << root.CurrentStep() << " " << root.CurrentStepName() << "\n";
  if (const shell::PopupsControl* popups = shell::CurrentPopups(engine)) {
    for (const shell::PopupsControl::ShownPopup& shown : popups->ShownPopups()) {
      out << "client: popup still shown " << shown.kind << " title=" << shown.title << " text=" << shown.text << "\n";
    }
  }
  out << std::flush;
}

// Destroys the persistent root when the run ends, while the platform
// services its managers call on their way out are still there: they go
// before the engine, whose own tear-down would come too late (a guest's
// cloud session is signed out as its manager goes).
class RootTearDown {
 public:
  RootTearDown(engine::Engine& engine, shell::PersistentManagers& root) : engine_(engine), root_(root) {}
  RootTearDown(const RootTearDown&) = delete;
  RootTearDown& operator=(const RootTearDown&) = delete;
  ~RootTearDown() { engine_.DestroyNow(root_.GetObject()); }

 private:
  engine::Engine& engine_;
  shell::PersistentManagers& root_;
};

// Plays the script on the log-in scene, with the team selection of --play
// beside it; false when it did not end.
bool PlayScript(engine::Engine& engine, FrameLoop& loop, FrameLoop::Clock::time_point deadline, InputScript& script,
                PlayDriver* play) {
  loop.RunUntil(
      deadline, [&script] { return script.Done() || script.Failed(); },
      [&] {
        script.BeforeFrame(engine);
        if (play != nullptr) play->BeforeFrame();
      },
      [&] { script.AfterFrame(engine); });
  if (script.Failed()) {
    engine.GetJournal().Error("client", *script.Failure());
  } else if (!script.Done()) {
    engine.GetJournal().Error("client", loop.Running() ? "timed out running the input script"
                                                       : "the client quit before the input script ended");
  }
  return script.Done();
}

// Once the script is done, an answer of an error status that it does not
// ask for still fails the run: each is an error line, and the exit code 1.
void NoteUnaskedAnswers(engine::Engine& engine, InputScript* script) {
  if (script == nullptr || !script->Done()) return;
  for (const std::string& answer : script->TakeUnaskedAnswers()) {
    NoteShortfall(engine, "an answer the script does not ask for: " + answer);
  }
}

// With --play, runs until the scene after the fight is loaded; false when
// it was not.
bool PlayThroughSelection(engine::Engine& engine, FrameLoop& loop, FrameLoop::Clock::time_point deadline,
                          PlayDriver& play, InputScript* script) {
  loop.RunUntil(
      deadline, [&play] { return play.Done() || play.Failure().has_value(); }, [&play] { play.BeforeFrame(); },
      [&engine, script] { NoteUnaskedAnswers(engine, script); });
  if (play.Failure()) {
    engine.GetJournal().Error("client", *play.Failure());
  } else if (!play.Done()) {
    engine.GetJournal().Error("client", loop.Running() ? "timed out waiting for the scene after the fight"
                                                       : "the client quit before the fight ended");
  }
  return play.Done();
}

// The managers go the way a quit takes them; the exit code is the goal's,
// else the engine's.
int Quit(engine::Engine& engine, shell::PersistentManagers& root, FrameLoop& loop, int exitCode, InputScript* script) {
  root.QuitApplication();
  loop.RunUntil(loop.DeadlineFrom(FrameLoop::Clock::now()), [] { return false; });
  NoteUnaskedAnswers(engine, script);
  // Something asked for and not done (its error line named it) fails the run.
  if (exitCode == kExitOk && !engine.Facility<RunShortfalls>().missed.empty()) exitCode = kClientExitFailed;
  if (exitCode == kExitOk) exitCode = engine.ExitCode();
  engine.GetJournal().Info("client", "quit", {{"code", std::to_string(exitCode)}});
  engine.GetJournal().SetSink(nullptr);
  return exitCode;
}

// The card export in place of the log-in, in its own scene: false when the
// scene does not load or the export is refused (its error line says why) or
// does not end in time.
bool ExportCards(engine::Engine& engine, FrameLoop& loop, FrameLoop::Clock::time_point deadline,
                 const std::string& folder) {
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
  const engine::SceneOp load = engine.GetScenes().LoadAdditive(kExportScene);
  loop.RunUntil(deadline, [&load] { return load.IsDone(); });
  ImageCreatorManager* manager = load.Succeeded() ? engine.FindFirst<ImageCreatorManager>() : nullptr;
  if (manager == nullptr) {
    engine.GetJournal().Error("client", "the card export scene did not load");
    return false;
  }
  manager->exportRoot = folder;
  if (!manager->CreateAllSpellImages()) return false;
  // The loop reports only whether the engine still runs: a deadline that
  // cuts the export short is a failure of its own.
  if (!loop.RunUntil(deadline, [manager] { return !manager->Running(); })) {
    engine.GetJournal().Error("client", "the client quit before the card export ended");
    return false;
  }
  if (manager->Running()) {
    engine.GetJournal().Error("client", "timed out waiting for the card export");
    return false;
  }
  // Its error line says how far it got.
  return !manager->Failed();
}

// The character viewer in place of the log-in: loaded through the scene
// manager, then driven by the script, or left once its panels are set up;
// false when that does not happen in time.
bool RunCharacterViewer(engine::Engine& engine, shell::PersistentManagers& root, FrameLoop& loop,
                        FrameLoop::Clock::time_point deadline, InputScript* script) {
  shell::GameSceneManager* scenes = root.m_GameScenesManager.Get();
  if (scenes == nullptr) {
    engine.GetJournal().Error("client", "the character viewer needs the scene manager");
    return false;
  }
  engine::StartTask(*scenes, scenes->LoadCharacterViewerScene(true));
  if (script != nullptr) return PlayScript(engine, loop, deadline, *script, nullptr);
  const auto ready = [&engine] {
    const CharacterViewerManager* viewer = CharacterViewerManager::Instance(engine);
    return viewer != nullptr && viewer->m_Ready;
  };
  loop.RunUntil(deadline, ready);
  if (!ready()) {
    engine.GetJournal().Error("client", loop.Running() ? "timed out waiting for the character viewer"
                                                       : "the client quit before the character viewer was set up");
  }
  return ready();
}

// The client's run once its inputs are read: the engine, the start-up to
// the log-in scene, the script (or a tool run), the match and the quit.
int RunClient(const ClientArguments& parsed, const ClientCommandEnvironment& environment, RunInputs& inputs,
              const engine::EngineConfig& config, platform::FakeCloud& cloud, EmbeddedBackend* backend) {
  engine::Engine engine(config);
  InstallFightRecording(engine, {parsed.autoplay, parsed.replayOut, parsed.dumpScreen});
  // Fixed frames repeat exactly: each answer comes in a frame the run fixes.
  if (parsed.frameUs) engine.Facility<platform::HttpPacing>().lockStep = true;
  platform::FakeServices services(engine, cloud);
  net::ServicesOf(engine).Use(services);
  core::ClientSettings& settings = engine.Facility<core::ClientSettings>();
  settings.Override("localValidatorHost", inputs.validatorHost);
  settings.Override("localMatchmakerHost", inputs.matchmakerHost);
  settings.Override("localIdentityHost", inputs.identityHost);
  settings.Override(shell::PersistentManagers::kProbeHostSetting, HostName(inputs.validatorHost));
  settings.Override(shell::PersistentManagers::kIpLookupUrlSetting,
                    "http://" + inputs.validatorHost + "/api/public/ip");
  engine::Assets& assets = engine.Facility<engine::Assets>();
  assets.SetRoot(environment.m_DefaultAssets);
  RegisterContentReaders(assets);
  std::optional<InputScript>& script = inputs.script;
  std::optional<PlayDriver> play;
  if (parsed.play) play.emplace(engine, *parsed.play, !inputs.embedded);
  std::function<void(const std::string&)> onLine;
  if (script || play) {
    onLine = [&script, &play](const std::string& line) {
      if (script) script->OnPrintedLine(line);
      if (play) play->OnPrintedLine(line);
    };
  }
  AttachClientView(engine.GetJournal(), environment.m_Out, parsed.view, std::move(onLine));
  engine.GetJournal().SetCapacity(2000);

  const auto started = FrameLoop::Clock::now();
  shell::PersistentManagers& root =
      shell::CreatePersistentScene(engine, &services.supportDesk, environment.m_RegisterManagers);
  if (parsed.autoplay && environment.m_InstallAutoplayPlayer) environment.m_InstallAutoplayPlayer(engine);
  const RootTearDown tearDown(engine, root);
  // Before the log-in scene loads, which picks its screen by the mode.
  if (auto* auth = engine.FindFirst<account::PersistentAuthManager>()) auth->SetMode(*AuthModeOf(parsed.authMode));
  if (script) {
    script->SetTolkPage([backend](const std::string& tolkUser) -> std::optional<std::string> {
      if (backend == nullptr) return "tolk-page needs the embedded backend (--backend local)";
      return backend->CompleteTolkAttemptAs(tolkUser);
    });
    script->SetWorldPoints(BattleScreenPoint);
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
                            {"backend", inputs.embedded ? "embedded" : "remote"},
                            {"validator", inputs.validatorHost},
                            {"matchmaker", inputs.matchmakerHost},
                            {"identity", inputs.identityHost}});

  FrameLoop loop(engine, parsed, script && script->NamesSnapshots());
  if (script) script->SetSnapshot([&loop](const std::string& name) { return loop.NamedPicture(name); });
  const auto deadline = loop.DeadlineFrom(started);
  const auto startedUp = [&root] { return root.CurrentStep() > shell::PersistentManagers::kLastStep; };
  loop.RunUntil(deadline, startedUp);
  if (!startedUp()) {
    ReportStartUpTimeOut(engine, root, environment.m_Out);
    // The managers still go the way a quit takes them, while the services
    // they hold are there; nothing more is printed.
    engine.GetJournal().SetSink(nullptr);
    root.QuitApplication();
    loop.RunUntil(loop.DeadlineFrom(FrameLoop::Clock::now()), [] { return false; });
    return kClientExitTimedOut;
  }
  // On the engine's clock, so that fixed frames print the same figure.
  engine.GetJournal().Info(
      "startup", "log-in scene reached",
      {{"frames", std::to_string(loop.Frames())}, {"ms", std::to_string(engine.GetTime().RealUs() / 1000)}});

  int exitCode = kExitOk;
  InputScript* const played = script ? &*script : nullptr;
  if (!parsed.exportCards.empty()) {
    if (!ExportCards(engine, loop, deadline, parsed.exportCards)) exitCode = kClientExitTimedOut;
    return Quit(engine, root, loop, exitCode, played);
  }
  if (parsed.characterViewer) {
    if (!RunCharacterViewer(engine, root, loop, deadline, played)) exitCode = kClientExitTimedOut;
    return Quit(engine, root, loop, exitCode, played);
  }
  // The script is part of the goal: the same time-out covers it.
  const bool scriptDone = !script || PlayScript(engine, loop, deadline, *script, play ? &*play : nullptr);
  if (!scriptDone) exitCode = kClientExitTimedOut;
  if (play && scriptDone && !PlayThroughSelection(engine, loop, deadline, *play, played)) {
    exitCode = kClientExitTimedOut;
  }
  if (parsed.playMatch && parsed.matchGiven && scriptDone) {
    const std::filesystem::path match(parsed.match);
    engine.GetJournal().Info("match", "play", {{"file", match.string()}, {"seeds", parsed.seeds}});
    exitCode = RunSimCommand({"run", match.string(), "--seeds", parsed.seeds},
                             {environment.m_DefaultAssets, environment.m_Out, environment.m_Err});
  }
  return Quit(engine, root, loop, exitCode, played);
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
  RunInputs inputs;
  platform::FakeCloud cloud;
  std::unique_ptr<EmbeddedBackend> backend;
  std::optional<Refusal> refused = ReadInputFiles(parsed, inputs);
  if (!refused) refused = ReadRunSettings(parsed, inputs);
  if (!refused) refused = CheckPlayedRaid(parsed, environment);
  const engine::EngineConfig config = EngineConfigOf(parsed, inputs.embedded);
  if (!refused) refused = PrepareBackend(environment, config, cloud, inputs, backend);
  if (refused) {
    environment.m_Err << "skarnhold: " << refused->message << "\n";
    return refused->code;
  }
  return RunClient(parsed, environment, inputs, config, cloud, backend.get());
}

}  // namespace tools

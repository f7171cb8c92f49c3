// The headless client end to end, in this process: against its embedded
// backend (the steps in order, the match printed as skarnhold-sim prints
// it, no secret in the output, a first launch every run) and against a
// local backend started apart; the time-out names the step it waited
// at; bad arguments end with 2.
#include "tools/client/client_command.h"

#include <stdlib.h>
#include <unistd.h>

#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <regex>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "account/register_managers.h"
#include "backend/backend_command.h"
#include "backend/client_backend.h"
#include "backend/loopback_backend.h"
#include "engine/core/device_profile.h"
#include "fight/register_managers.h"
#include "menus/register_managers.h"
#include "platform/testing/png_reader.h"
#include "platform/testing/temp_dir.h"
#include "sim/records/enums.h"
#include "tools/client/client_run_fixture.h"
#include "tools/client/fight_recording.h"
#include "tools/client/replayed_rewards.h"
#include "tools/image_export/export_scene.h"
#include "tools/match_runner/sim_command.h"
#include "ui/register_managers.h"

namespace tools {
namespace {

using client_testing::ClientCommand;
using client_testing::ClientRun;
using client_testing::Embedded;
using client_testing::English;
using client_testing::ExpectThePlaybackOfEachFight;
using client_testing::kSource;

std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

TEST_F(ClientCommand, WithAMatchTheClientStartsUpAndPrintsItAsTheSimulatorDoes) {
  const ClientRun run = Client({"--match", (kSource / "assets/matches/sample_raid.json").string()});
  ASSERT_EQ(run.code, 0) << run.out << run.err;
  const std::vector<std::string> lines = run.Lines();
  ASSERT_FALSE(lines.empty());
  EXPECT_NE(lines.front().find("client: start version="), std::string::npos);
  EXPECT_NE(lines.front().find("backend=embedded"), std::string::npos);
  int nextStep = 0;
  std::size_t matchAt = lines.size();
  bool reached = false;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string marker = "startup: step=" + std::to_string(nextStep) + " ";
    if (lines[i].find(marker) != std::string::npos) ++nextStep;
    if (lines[i].find("startup: log-in scene reached") != std::string::npos) reached = true;
    if (lines[i].find("match: play file=") != std::string::npos) matchAt = i;
  }
  EXPECT_EQ(nextStep, 16);
  EXPECT_TRUE(reached);
  ASSERT_LT(matchAt, lines.size());
  EXPECT_NE(lines.back().find("client: quit code=0"), std::string::npos);

  std::ostringstream simOut, simErr;
  ASSERT_EQ(RunSimCommand({"run", (kSource / "assets/matches/sample_raid.json").string(), "--seeds", "1,2,3"},
                          {kSource / "assets", simOut, simErr}),
            0);
  std::string printed;
  for (std::size_t i = matchAt + 1; i + 1 < lines.size(); ++i) printed += lines[i] + "\n";
  EXPECT_EQ(printed, simOut.str());

  // Every run is a first launch: its preferences stay in memory.
  ASSERT_NE(embedded_, nullptr);
  EXPECT_EQ(run.out.find("X-Vorn-Secret"), std::string::npos);
  for (const char* secret : {"Qw#4nTbv8&kDh2Jm9Xr@", "skarnholdgame_supportdesk_20260101000000001-5c0a9e3b7d214f6"}) {
    EXPECT_EQ(run.out.find(secret), std::string::npos) << secret;
  }
}

TEST_F(ClientCommand, TheMainCommandLogsANewGuestInAndPlaysTheFirstTutorial) {
  // The main job's time limit: the chest room after the fight takes its time.
  const ClientRun run =
      Client({"--autoplay", "--timeout", "120", "--input", (kSource / "assets/input/guest_first_start.txt").string()});
  ASSERT_EQ(run.code, 0) << run.out << run.err;
  const std::vector<std::string> lines = run.Lines();
  // Each in this order, other lines between them allowed.
  const std::vector<std::string> ordered = {
      "client: start ",
      "scene: loaded LOGIN_SCENE",
      "login: button TolkButton text=" + English("LOGIN/TID_BUTTON_TOLK_LOGIN"),
      "login: button GuestButton text=" + English("LOGIN/TID_BUTTON_PLAY_AS_GUEST"),
      "login: alert text=",
      "startup: log-in scene reached",
      "client: input 4 tap GuestButton",
      "http: POST /api/auth/guest/login status=200 code=6 ",
      "http: POST /api/auth/guest/register status=200 code=0 ",
      "http: GET /api/GetPlayerData status=200 code=0 ",
      "ui.popups: show CONFIRMATION title=" + Upper(English("POPUPS/TID_INFORMATION")) +
          " text=" + English("LOGIN/TID_ACCEPT_EULA_TOS") + " subtext=" + English("LOGIN/TID_REQUIRED_TO_PLAY") +
          " buttons=" + English("POPUPS/TID_BUTTON_ACCEPT"),
      "client: input 6 tap Accept",
      "http: PUT /api/users/self/legal status=200 code=0 ",
      "startup: AllManagersInitializedPost",
      "login: first tutorial requested",
      "fight: start type=TRAINING raid=raid_0008 server=local",
      "fight: input open round=1 mana=",
      "fight: input close round=1 by=ready chosen=1",
      "fight: hand over round=1 to=local actions=",
      "fight: answer round=1 seeds=",
      "fight: input open round=2 mana=",
      "fight: end state=VICTORY",
      "http: PUT /api/players/self/accountflag/tutorial status=200 code=0 ",
      "fight: rewards chests=chest_0040 elo=40 ",
      "scene: load TREASURE_ROOM",
      "scene: loaded TREASURE_ROOM",
      "menus.treasure: visit mode=TUTORIAL chests=1",
      "menus.treasure: open chest=chest_0040",
      "http: POST /api/inventory/chests/claim status=200 code=0 ",
      "menus.treasure: loot chest=chest_0040 items=SOFT_CURRENCY\u00d750,SKILL_COPY:skill_0005\u00d72,",
      "ui.popups: show SKILL_DETAILS",
      "menus.treasure: leave mode=TUTORIAL",
      "scene: load MENUS",
      "scene: loaded MENUS",
      "menus: section HOME from=UNDEFINED title=",
      "menus: loaded section=HOME visors=",
      "client: quit code=0",
  };
  EXPECT_EQ(run.out.find("fight.raid:"), std::string::npos) << "the widget lines stay out of the default view";
  // A guest still in the tutorials is offered no daily reward.
  EXPECT_EQ(run.out.find("DAILY_REWARDS"), std::string::npos);
  // The chest room is left by its own claim, not by a scripted back key.
  EXPECT_EQ(std::find_if(lines.begin(), lines.end(),
                         [](const std::string& line) {
                           return line.find("client: input ") != std::string::npos &&
                                  line.find(" key escape") != std::string::npos;
                         }),
            lines.end());
  std::size_t at = 0;
  std::size_t acceptAt = 0;
  for (const std::string& wanted : ordered) {
    while (at < lines.size() && lines[at].find(wanted) == std::string::npos) ++at;
    ASSERT_LT(at, lines.size()) << "missing in order: " << wanted << "\n" << run.out;
    if (wanted == "client: input 6 tap Accept") acceptAt = at;
    ++at;
  }
  // The card's details close and the one page of rewards shows, in either
  // order (the details close once their upgrade has played), before the
  // room is left.
  const auto shown = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
    return line.find("ui.popups: show SKILL_DETAILS") != std::string::npos;
  });
  const auto left = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
    return line.find("menus.treasure: leave mode=TUTORIAL") != std::string::npos;
  });
  for (const char* wanted : {"ui.popups: close SKILL_DETAILS", "menus.treasure: page 1/1"}) {
    EXPECT_NE(
        std::find_if(shown, left, [wanted](const std::string& line) { return line.find(wanted) != std::string::npos; }),
        left)
        << wanted;
  }
  // The first rewards are claimed while the tutorial loads: their answer
  // may come before or after the fight starts, but after the request.
  const auto requested = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
    return line.find("login: first tutorial requested") != std::string::npos;
  });
  EXPECT_NE(std::find_if(requested, lines.end(),
                         [](const std::string& line) {
                           return line.find("http: POST /api/users/self/rewards status=200 code=0 ") !=
                                  std::string::npos;
                         }),
            lines.end());
  // The alert line is empty at first; the popup closes on the accept.
  EXPECT_NE(
      std::find_if(lines.begin(), lines.end(),
                   [](const std::string& line) { return line.size() > 17 && line.ends_with("login: alert text="); }),
      lines.end());
  EXPECT_NE(std::find_if(lines.begin() + static_cast<std::ptrdiff_t>(acceptAt), lines.end(),
                         [](const std::string& line) {
                           return line.find("ui.popups: close CONFIRMATION answer=confirm") != std::string::npos;
                         }),
            lines.end());

  // The tutorial as the player meets it: the player that --autoplay
  // installs taps the welcome panel and the messages away and plays the
  // scripted rounds through the pointer and the keys; the fight plays the
  // rounds after them itself.
  const std::string ready =
      "client: autoplay tap RaidUI/RaidCanvas/Interface/GameplayMain/InGame/RoundTracker/"
      "ReadyButton/Button";
  const std::vector<std::string> tutorial = {
      "fight: start type=TRAINING raid=raid_0008 server=local",
      "tutorial: start index=1 raid=raid_0008",
      "tutorial: event 1G_00_00_TutorialStarted",
      "tutorial: welcome ",
      "client: autoplay tap screen",
      "fight: input open round=1 ",
      "tutorial: action 1.1 MESSAGE",
      "tutorial: message ",
      "client: autoplay tap screen",
      "tutorial: done 1.1",
      "tutorial: action 1.2 CLICK_SKILL skill=skill_0005",
      "tutorial: event 1G_01_02_Player_Actions_1_Click_skill_0005_1Pre",
      "client: autoplay tap RaidUI/RaidCanvas/Interface/GameplayMain/Hands/Hand1/Card0",
      // The card's details carry the tutorial's text.
      "ui.popups: show SKILL_DETAILS title=" + English("SKILLS/TID_SKILL_0005_NAME") +
          " text=Level 1 subtext=" + English("TUTORIAL/TID_T1_R1_DETAILS") + " buttons=",
      "client: autoplay key escape",
      "tutorial: done 1.2",
      "tutorial: event 1G_01_02_Player_Actions_1_Click_skill_0005_2Post",
      "tutorial: action 1.3 PLAY_SKILL skill=skill_0005 target=hero_0001",
      "tutorial: event 1G_01_03_Player_Actions_2_Play_skill_0005_1Pre",
      "client: autoplay drag skill_0005 hero_0001",
      "tutorial: done 1.3",
      "tutorial: event 1G_01_03_Player_Actions_2_Play_skill_0005_2Post",
      "tutorial: action 1.4 READY",
      ready,
      "tutorial: event 1G_01_04_Ready",
      "fight: input close round=1 by=ready chosen=1",
      "fight: input open round=2 ",
      "tutorial: action 2.2 PLAY_SKILL skill=skill_0097 target=enemy_0003",
      "client: autoplay drag skill_0097 enemy_0003",
      "tutorial: done 2.2",
      "tutorial: action 2.3 READY",
      ready,
      "fight: input close round=2 by=ready chosen=1",
      "fight: input close round=3 by=autoplay ",
      "tutorial: event 1G_99_99_TutorialEnded",
      "fight: end state=VICTORY",
  };
  at = 0;
  for (const std::string& wanted : tutorial) {
    while (at < lines.size() && lines[at].find(wanted) == std::string::npos) ++at;
    ASSERT_LT(at, lines.size()) << "missing in order: " << wanted << "\n" << run.out;
    ++at;
  }
  // Each interruption the fight meets, once, with its own text, tapped
  // away before the fight goes on (the vine trap's asks for the card's
  // details, which a fight that plays itself does not open); the script's
  // others (a kill or a death counted between players, a power offer, an
  // ultimate drawn, the defeat) never come in this won raid against the
  // environment.
  const std::vector<std::pair<std::string, std::string>> interruptions = {
      {"FIRST_VULNERABLE_ATTACK", "TUTORIAL/TID_INTERRUPTION_7"},
      {"FIRST_INSTANT_PREPARED", "TUTORIAL/TID_INTERRUPTION_5"},
      {"ROUND_6", "TUTORIAL/TID_INTERRUPTION_2"},
      {"SUDDEN_DEATH", "TUTORIAL/TID_INTERRUPTION_3"},
      {"FIRST_VINES_TRAP_PLAYED", "TUTORIAL/TID_INTERRUPTION_8"},
      {"VICTORY", "TUTORIAL/TID_INTERRUPTION_4"}};
  std::vector<std::string> raised;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::size_t named = lines[i].find("tutorial: interruption ");
    if (named == std::string::npos) continue;
    raised.push_back(lines[i].substr(named + 23));
    ASSERT_LT(i + 2, lines.size());
    const auto kind = std::find_if(interruptions.begin(), interruptions.end(),
                                   [&](const auto& entry) { return entry.first == raised.back(); });
    ASSERT_NE(kind, interruptions.end()) << lines[i];
    EXPECT_NE(lines[i + 1].find("tutorial: message \"" + English(kind->second) + "\""), std::string::npos)
        << lines[i + 1];
    if (raised.back() != "FIRST_VINES_TRAP_PLAYED") {
      EXPECT_NE(lines[i + 2].find("client: autoplay tap screen"), std::string::npos) << lines[i + 2];
    }
  }
  std::vector<std::string> expected;
  for (const auto& [kind, text] : interruptions) expected.push_back(kind);
  EXPECT_EQ(raised, expected);
  // Each event as the tutorial sends it, each with its post; the same
  // contents, in the same order, reach the backend's event log.
  std::vector<std::string> printed;
  std::size_t posts = 0;
  for (const std::string& line : lines) {
    const std::size_t event = line.find("tutorial: event ");
    if (event != std::string::npos) printed.push_back(line.substr(event + 16));
    if (line.find("http: POST /api/players/self/log-event status=200 code=0 ") != std::string::npos) ++posts;
  }
  EXPECT_EQ(posts, printed.size());
  ASSERT_NE(kept_, nullptr);
  std::vector<std::string> logged;
  for (const local_backend::LoggedRequest& request : kept_->Backend().RequestsTo("players/self/log-event")) {
    const nlohmann::json body = nlohmann::json::parse(request.body);
    if (body.value("type", std::string()) == "TUTORIAL") logged.push_back(body.value("content", std::string()));
  }
  ASSERT_FALSE(printed.empty());
  EXPECT_EQ(printed, logged);
  // The fight's tutorial ends, then the chest room's leads through the
  // chest and its skill card and ends as the room is left.
  const std::vector<std::string> events = {"1G_99_99_TutorialEnded", "1M_00_00_EnterChestRoom", "1M_01_01_ClaimChest",
                                           "1M_02_02_OpenSkillDetials"};
  auto next = printed.begin();
  for (const std::string& event : events) {
    next = std::find(next, printed.end(), event);
    ASSERT_NE(next, printed.end()) << "missing in order: " << event;
  }
  EXPECT_TRUE(printed.back().ends_with("_CloseChestRoom")) << printed.back();
  EXPECT_EQ(run.out.find("autoplay gives up"), std::string::npos) << "every scripted move reached the screen";

  // The tutorial is played on this device: nothing of it asks the backend's
  // match routes, and no sample match is played after the script.
  EXPECT_EQ(run.out.find("match: play"), std::string::npos);
  ASSERT_NE(kept_, nullptr);
  for (const local_backend::LoggedRequest& request : kept_->Backend().Requests()) {
    EXPECT_EQ(request.Route().rfind("matches/", 0), std::string::npos) << request.Route();
  }
  // The won first tutorial: its flag, 40 trophies, not the last one, and
  // the kills as skulls.
  const std::vector<local_backend::LoggedRequest> flags =
      kept_->Backend().RequestsTo("players/self/accountflag/tutorial");
  ASSERT_EQ(flags.size(), 1u);
  const nlohmann::json flag = nlohmann::json::parse(flags[0].body);
  EXPECT_EQ(flag.value("flag", 0), 128);
  EXPECT_EQ(flag.value("elo", 0), 40);
  EXPECT_FALSE(flag.value("tutorialCompleted", true));
  EXPECT_TRUE(flag.contains("skulls") && flag["skulls"].is_number_integer());

  // No credential of the run is printed: the device id (a guest's only
  // one), the cloud's custom and id tokens, the backend's secret.
  ASSERT_NE(kept_, nullptr);
  std::vector<std::string> secrets = {engine::DeviceProfile().deviceId, "custom-token-", "id-token-"};
  for (const local_backend::LoggedRequest& request : kept_->Backend().Requests()) {
    for (const auto& [name, value] : request.headers) {
      if (name == "fbt" || name == "deviceid" || name == "x-vorn-secret") secrets.push_back(value);
    }
  }
  ASSERT_GT(secrets.size(), 3u);
  for (const std::string& secret : secrets) {
    EXPECT_EQ(run.out.find(secret), std::string::npos) << secret;
    EXPECT_EQ(run.err.find(secret), std::string::npos) << secret;
  }
}

// Between each scripted drag of the tutorial and its drop: the aimed
// card's marks on the characters it may target, its drop target among
// them; the target's predicted health on its HUD and the card's cost
// highlighted on the mana bar; then the cost spent, and the preview gone
// from that HUD before the next input phase. `hurts`: the card's blow shows
// as lost health.
void ExpectTheScriptedDragPreviewed(const ClientRun& run, const std::string& drag, const std::string& card, int round,
                                    bool hurts) {
  SCOPED_TRACE(drag);
  const std::vector<std::string> lines = run.Lines();
  const auto find = [&lines](std::size_t from, const std::string& text) {
    while (from < lines.size() && lines[from].find(text) == std::string::npos) ++from;
    return from;
  };
  const std::size_t dragged = find(0, "client: autoplay drag " + drag);
  const std::size_t dropped = find(dragged, "fight.cards: drop card=" + card + " outcome=Play target=");
  const std::size_t next = find(dropped, "fight: input open round=" + std::to_string(round + 1) + " ");
  ASSERT_LT(next, lines.size()) << run.out;
  const std::string target = lines[dropped].substr(lines[dropped].find("target=") + 7);
  const std::size_t aimed = find(dragged, "fight.playback: aim skill=" + card + " ");
  ASSERT_LT(aimed, dropped) << "no marks of the aimed card before its drop\n" << run.out;
  const std::string marked = lines[aimed].substr(lines[aimed].find("targetable=") + 11);
  EXPECT_NE(("," + marked).find("," + target), std::string::npos) << lines[aimed];
  const std::regex predicted("fight\\.hud: prediction id=" + target + " health=(\\d+)/(\\d+) shown=true skull=false$");
  const std::regex highlighted(
      R"(fight\.raid: mana max=\d+ enabled=\S+ highlighted=\d\S* empowered=\S+ change=spend-preview$)");
  bool previewed = false;
  bool costShown = false;
  for (std::size_t i = dragged; i < dropped; ++i) {
    std::smatch health;
    if (std::regex_search(lines[i], health, predicted)) {
      previewed = true;
      if (hurts) {
        EXPECT_LT(std::stoi(health[1]), std::stoi(health[2])) << lines[i];
      }
    }
    costShown = costShown || std::regex_search(lines[i], highlighted);
  }
  EXPECT_TRUE(previewed) << "no predicted health on " << target << "'s HUD while the card is held\n" << run.out;
  EXPECT_TRUE(costShown) << "no cost highlighted on the mana bar while the card is held\n" << run.out;
  EXPECT_LT(find(dropped, "change=spend"), next) << "the drop spends the card's mana";
  std::string last;
  for (std::size_t i = dropped; i < next; ++i) {
    if (lines[i].find("fight.hud: prediction id=" + target + " ") != std::string::npos) last = lines[i];
  }
  EXPECT_NE(last.find(" shown=false "), std::string::npos) << "the preview stays after the input: " << last;
}

// The controller handed the simulator exactly what it recorded: the
// finished fight's replay, played back on its match document, agrees.
// The same run shows the scripted drag as the player sees it: while the
// card is held over its target, the target's HUD previews its health after
// the round and the mana bar highlights the card's cost; the drop spends
// the cost, and the input's close clears the preview.
TEST_F(ClientCommand, TheRecordedTutorialFightReplaysToTheSameEnd) {
  const std::filesystem::path replay =
      std::filesystem::temp_directory_path() / ("skarnhold-replay-" + std::to_string(getpid()) + ".json");
  const ClientRun run = Client({"--autoplay", "--replay-out", replay.string(), "--timeout", "120", "--journal",
                                "fight.hud,fight.raid,fight.cards,fight.playback", "--input",
                                (kSource / "assets/input/guest_first_start.txt").string()});
  ASSERT_EQ(run.code, 0) << run.out << run.err;
  ExpectTheScriptedDragPreviewed(run, "skill_0005 hero_0001", "skill_0005", 1, false);
  ExpectTheScriptedDragPreviewed(run, "skill_0097 enemy_0003", "skill_0097", 2, true);
  const std::filesystem::path match = MatchDocumentPath(replay.string());
  ASSERT_TRUE(std::filesystem::exists(replay));
  ASSERT_TRUE(std::filesystem::exists(match));
  std::ostringstream simOut, simErr;
  const int code =
      RunSimCommand({"replay", match.string(), replay.string(), "--content", (kSource / "assets").string()},
                    {kSource / "assets", simOut, simErr});
  EXPECT_EQ(code, 0) << simOut.str() << simErr.str();
  EXPECT_NE(simOut.str().find("replayed: VICTORY"), std::string::npos) << simOut.str();
  EXPECT_NE(simOut.str().find("the replay agrees"), std::string::npos) << simOut.str() << simErr.str();
  std::filesystem::remove(replay);
  std::filesystem::remove(match);
}

// The first tutorial's forced play is tracked where its card is taken and
// where its target is chosen, right after the drag that does it and
// numbered after the welcome and the first message; the card merely
// offered in the second round is no step, and the tutorial starts once.
TEST_F(ClientCommand, TheFirstTutorialTracksItsScriptedCardsPressAndTarget) {
  const ClientRun run = Client({"--autoplay", "--timeout", "120", "--journal", "fight.tutorial,tracking", "--input",
                                (kSource / "assets/input/guest_first_start.txt").string()});
  ASSERT_EQ(run.code, 0) << run.out << run.err;
  const std::vector<std::string> lines = run.Lines();
  const std::string stepLine = "fight.tutorial: step event=";
  std::vector<std::string> cardSteps;
  std::size_t dragged = lines.size();
  std::size_t starts = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].find("client: autoplay drag skill_0005 hero_0001") != std::string::npos) dragged = i;
    if (lines[i].find("tracking: SendTrackingEvent TUTORIAL_START_GAMEPLAY detail=TUTO_01") != std::string::npos) {
      ++starts;
    }
    EXPECT_EQ(lines[i].find("tutorial: refused"), std::string::npos) << lines[i];
    const std::size_t at = lines[i].find(stepLine);
    if (at == std::string::npos) continue;
    const std::string step = lines[i].substr(at + stepLine.size());
    if (step.find("_Skill_") != std::string::npos || step.find("_Target_") != std::string::npos) {
      EXPECT_GT(i, dragged) << step << " before the drag that plays it";
      cardSteps.push_back(step);
    }
  }
  EXPECT_EQ(cardSteps, (std::vector<std::string>{"1_1_02_Skill_0005", "1_1_03_Target_hero_0001"})) << run.out;
  EXPECT_EQ(starts, 1u);
  EXPECT_NE(run.out.find("fight: end state=VICTORY"), std::string::npos);
}

// Each input phase of the first tutorial prints the fight screen as drawn:
// the block's round banner, ready ring and mana ball are of its round, and
// its frame has a picture.
TEST_F(ClientCommand, DumpScreenPrintsTheFightScreenAtEachInputPhase) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("skarnhold-dump-" + std::to_string(getpid()));
  std::filesystem::remove_all(folder);
  const ClientRun run = Client({"--autoplay", "--dump-screen", "--snapshots", folder.string(), "--input",
                                (kSource / "assets/input/guest_first_start.txt").string(), "--timeout", "600"});
  ASSERT_EQ(run.code, 0) << run.out << run.err;

  struct Block {
    std::string round;
    std::string frame;
    std::vector<std::string> lines;
  };
  std::vector<Block> blocks;
  std::vector<std::string> opened;
  for (const std::string& line : run.Lines()) {
    const std::size_t open = line.find("fight: input open round=");
    if (open != std::string::npos) {
      const std::size_t from = open + std::string("fight: input open round=").size();
      opened.push_back(line.substr(from, line.find(' ', from) - from));
    }
    const std::size_t header = line.find("fight: screen round=");
    if (header != std::string::npos) {
      const std::size_t from = header + std::string("fight: screen round=").size();
      const std::size_t space = line.find(' ', from);
      blocks.push_back({line.substr(from, space - from), line.substr(line.find("frame=") + 6), {}});
    } else if (!blocks.empty() && line.find("fight: RaidUI/") != std::string::npos) {
      blocks.back().lines.push_back(line);
    }
  }
  ASSERT_GE(opened.size(), 2u) << run.out;
  ASSERT_EQ(blocks.size(), opened.size()) << run.out;
  const auto lineOf = [](const Block& block, const std::string& path) {
    for (const std::string& line : block.lines) {
      if (line.find(path + " ") != std::string::npos) return line;
    }
    return std::string();
  };
  for (std::size_t k = 0; k < blocks.size(); ++k) {
    const Block& block = blocks[k];
    EXPECT_EQ(block.round, opened[k]);
    EXPECT_NE(lineOf(block, "RoundTracker/RoundText").find("\"ROUND " + block.round + "/"), std::string::npos)
        << block.round;
    EXPECT_FALSE(lineOf(block, "ReadyButton/Button").empty()) << block.round;
    // The character HUDs name the heroes they are bound to, and in the
    // first round the enemy of the first stage. The first tutorial's story
    // keeps its first hero's bar hidden: the second hero's is the first
    // shown.
    std::vector<std::string> huds = {"PlayerHUD1/Name"};
    if (k == 0) huds.push_back("EnemyHUDSlot0/Name");
    for (const std::string& hud : huds) {
      const std::string name = lineOf(block, hud);
      EXPECT_NE(name.find(" Label "), std::string::npos) << block.round << " " << hud;
      EXPECT_EQ(name.find("\"\""), std::string::npos) << block.round << " " << name;
    }
    const std::string mana = lineOf(block, "ManaBall/ManaText");
    ASSERT_FALSE(mana.empty()) << block.round;
    // The amount of the round: what the controller opened the phase with.
    const std::string opening = "fight: input open round=" + block.round + " mana=";
    const std::size_t at = run.out.find(opening);
    ASSERT_NE(at, std::string::npos);
    const std::string amount = run.out.substr(at + opening.size(), run.out.find('\n', at) - at - opening.size());
    EXPECT_NE(mana.find("\"" + amount + "/"), std::string::npos) << mana;
    EXPECT_TRUE(std::filesystem::exists(folder / (block.frame + ".png"))) << block.frame;
  }
  std::filesystem::remove_all(folder);
}

// The main command's second run (docs/main-command.md): a returning guest
// goes through the team selection to an online arena match against the
// backend's bot, played round by round over HTTP; the rewards carry the
// backend's replay of the match, and the client's own replay agrees with
// skarnhold-sim's.
TEST_F(ClientCommand, TheSecondRunPlaysAnOnlineArenaMatchForAReturningGuest) {
  const std::filesystem::path replay =
      std::filesystem::temp_directory_path() / ("skarnhold-online-" + std::to_string(getpid()) + ".json");
  const ClientRun run = Client({"--autoplay", "--player", (kSource / "assets/input/returning_guest.json").string(),
                                "--input", (kSource / "assets/input/returning_guest.txt").string(), "--play", "pvp",
                                "--replay-out", replay.string(), "--timeout", "600", "--journal", "fight.team"});
  ASSERT_EQ(run.code, 0) << run.out << run.err;
  ExpectThePlaybackOfEachFight(run);
  const std::vector<std::string> lines = run.Lines();
  const std::vector<std::string> ordered = {
      "login: menus requested",
      "scene: load MENUS",
      "scene: loaded MENUS",
      "menus: section HOME from=UNDEFINED title=",
      // The daily rewards and the patch notes the menus queue as they
      // finish loading, each closed with the back key before the team
      // selection opens; the day's reward stays unclaimed.
      "ui.popups: queue open DAILY_REWARDS",
      "ui.popups: show DAILY_REWARDS",
      "menus: loaded section=HOME visors=hero_0004_variant_01,hero_0005_variant_01,hero_0001_variant_01 ",
      "client: autoplay key escape",
      "ui.popups: close DAILY_REWARDS answer=",
      "ui.popups: queue open PATCH_NOTES",
      "ui.popups: show PATCH_NOTES",
      "client: autoplay key escape",
      "ui.popups: close PATCH_NOTES answer=",
      // The team selection opens as HOME's arena slot opens it; its play
      // button prints the team it launches.
      "menus: section CHARACTER_SELECTION from=HOME title=",
      // Each visor's perk slots as a level 1 hero's: the first open and
      // empty (no perk equipped), the others locked with the hero level
      // that opens them.
      "fight.team: visor skin=hero_0001_variant_01 level=1 perks=empty,locked:3,locked:8",
      "fight.team: visor skin=hero_0005_variant_01 level=1 perks=empty,locked:3,locked:8",
      "fight.team: visor skin=hero_0004_variant_01 level=1 perks=empty,locked:3,locked:8",
      "fight: team mode=PVP heroes=hero_0001,hero_0005,hero_0004",
      "fight: queue PVP",
      "http: POST /api/matches/queue/PVP status=200 code=0 ",
      "ui.popups: show SEARCHING_MATCH title=" + English("POPUPS/TID_TEXT_SEARCHING_PVP"),
      "http: POST /api/matchmaking/PVP ",
      "http: GET /api/matches/current status=200 code=0 ",
      "scene: load GAMEPLAY",
      // The controller starts in the frame its scene is loaded.
      "fight: start type=PVP raid=raid_0004 server=online",
      "fight: input open round=1 mana=",
      "fight: hand over round=1 to=online actions=",
      "http: POST /api/matches/current/actions status=200 code=0 ",
      "http: GET /api/matches/current/actions status=200 code=0 ",
      "fight: answer round=1 seeds=",
      "fight: end state=",
      "http: GET /api/matches/current/rewards status=200 code=0 ",
      "fight: rewards ",
      // The combat results, clicked through by autoplay a frame after
      // their lines, then the end-of-match popup closed once its buttons
      // are there.
      "fight.results: results side=player ",
      "fight.results: results result=",
      "fight.results: results side=opponent ",
      "client: autoplay tap ",
      "fight.results: results click=1 closed=true",
      "ui.popups: show END_MATCH_PVP",
      "fight.results: end result=",
      "fight.results: end rewards ",
      "client: autoplay tap ",
      "ui.popups: close END_MATCH_PVP",
      "scene: load MENUS",
      "scene: loaded MENUS",
      "menus: section HOME from=UNDEFINED title=",
      "menus: loaded section=HOME ",
      "client: quit code=0",
  };
  std::size_t at = 0;
  std::string rewards;
  std::size_t queuedAt = 0;
  std::size_t fetchedAt = 0;
  for (const std::string& wanted : ordered) {
    while (at < lines.size() && lines[at].find(wanted) == std::string::npos) ++at;
    ASSERT_LT(at, lines.size()) << "missing in order: " << wanted << "\n" << run.out;
    if (wanted == "fight: rewards ") rewards = lines[at];
    if (wanted == "fight: queue PVP") queuedAt = at;
    if (wanted == "http: GET /api/matches/current status=200 code=0 ") fetchedAt = at;
    ++at;
  }
  // The document naming the match arrives before its fetch (in the poke's
  // frame, its line before or after the poke's).
  std::size_t documents = 0;
  for (std::size_t i = queuedAt; i < fetchedAt; ++i) {
    if (lines[i].find("cloud: snapshot path=prod_notifications/") != std::string::npos) ++documents;
  }
  EXPECT_GE(documents, 2u) << "the queue's and the match's";
  // The day's rewards and the patch notes are fetched once their popups
  // show; an answer may come after its popup has closed.
  const std::size_t rewardsShown = run.out.find("ui.popups: show DAILY_REWARDS");
  const std::size_t rewardsFetched = run.out.find("http: GET /api/players/self/daily-rewards status=200 code=0 ");
  ASSERT_NE(rewardsFetched, std::string::npos) << run.out;
  EXPECT_GT(rewardsFetched, rewardsShown);
  const std::size_t shown = run.out.find("ui.popups: show PATCH_NOTES");
  const std::size_t fetched = run.out.find("http: GET /api/news/patch-notes/");
  ASSERT_NE(fetched, std::string::npos) << run.out;
  EXPECT_GT(fetched, shown);
  EXPECT_NE(run.out.find("status=200 code=0", fetched), std::string::npos);
  EXPECT_NE(run.out.find("scene: loaded GAMEPLAY"), std::string::npos);
  EXPECT_EQ(run.out.find("first tutorial requested"), std::string::npos);
  EXPECT_EQ(run.out.find("match: play"), std::string::npos);
  // Autoplay hands over only what the simulator takes.
  EXPECT_EQ(run.out.find("refused the round actions"), std::string::npos);
  // The bot's emote, written once into the player's document with the
  // first round's answer, pops up in the opponent's bubble during the fight.
  std::size_t emotes = 0;
  for (const std::string& line : lines)
    if (line.find("fight: emotes: enemy emote shown id=emote_0002") != std::string::npos) ++emotes;
  EXPECT_EQ(emotes, 1u) << run.out;
  const std::size_t handedOver = run.out.find("fight: hand over round=1 ");
  const std::size_t bubble = run.out.find("fight: emotes: enemy emote shown id=emote_0002");
  EXPECT_LT(handedOver, bubble);
  EXPECT_LT(bubble, run.out.find("fight: end state="));

  // One post and one fetch of the actions per round played.
  ASSERT_NE(kept_, nullptr);
  const std::size_t posts = kept_->Backend().RequestsTo("matches/current/actions").size();
  std::size_t rounds = 0;
  for (const std::string& line : lines)
    if (line.find("fight: answer round=") != std::string::npos) ++rounds;
  EXPECT_EQ(posts, 2 * rounds);
  // Each post names the round before the one shown, with both scores.
  int round = 0;
  for (const local_backend::LoggedRequest& request : kept_->Backend().RequestsTo("matches/current/actions")) {
    if (request.method != "POST") continue;
    const nlohmann::json body = nlohmann::json::parse(request.body);
    EXPECT_EQ(body.value("m_Round", -1), round++) << request.body;
    EXPECT_TRUE(body.contains("m_Score1") && body.contains("m_Score2")) << request.body;
  }
  // Nothing secret reaches the output.
  std::vector<std::string> secrets = {engine::DeviceProfile().deviceId, "custom-token-", "id-token-"};
  for (const local_backend::LoggedRequest& request : kept_->Backend().Requests()) {
    for (const auto& [name, value] : request.headers) {
      if (name == "fbt" || name == "deviceid" || name == "x-vorn-secret") secrets.push_back(value);
    }
  }
  for (const std::string& secret : secrets) {
    EXPECT_EQ(run.out.find(secret), std::string::npos) << secret;
    EXPECT_EQ(run.err.find(secret), std::string::npos) << secret;
  }

  // The client's replay agrees with the simulator's, and the backend's
  // rewards carry the same checksum.
  const std::filesystem::path match = MatchDocumentPath(replay.string());
  ASSERT_TRUE(std::filesystem::exists(replay));
  std::ostringstream simOut, simErr;
  const int code =
      RunSimCommand({"replay", match.string(), replay.string(), "--content", (kSource / "assets").string()},
                    {kSource / "assets", simOut, simErr});
  EXPECT_EQ(code, 0) << simOut.str() << simErr.str();
  EXPECT_NE(simOut.str().find("the replay agrees"), std::string::npos) << simOut.str();
  const std::string replayed = simOut.str();
  const std::size_t checksumAt = replayed.find("replayed: ");
  ASSERT_NE(checksumAt, std::string::npos);
  const std::size_t numberAt = replayed.find("checksum ", checksumAt) + 9;
  const std::string checksum = replayed.substr(numberAt, replayed.find('\n', numberAt) - numberAt);
  EXPECT_NE(rewards.find("checksum=" + checksum + " "), std::string::npos) << rewards << "\n" << replayed;
  // The backend's result is the replay's for this player: a lost match
  // reads DEFEAT.
  std::ifstream recordedFile(replay);
  const nlohmann::json recorded = nlohmann::json::parse(recordedFile);
  if (recorded.value("endState", 0) == static_cast<int>(Raid::EndState::VICTORY)) {
    const int result = recorded.value("localSideWon", false) ? 0 : 1;
    EXPECT_NE(rewards.find("result=" + std::to_string(result) + " "), std::string::npos) << rewards;
  }
  std::filesystem::remove(replay);
  std::filesystem::remove(match);
}

// A developer build's fight screen offers its debug buttons: Next stage
// plays the rest of the stage at speed 10 without visuals and gives the
// visuals back, at speed 1, as the stage's last enemy falls; Auto does
// nothing, so the controller goes on closing the rounds.
TEST_F(ClientCommand, ADeveloperBuildsStageSkipPlaysTheStageOutWithoutVisuals) {
  const std::filesystem::path script =
      std::filesystem::temp_directory_path() / ("skarnhold-debug-" + std::to_string(getpid()) + ".txt");
  {
    std::ofstream(script) << "tap GuestButton\n"
                             "until fight.playback: banner kind=stage 120\n"
                             "tap NextStageButton\n"
                             "until fight.playback: banner kind=stage 120\n"
                             "tap AutoButton\n"
                             "until fight: input close 120\n";
  }
  const ClientRun run = Client({"--development", "--autoplay", "--player",
                                (kSource / "assets/input/returning_guest.json").string(), "--input", script.string(),
                                "--play", "training:raid_0001", "--journal", "fight.scene", "--timeout", "240"});
  std::filesystem::remove(script);
  ASSERT_EQ(run.code, 0) << run.out << run.err;
  const std::vector<std::string> lines = run.Lines();
  const auto find = [&lines](const std::string& wanted, std::size_t from) {
    while (from < lines.size() && lines[from].find(wanted) == std::string::npos) ++from;
    return from;
  };
  const std::size_t skip = find("client: input 3 tap NextStageButton", 0);
  const std::size_t fast = find("fight.scene: speed value=10 visuals=off", skip);
  const std::size_t back = find("fight.scene: speed value=1 visuals=on", fast);
  const std::size_t second = find("fight.playback: banner kind=stage text=Stage 2", back);
  ASSERT_LT(second, lines.size()) << run.out;
  // The skipped stage shows no banner.
  for (std::size_t i = fast; i < back; ++i) {
    EXPECT_EQ(lines[i].find("] fight.playback: banner"), std::string::npos) << lines[i];
  }
  // The journal's lines, not the script's echo of what it waits for: the
  // round after the tap on Auto still closes by the controller's hand.
  const std::size_t pressed = find("client: input 5 tap AutoButton", second);
  const std::size_t closed = find("] fight: input close round=", pressed);
  ASSERT_LT(closed, lines.size()) << run.out;
  EXPECT_NE(lines[closed].find(" by=autoplay"), std::string::npos) << lines[closed];
  EXPECT_EQ(run.out.find("fight: autoplay value="), std::string::npos);
  EXPECT_NE(run.out.find("fight.playback: raid ended"), std::string::npos);
}

// The team selection launches the training ground of the raid named; the
// run ends once the scene after the fight is loaded.
TEST_F(ClientCommand, PlayTrainsOnTheNamedRaidThroughTheTeamSelection) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("skarnhold-play-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  // Past the first tutorial and the licence.
  { std::ofstream(folder / "player.json") << R"({"m_EULAVersion": "1", "m_AccountFlags": 8320})"; }
  { std::ofstream(folder / "script.txt") << "tap GuestButton\nuntil scene: loaded MENUS 30\n"; }
  // The raid screen's widget lines and the render journal join the view on request.
  // On fixed frames of the fake clock the fight's animations take frames,
  // not seconds of real time: the run takes a fraction of its time-out
  // however busy the machine.
  const ClientRun run =
      Client({"--autoplay", "--player", (folder / "player.json").string(), "--input", (folder / "script.txt").string(),
              "--play", "training:raid_0005", "--journal", "fight.raid,render", "--frame-time", "16"});
  EXPECT_EQ(run.code, 0) << run.out << run.err;
  std::size_t at = 0;
  for (const char* wanted : {"scene: loaded MENUS", "fight: team mode=TRAINING", "scene: load GAMEPLAY",
                             "fight: start type=TRAINING raid=raid_0005 server=local", "fight.raid: ready title=",
                             "fight.raid: mana max=", "fight: end state=", "scene: loaded ", "client: quit code=0"}) {
    at = run.out.find(wanted, at);
    ASSERT_NE(at, std::string::npos) << "missing in order: " << wanted << "\n" << run.out;
  }
  EXPECT_EQ(run.out.find("match: play"), std::string::npos);
  // The fight's cameras render with the game's features.
  EXPECT_NE(run.out.find("render: camera name="), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("passes=200:DepthNormals,500:AtmosphericFog,500:SimpleBlit"), std::string::npos);

  const ClientRun unknown = Client({"--play", "arena"});
  EXPECT_EQ(unknown.code, 2);
  EXPECT_NE(unknown.err.find("--play wants pvp"), std::string::npos) << unknown.err;
  std::filesystem::remove_all(folder);
}

// A mode the embedded backend cannot serve ends the run at once with the
// reason, as the player sees it, instead of waiting for its time-out.
TEST_F(ClientCommand, AMatchThatCannotStartEndsTheRunWithItsReason) {
  const struct {
    const char* mode;
    const char* reason;
  } cases[] = {
      {"tournament",
       "client error: --play tournament: the match was refused: CONFIRMATION title=ERROR text=The tournament has not "
       "started yet."},
      {"friendly",
       "client error: --play friendly: the friendly match FRIEND1 waits for a friend to join with its code, and the "
       "local backend has no other player"},
  };
  for (const auto& c : cases) {
    const auto started = std::chrono::steady_clock::now();
    const ClientRun run = Client(
        {"--autoplay", "--quiet", "--player", (kSource / "assets/input/returning_guest.json").string(), "--input",
         (kSource / "assets/input/returning_guest.txt").string(), "--play", c.mode, "--timeout", "60"});
    EXPECT_EQ(run.code, kClientExitTimedOut) << c.mode;
    EXPECT_NE(run.out.find(c.reason), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("timed out"), std::string::npos) << run.out;
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(30)) << c.mode;
  }
}

// The second tutorial's first round, as the test player meets it: the two
// plays from the opening hand, their swap, the take-back and ready, each in
// order, none given up. On frames of 12 ms the timeline is still sliding the
// cards into place while the swap's drag is under way (as on a loaded
// machine): the drag must follow the card it is dropped onto.
TEST_F(ClientCommand, TheSecondTutorialsFirstRoundIsPlayedStepByStep) {
  const std::vector<std::vector<std::string>> frames = {{}, {"--frame-time", "12"}};
  for (const std::vector<std::string>& frameArguments : frames) {
    std::vector<std::string> arguments = FromTheMenus("training:raid_0013");
    arguments.insert(arguments.end(), frameArguments.begin(), frameArguments.end());
    arguments.insert(arguments.end(), {"--journal", "fight.raid,fight.hud"});
    const ClientRun run = Client(arguments);
    const std::string label = frameArguments.empty() ? "real frames" : "fixed frames";
    ASSERT_EQ(run.code, 0) << label << "\n" << run.out << run.err;
    std::size_t at = 0;
    std::size_t removing = 0;
    for (const char* wanted :
         {"tutorial: start index=2 raid=raid_0013", "tutorial: action 1.1 PLAY_SKILL skill=skill_0005 target=hero_0001",
          "tutorial: done 1.1", "tutorial: action 1.2 PLAY_SKILL skill=skill_0281 target=enemy_0001",
          "tutorial: done 1.2", "tutorial: action 1.3 SWAP_SKILLS skill=skill_0005", "tutorial: done 1.3",
          "tutorial: action 1.4 REMOVE_SKILL skill=skill_0005", "tutorial: done 1.4", "tutorial: action 1.5 READY",
          "tutorial: done 1.5", "fight: end state="}) {
      at = run.out.find(wanted, at);
      ASSERT_NE(at, std::string::npos) << label << ": missing in order: " << wanted << "\n" << run.out;
      if (std::string_view(wanted).starts_with("tutorial: action 1.4 ")) removing = at;
    }
    EXPECT_EQ(run.out.find("autoplay gives up"), std::string::npos) << label << "\n" << run.out;
    // The card dragged off the timeline: the mana bar highlights the spent
    // mana the removal gives back, then gives it back.
    const std::size_t removed = run.out.find("tutorial: done 1.4", removing);
    const std::string removal = run.out.substr(removing, removed - removing);
    const std::regex preview(
        R"(fight\.raid: mana max=\d+ enabled=\S+ highlighted=\d\S* empowered=\S* change=give-back-preview)");
    EXPECT_TRUE(std::regex_search(removal, preview)) << label << "\n" << removal;
    const std::size_t previewAt = removal.find("change=give-back-preview");
    EXPECT_NE(removal.find("change=give-back\n", previewAt), std::string::npos) << label << "\n" << removal;
    // This tutorial starts with the prediction off.
    EXPECT_EQ(run.out.find("shown=true"), std::string::npos) << label;
  }
}

// A returning guest plays a training round by hand: the opening card, two
// hand cards dragged onto an enemy and onto their caster, ready; then gives
// the fight up from the settings, up to its end scene. That scene waits
// for a press no script line can give yet, so the run stops at its time
// limit there. A drag onto a character that is not on the battle fails
// with its line.
TEST_F(ClientCommand, AScriptPlaysATrainingRoundByDraggingCards) {
  const std::vector<std::string> round = {"--random-seed", "7",
                                          "--player",      (kSource / "assets/input/returning_guest.json").string(),
                                          "--play",        "training:raid_0005",
                                          "--journal",     "fight.cards",
                                          "--timeout",     "20",
                                          "--input"};
  std::vector<std::string> arguments = round;
  arguments.push_back((kSource / "assets/input/training_round.txt").string());
  const ClientRun run = Client(arguments);
  std::size_t at = 0;
  for (const char* wanted : {"fight: start type=TRAINING raid=raid_0005", "fight.cards: mulligan confirm option=1",
                             "fight: input open round=1", " drag Hand3/Card0 character:enemy_0001_ENEMY_STAGE00_00\n",
                             "fight.cards: drop card=skill_0010 outcome=Play target=enemy_0001_ENEMY_STAGE00_00",
                             " drag Hand1/Card0 character:Brannoc_HERO_00 20\n",
                             "fight.cards: drop card=skill_0002 outcome=Play target=Brannoc_HERO_00", " tap READY\n",
                             "fight: hand over round=1 to=local actions=2", "fight: input open round=2",
                             "fight: input close round=2 by=surrender", "fight.playback: end result=DEFEAT"}) {
    at = run.out.find(wanted, at);
    ASSERT_NE(at, std::string::npos) << "missing in order: " << wanted << "\n" << run.out;
  }
  // Those are the script's own lines, echoed as the client does them.
  int echoed = 0;
  for (const std::string& line : run.Lines()) {
    const bool drag = line.find(" drag Hand") != std::string::npos;
    if (!drag) continue;
    EXPECT_NE(line.find("] client: input "), std::string::npos) << line;
    ++echoed;
  }
  EXPECT_EQ(echoed, 2);

  const std::filesystem::path script =
      std::filesystem::temp_directory_path() / ("skarnhold-drag-" + std::to_string(getpid()) + ".txt");
  {
    std::ofstream(script)
        << "tap GuestButton\nuntil scene: loaded GAMEPLAY 60\nuntil fight.playback: input phase=MULLIGAN 60\n"
           "tap MulliganCard1\n"
           "tap MulliganCard1/ConfirmButton\nuntil fight: input open round=1 60\n"
           "drag Hand1/Card0 character:nobody\n";
  }
  arguments = round;
  arguments.push_back(script.string());
  const ClientRun absent = Client(arguments);
  EXPECT_EQ(absent.code, 1) << absent.out << absent.err;
  EXPECT_NE(absent.out.find("client error: input 7 failed: no place to drag to is called or shows 'character:nobody'"),
            std::string::npos)
      << absent.out;
  std::filesystem::remove(script);
}

TEST_F(ClientCommand, UnderQuietTheScriptStillSeesTheLinesItWaitsFor) {
  const ClientRun run = Client({"--quiet", "--autoplay", "--timeout", "120", "--input",
                                (kSource / "assets/input/guest_first_start.txt").string()});
  EXPECT_EQ(run.code, 0) << run.out << run.err;
  EXPECT_EQ(run.out.find("client: input"), std::string::npos);
  // The fights stay in the quiet view, their playback too.
  EXPECT_NE(run.out.find("fight: end state="), std::string::npos) << run.out;
  ExpectThePlaybackOfEachFight(run);
  EXPECT_EQ(run.out.find("first tutorial requested"), std::string::npos);
}

TEST_F(ClientCommand, AGivenPlayerPastTheTutorialsGoesToTheMenus) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("skarnhold-player-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  // The server's licence accepted, the first tutorial done.
  { std::ofstream(folder / "player.json") << R"({"m_EULAVersion": "1", "m_AccountFlags": 128})"; }
  { std::ofstream(folder / "script.txt") << "tap GuestButton\nuntil menus requested 30\n"; }
  const ClientRun run = Client(
      {"--no-match", "--player", (folder / "player.json").string(), "--input", (folder / "script.txt").string()});
  EXPECT_EQ(run.code, 0) << run.out << run.err;
  EXPECT_NE(run.out.find("POST /api/auth/guest/login status=200 code=0 "), std::string::npos) << run.out;
  EXPECT_EQ(run.out.find("auth/guest/register"), std::string::npos);
  EXPECT_EQ(run.out.find("first tutorial requested"), std::string::npos);

  { std::ofstream(folder / "bad.json") << "not json"; }
  const ClientRun bad = Client({"--no-match", "--player", (folder / "bad.json").string()});
  EXPECT_EQ(bad.code, 2);
  EXPECT_NE(bad.err.find("is not a JSON document"), std::string::npos) << bad.err;
  std::filesystem::remove_all(folder);
}

TEST_F(ClientCommand, AScriptLineThatCannotBeDoneEndsTheRunBeforeTheMatch) {
  const std::filesystem::path script =
      std::filesystem::temp_directory_path() / ("skarnhold-script-" + std::to_string(getpid()) + ".txt");
  struct Case {
    std::string text;
    std::string failure;
  };
  const std::vector<Case> cases = {
      {"# nothing to tap\ntap NoSuchButton\n", "input 2 failed: nothing to tap is called or shows 'NoSuchButton'"},
      // No log-in has opened the identity platform's page: nothing is
      // completed, so no later log-in finds its attempt done already.
      {"tolk-page someone\n", "input 1 failed: tolk-page: no sign-in page is open"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    { std::ofstream(script) << c.text; }
    const ClientRun run =
        Client({"--input", script.string(), "--match", (kSource / "assets/matches/sample_raid.json").string()});
    EXPECT_EQ(run.code, 1);
    EXPECT_NE(run.out.find("client error: " + c.failure), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("client: quit code=1"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("match: play"), std::string::npos);
  }

  { std::ofstream(script) << "wait 1\njump\n"; }
  const ClientRun bad = Client({"--input", script.string()});
  EXPECT_EQ(bad.code, 2);
  EXPECT_NE(bad.err.find("line 2: unknown action 'jump'"), std::string::npos) << bad.err;
  std::filesystem::remove(script);
}

TEST_F(ClientCommand, EveryEmbeddedRunPostsTheFirstLaunchAgain) {
  for (int i = 0; i < 2; ++i) {
    const ClientRun run = Client({"--no-match"});
    ASSERT_EQ(run.code, 0) << run.out << run.err;
    EXPECT_NE(run.out.find("POST /api/logs/first-launch status=200"), std::string::npos) << i;
  }
}

TEST_F(ClientCommand, SnapshotsShowTheScreenOfEachFrameThatDrewSomethingNew) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("skarnhold-pictures-" + std::to_string(getpid()));
  std::filesystem::remove_all(folder);
  // The loading screen's bar moves on every frame; the log-in screen, held
  // for a second, stands still.
  const std::filesystem::path script = folder.string() + ".txt";
  { std::ofstream(script) << "wait 1\n"; }
  const ClientRun run = Client({"--no-match", "--input", script.string(), "--snapshots", folder.string()});
  std::filesystem::remove(script);
  ASSERT_EQ(run.code, 0) << run.out << run.err;
  std::vector<long> pictured;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() == ".png") pictured.push_back(std::stol(entry.path().stem().string()));
  }
  std::sort(pictured.begin(), pictured.end());
  ASSERT_FALSE(pictured.empty());
  EXPECT_EQ(pictured.front(), 1) << "named by the frame's number, the first frame always";

  // "[N] startup: log-in scene reached frames=F ...": the screen then is
  // the picture of frame N or of the last frame before it that drew anew.
  const std::string& out = run.out;
  const std::size_t reached = out.find("] startup: log-in scene reached");
  ASSERT_NE(reached, std::string::npos) << out;
  const long frame = std::stol(out.substr(out.rfind('[', reached) + 1));
  // "[L] client: quit code=0": the run's last frame.
  const std::size_t quit = out.find("] client: quit");
  ASSERT_NE(quit, std::string::npos) << out;
  const long last = std::stol(out.substr(out.rfind('[', quit) + 1));
  EXPECT_LT(pictured.size(), static_cast<std::size_t>(last)) << "frames that drew nothing new leave no picture";
  const auto shown = std::upper_bound(pictured.begin(), pictured.end(), frame);
  ASSERT_NE(shown, pictured.begin());
  const std::filesystem::path stem = folder / std::to_string(*std::prev(shown));
  std::ifstream drawList(stem.string() + ".txt");
  std::ostringstream drawnText;
  drawnText << drawList.rdbuf();
  const std::string drawn = drawnText.str();
  EXPECT_NE(drawn.find(English("LOGIN/TID_BUTTON_TOLK_LOGIN")), std::string::npos) << drawn.substr(0, 2000);
  EXPECT_NE(drawn.find(English("LOGIN/TID_BUTTON_PLAY_AS_GUEST")), std::string::npos);
  const platform::RgbaImage picture = platform::test_support::ReadPngFile(stem.string() + ".png");
  const engine::ScreenInfo screen;
  EXPECT_EQ(picture.width, screen.width);
  EXPECT_EQ(picture.height, screen.height);
  const auto differs = [&picture](const platform::Rgba32& pixel) {
    const platform::Rgba32& first = picture.pixels.front();
    return pixel.r != first.r || pixel.g != first.g || pixel.b != first.b;
  };
  EXPECT_TRUE(std::any_of(picture.pixels.begin(), picture.pixels.end(), differs)) << "not one colour";
  std::filesystem::remove_all(folder);

  const std::filesystem::path blocked =
      std::filesystem::temp_directory_path() / ("skarnhold-file-" + std::to_string(getpid()));
  { std::ofstream(blocked) << "x"; }
  const ClientRun refused = Client({"--no-match", "--snapshots", blocked.string()});
  EXPECT_EQ(refused.code, 2);
  EXPECT_NE(refused.err.find("--snapshots"), std::string::npos);
  std::filesystem::remove(blocked);
}

TEST_F(ClientCommand, AgainstABackendOfItsOwnTheLogShowsTheStartUpRequests) {
  platform::FakeCloud otherCloud;
  local_backend::LoopbackBackend backend(
      local_backend::LoopbackBackendOptions{{0, 0, 0}, BackendTarget::PROD, &otherCloud, {}, {}});
  const std::string validator = backend.BaseAddress(local_backend::BackendService::Validator);
  const std::filesystem::path prefs =
      std::filesystem::temp_directory_path() / ("skarnhold-client-" + std::to_string(getpid()));
  const ClientRun run = Client({"--no-match", "--backend", validator, "--prefs", prefs.string()});
  std::filesystem::remove_all(prefs);
  ASSERT_EQ(run.code, 0) << run.out << run.err;
  EXPECT_NE(run.out.find("startup: log-in scene reached"), std::string::npos);
  for (const char* route : {"logs/first-launch", "public/environment", "public/time"}) {
    EXPECT_FALSE(backend.RequestsTo(route).empty()) << route;
  }

  // Without a configuration document the start-up would wait at the server
  // data until its time-out: the run is refused before it starts.
  setenv("SKARNHOLD_SERVER_CONFIG", "", 1);
  const ClientRun waiting = Client({"--no-match", "--backend", validator, "--prefs", prefs.string(), "--timeout", "8"});
  std::filesystem::remove_all(prefs);
  EXPECT_EQ(waiting.code, 2);
  EXPECT_NE(waiting.err.find("skarnhold: the setting serverConfig is empty"), std::string::npos) << waiting.err;
  EXPECT_EQ(waiting.out.find("client: start"), std::string::npos) << waiting.out;
}

TEST_F(ClientCommand, AGuestLogsInAtSkarnholdBackend) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("skarnhold-remote-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  { std::ofstream(folder / "script.txt") << "tap GuestButton\nuntil POST /api/auth/guest/register 30\n"; }
  std::ostringstream backendOut, backendErr;
  ClientRun run;
  const int backendCode = local_backend::RunBackendCommand(
      {"--ports", "0,0,0"}, backendOut, backendErr, [&](local_backend::LoopbackBackend& backend) {
        run = Client({"--no-match", "--backend", backend.BaseAddress(local_backend::BackendService::Validator),
                      "--prefs", (folder / "prefs").string(), "--input", (folder / "script.txt").string()});
      });
  std::filesystem::remove_all(folder);
  EXPECT_EQ(backendCode, 0) << backendErr.str();
  EXPECT_EQ(run.code, 0) << run.out << run.err;
  const std::size_t login = run.out.find("http: POST /api/auth/guest/login status=200 code=6 ");
  const std::size_t registered = run.out.find("http: POST /api/auth/guest/register status=200 code=0 ");
  ASSERT_NE(login, std::string::npos) << run.out;
  ASSERT_NE(registered, std::string::npos) << run.out;
  EXPECT_LT(login, registered);
}

TEST_F(ClientCommand, AnExportCutShortByTheTimeOutIsAFailure) {
  // The whole export takes several seconds of frames; the run's time-out
  // ends it first (or, on a slow machine, the start-up before it).
  const platform::test_support::TempDir folder;
  const ClientRun run =
      Client({"--export-cards", folder.Path().string(), "--frame-time", "16.667", "--timeout", "1.5"});
  EXPECT_EQ(run.code, kClientExitTimedOut) << run.out << run.err;
  EXPECT_NE(run.out.find("timed out waiting for"), std::string::npos) << run.out;
  EXPECT_EQ(run.out.find("Done with the image generation"), std::string::npos) << run.out;
}

TEST_F(ClientCommand, ExportCardsWritesEachCardsImagesInsteadOfTheLogIn) {
  const platform::test_support::TempDir folder;
  const ClientRun run = Client({"--export-cards", folder.Path().string(), "--frame-time", "16.667"});
  ASSERT_EQ(run.code, 0) << run.out << run.err;
  const std::filesystem::path originals = folder.Path() / "SpellImages" / "Originals";
  std::vector<std::string> printed;
  std::istringstream lines(run.out);
  for (std::string line; std::getline(lines, line);) {
    const std::size_t at = line.find("tools: wrote SpellImages/Originals/");
    if (at != std::string::npos)
      printed.push_back(line.substr(at + std::string("tools: wrote SpellImages/Originals/").size()));
  }
  ASSERT_FALSE(printed.empty()) << run.out;
  std::size_t pngs = 0;
  for (const auto& entry : std::filesystem::directory_iterator(originals)) pngs += entry.path().extension() == ".png";
  EXPECT_EQ(pngs, printed.size()) << "one line per file";
  for (const std::string& name : {printed.front(), printed.back()}) {
    SCOPED_TRACE(name);
    const platform::RgbaImage image = platform::test_support::ReadPngFile(originals / name);
    EXPECT_EQ(image.width, kExportCardWidth);
    EXPECT_EQ(image.height, kExportCardHeight);
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::path(originals / name).replace_extension(".txt")));
  }
  std::size_t at = 0;
  for (const char* expected :
       {"startup: log-in scene reached", "tools: Process started!", "tools: wrote ",
        "tools: Done with the image generation!", "device: Process start value=CMD.exe", "client: quit code=0"}) {
    at = run.out.find(expected, at);
    ASSERT_NE(at, std::string::npos) << expected << "\n" << run.out;
  }
  EXPECT_EQ(run.out.find("scene: load MENUS"), std::string::npos) << "no log-in";
}

TEST_F(ClientCommand, TheCharacterViewerRunPlaysTheScriptsSkillInsteadOfTheLogIn) {
  const ClientRun run = Client({"--character-viewer", "--input",
                                (kSource / "assets/input/viewer_play_skill.txt").string(), "--frame-time", "16.667"});
  ASSERT_EQ(run.code, 0) << run.out << run.err;
  std::size_t at = 0;
  for (const char* expected : {"startup: log-in scene reached", "scene: loaded CHARACTER_VIEWER",
                               "tools: viewer ready hero=", "client: input ", "tools: play skill=",
                               "tools: entry DAMAGE target=target_0 chained=false", "client: quit code=0"}) {
    at = run.out.find(expected, at);
    ASSERT_NE(at, std::string::npos) << expected << "\n" << run.out;
  }
  // The play line counts the entry lines that follow it.
  const std::vector<std::string> lines = run.Lines();
  std::size_t entries = 0;
  std::string counted;
  for (const std::string& line : lines) {
    if (line.find("] tools: play skill=") != std::string::npos) counted = line.substr(line.find("entries=") + 8);
    if (line.find("] tools: entry ") != std::string::npos) ++entries;
    EXPECT_EQ(line.find(" error"), std::string::npos) << line;
  }
  EXPECT_EQ(counted, std::to_string(entries));
  EXPECT_GT(entries, 0u);
  EXPECT_EQ(run.out.find("scene: load MENUS"), std::string::npos) << "no log-in";

  // Without a script the run ends once the panels are set up.
  const ClientRun bare = Client({"--character-viewer", "--frame-time", "16.667"});
  ASSERT_EQ(bare.code, 0) << bare.out << bare.err;
  EXPECT_NE(bare.out.find("tools: viewer ready hero="), std::string::npos) << bare.out;
}

TEST_F(ClientCommand, ATimeOutNamesThePopupsStillShown) {
  // A backend whose host does not resolve: the connectivity check fails
  // and asks to retry or close until the time-out.
  const std::filesystem::path prefs =
      std::filesystem::temp_directory_path() / ("skarnhold-popups-" + std::to_string(getpid()));
  // Long enough for a slow (sanitized, busy) start-up to reach that step,
  // and for the name server to answer after a lost query: the resolver
  // asks again only after five seconds.
  const ClientRun run =
      Client({"--no-match", "--backend", "http://nohost.invalid:1", "--prefs", prefs.string(), "--timeout", "12"});
  std::filesystem::remove_all(prefs);
  EXPECT_EQ(run.code, 1);
  EXPECT_NE(run.out.find("client: timed out waiting for step=7 environment"), std::string::npos) << run.out;
  // As the player sees it: translated, the title upper-cased.
  const std::size_t shown = run.out.find("client: popup still shown CONFIRMATION title=");
  ASSERT_NE(shown, std::string::npos) << run.out;
  const std::string line = run.out.substr(shown, run.out.find('\n', shown) - shown);
  EXPECT_EQ(line.find("TID_"), std::string::npos) << line;
  EXPECT_NE(line.find(" text="), std::string::npos) << line;
}

std::string Nested(std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); }

// Text printed by one thread and read by another while it is printed.
class SharedText : public std::streambuf {
 public:
  std::string Text() const {
    std::lock_guard lock(mutex_);
    return text_;
  }
  // Waits until the text holds `wanted`, at most `limit`; the text then.
  std::string WaitFor(const std::string& wanted, std::chrono::seconds limit) {
    std::unique_lock lock(mutex_);
    grown_.wait_for(lock, limit, [&] { return text_.find(wanted) != std::string::npos; });
    return text_;
  }

 protected:
  int_type overflow(int_type c) override {
    if (c == traits_type::eof()) return traits_type::not_eof(c);
    const char character = traits_type::to_char_type(c);
    xsputn(&character, 1);
    return c;
  }
  std::streamsize xsputn(const char* data, std::streamsize count) override {
    std::lock_guard lock(mutex_);
    text_.append(data, static_cast<std::size_t>(count));
    grown_.notify_all();
    return count;
  }

 private:
  mutable std::mutex mutex_;
  std::condition_variable grown_;
  std::string text_;
};

TEST_F(ClientCommand, ADeepRequestBodyFromAnotherProcessLeavesTheClientRunning) {
  const std::filesystem::path script =
      std::filesystem::temp_directory_path() / ("skarnhold-deep-" + std::to_string(getpid()) + ".txt");
  { std::ofstream(script) << "wait 3\n"; }
  SharedText printed;
  std::ostream out(&printed);
  ClientRun run;
  std::thread client([&] { run = Client({"--no-match", "--input", script.string()}, out); });

  // The embedded backend's validator, as the start line names it.
  const std::string text = printed.WaitFor(" identity=", std::chrono::seconds(30));
  const std::size_t at = text.find("validator=127.0.0.1:", text.find("client: start "));
  const int port = at != std::string::npos ? std::atoi(text.c_str() + at + 20) : 0;
  ASSERT_GT(port, 0) << printed.Text();
  ASSERT_NE(cloud_.load(), nullptr);
  cloud_.load()->accounts.IssueCustomToken("uid-deep");
  const std::string token = cloud_.load()->accounts.IssueIdToken("uid-deep");
  httplib::Client other("127.0.0.1", port);
  other.set_read_timeout(10);
  const std::string deep = Nested(200000);
  const auto untokened = other.Post("/api/matches/current/actions", deep, "application/json");
  const auto tokened = other.Post("/api/matches/current/actions", {{"FBT", token}}, deep, "application/json");
  client.join();
  ASSERT_TRUE(untokened);
  EXPECT_EQ(untokened->status, 401);
  ASSERT_TRUE(tokened);
  EXPECT_EQ(tokened->status, 400);
  EXPECT_EQ(run.code, 0) << run.err;
  EXPECT_NE(printed.Text().find("client: quit code=0"), std::string::npos);
  std::filesystem::remove(script);
}

TEST_F(ClientCommand, BadArgumentsFilesAndSettingsEndWithAMessageAndTwo) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("skarnhold-refused-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  const auto file = [&folder](const std::string& name, const std::string& text) {
    std::ofstream(folder / name) << text;
    return (folder / name).string();
  };
  const std::string array = file("array.json", "[1, 2]");
  // Objects, as a player document is.
  const auto nestedObject = [](std::size_t depth) {
    std::string text;
    for (std::size_t i = 0; i < depth; ++i) text += "{\"a\":";
    return text + "1" + std::string(depth, '}');
  };
  const std::string deep255 = file("deep255.json", nestedObject(255));
  const std::string deep256 = file("deep256.json", nestedObject(256));
  const std::string deep300 = file("deep300.json", Nested(300));
  const std::string deep10k = file("deep10k.json", Nested(10000));
  const std::string deep100k = file("deep100k.json", Nested(100000));
  const std::string longLine = file("long.txt", "wait 1\ntap " + std::string(70000, 'x') + "\n");
  const std::string emptySettings = file("empty.json", "{}");
  const std::string secretOnly = file("secret.json", R"({"backendSecret": "s3cr3t"})");
  const std::string wrongType = file("wrong.json", R"({"backendSecret": 5})");
  const std::string sample = (kSource / "assets/matches/sample_raid.json").string();
  const std::string missing = (folder / "nope.json").string();
  struct Case {
    std::vector<std::string> arguments;
    std::string message;
    // SKARNHOLD_SERVER_CONFIG, SKARNHOLD_CLIENT_CONFIG; empty: as the fixture has them.
    std::string serverConfig = {};
    std::string settingsFile = {};
    // Settings given in the environment for this run.
    std::vector<std::pair<std::string, std::string>> environment = {};
  };
  const std::string deepMessage = "nested deeper than 256 levels";
  const std::string kAnswerBytesMessage =
      "the setting maxAnswerBytes is not a whole number of bytes from 1 to 1073741824";
  const std::string kNoVersionWindow =
      "the setting serverConfig is not a server configuration: the platform's settings (m_Settings.GOOGLE, else "
      "m_BaseSettings) have no dotted version number as ";
  const std::string playerDeepMessage = "nested deeper than 254 levels";
  const std::vector<Case> cases = {
      {{"--seeds", "x"}, "--seeds wants numbers such as 1,2,3, not 'x'"},
      {{"--seeds"}, "--seeds needs a value"},
      {{"--seeds", "4,5,6"}, "--seeds goes with --match: they are the seeds of its match"},
      {{"--seeds", "4,5,6", "--no-match"}, "--seeds goes with --match: they are the seeds of its match"},
      {{"--timeout", "-1"}, "--timeout wants a number of seconds above 0, not '-1'"},
      {{"--timeout=0"}, "--timeout wants a number of seconds above 0, not '0'"},
      {{"--backend", "ftp://host"}, "a backend is 'local' or an http address"},
      {{"--what"}, "unknown argument '--what'"},
      {{"-x"}, "unknown argument '-x'"},
      {{"extra"}, "unknown argument 'extra'"},
      {{"--random-seed", "-3"}, "--random-seed wants a number, not '-3'"},
      {{"--input", ""}, "--input wants a file"},
      {{"--export-cards", ""}, "--export-cards wants a folder"},
      {{"--export-cards", folder.string(), "--match", "assets/matches/sample_raid.json"}, "cannot go with --match"},
      {{"--character-viewer", "--export-cards", folder.string()}, "are two runs: give one of them"},
      {{"--character-viewer", "--match", "assets/matches/sample_raid.json"}, "cannot go with --match"},
      // Options of which one would be dropped unsaid, and empty values.
      {{"--no-match", "--match", sample}, "--no-match plays no match: it cannot go with --match"},
      {{"--match", sample, "--no-match"}, "--no-match plays no match: it cannot go with --match"},
      {{"--character-viewer", "--play", "pvp"}, "--character-viewer replaces the run's goal: it cannot go with --play"},
      {{"--export-cards", folder.string(), "--play", "pvp"},
       "--export-cards replaces the run's goal: it cannot go with --play"},
      {{"--matchmaker", "ftp://x"}, "--matchmaker goes with a --backend URL: the local backend plays it itself"},
      {{"--backend", "local", "--matchmaker", "http://127.0.0.1:1"},
       "--matchmaker goes with a --backend URL: the local backend plays it itself"},
      {{"--identity", "http://127.0.0.1:1"}, "--identity goes with a --backend URL: the local backend plays it itself"},
      {{"--prefs", folder.string()}, "--prefs goes with a --backend URL: the local backend's runs keep no preferences"},
      {{"--backend", ""}, "--backend wants local or a URL"},
      {{"--backend="}, "--backend needs a value"},
      {{"--matchmaker", "", "--backend", "http://127.0.0.1:1"}, "--matchmaker wants a URL"},
      {{"--journal", ""}, "--journal wants channels, comma-separated, or all"},
      {{"--journal", "fight.hud,,fight.raid"}, "--journal wants channels, comma-separated, or all"},
      // A match file is read before the run, not after the log-in and the
      // script.
      {{"--match", missing}, "--match: cannot read " + missing},
      {{"--match", folder.string()}, "--match: " + folder.string() + " is not a file"},
      {{"--match", array}, "--match: " + array + " is not a JSON object"},
      // Frames of less than a millisecond, or of part of a microsecond.
      {{"--frame-time", "0"}, "--frame-time wants milliseconds from 1 to 60000 in whole microseconds"},
      {{"--frame-time", "0.0001"}, "--frame-time wants milliseconds from 1 to 60000 in whole microseconds"},
      {{"--frame-time", "0.999"}, "--frame-time wants milliseconds from 1 to 60000 in whole microseconds"},
      {{"--frame-time", "16.6667"}, "--frame-time wants milliseconds from 1 to 60000 in whole microseconds"},
      {{"--frame-time", "2.-5"}, "--frame-time wants milliseconds from 1 to 60000 in whole microseconds"},
      {{"--input", folder.string()}, "--input: " + folder.string() + " is not a file"},
      {{"--player", folder.string()}, "--player: " + folder.string() + " is not a file"},
      {{"--input", longLine}, "line 2: longer than 65536 bytes"},
      {{"--player", array}, "--player: " + array + " is not a JSON object"},
      // A player document travels inside the backend's answer, two levels
      // more: it may nest 254 levels, so that the answer fits in 256.
      {{"--player", deep255}, "--player: " + deep255 + " is " + playerDeepMessage},
      {{"--player", deep256}, "--player: " + deep256 + " is " + playerDeepMessage},
      {{"--player", deep300}, "--player: " + deep300 + " is " + playerDeepMessage},
      {{"--player", deep10k}, "--player: " + deep10k + " is " + playerDeepMessage},
      {{"--player", deep100k}, "--player: " + deep100k + " is " + playerDeepMessage},
      {{"--no-match"}, "the setting serverConfig is not a JSON object", "[1, 2]"},
      {{"--no-match"}, "the setting serverConfig is " + deepMessage, Nested(300)},
      {{"--no-match"}, "the setting serverConfig is " + deepMessage, Nested(10000)},
      {{"--no-match"}, "the setting serverConfig is " + deepMessage, Nested(100000)},
      {{"--no-match"}, "lack stringCipherKey, stringCipherIv, backendSecret, serverConfig", "", emptySettings},
      {{"--no-match"}, "lack stringCipherKey, stringCipherIv, serverConfig", "", secretOnly},
      {{"--no-match"}, "\"backendSecret\" in " + wrongType + " is not text; refused", "", wrongType},
      // Settings that are there but cannot be used, named before the start
      // instead of being replaced by a default or waited for.
      {{"--no-match"}, kAnswerBytesMessage, "", "", {{"SKARNHOLD_MAX_ANSWER_BYTES", "abc"}}},
      {{"--no-match"}, kAnswerBytesMessage, "", "", {{"SKARNHOLD_MAX_ANSWER_BYTES", "-1"}}},
      // Past what an answer may be kept in memory; from 2^63 on it would
      // reach the transport as a negative limit, and every request fail.
      {{"--no-match"}, kAnswerBytesMessage, "", "", {{"SKARNHOLD_MAX_ANSWER_BYTES", "1073741825"}}},
      {{"--no-match"}, kAnswerBytesMessage, "", "", {{"SKARNHOLD_MAX_ANSWER_BYTES", "9223372036854775808"}}},
      {{"--no-match"}, kAnswerBytesMessage, "", "", {{"SKARNHOLD_MAX_ANSWER_BYTES", "18446744073709551615"}}},
      {{"--no-match"},
       "the setting requestTimeoutMs is not a whole number of milliseconds above 0",
       "",
       "",
       {{"SKARNHOLD_REQUEST_TIMEOUT_MS", "0"}}},
      {{"--no-match"},
       "the setting requestTimeoutMs is not a whole number of milliseconds above 0",
       "",
       "",
       {{"SKARNHOLD_REQUEST_TIMEOUT_MS", "abc"}}},
      {{"--no-match"},
       "the setting stringCipherKey is not 32 bytes long",
       "",
       "",
       {{"SKARNHOLD_STRING_CIPHER_KEY", "too-short-a-key"}}},
      {{"--no-match"},
       "the setting stringCipherIv is not 16 bytes long",
       "",
       "",
       {{"SKARNHOLD_STRING_CIPHER_IV", "an-iv-of-seventeen"}}},
      {{"--no-match"}, "the setting serverConfig is empty", "", "", {{"SKARNHOLD_SERVER_CONFIG", ""}}},
      {{"--no-match"}, "the setting serverConfig is not a server configuration: ", R"({"m_SeasonNumber": "one"})"},
      {{"--no-match"}, "the setting serverConfig is not a server configuration: ", R"({"m_Settings": [1]})"},
      // The version window the start-up checks this build against: without
      // it every log-in would be told of a new version.
      {{"--no-match"}, kNoVersionWindow + "m_VersionLastValid", "{}"},
      {{"--no-match"},
       kNoVersionWindow + "m_VersionCurrent",
       R"({"m_Settings": {"GOOGLE": {"m_VersionLastValid": "1.0.0"}}})"},
      {{"--no-match"},
       kNoVersionWindow + "m_VersionLastValid",
       R"({"m_Settings": {"GOOGLE": {"m_VersionLastValid": "one", "m_VersionCurrent": "1.0.0"}}})"},
      {{"--no-match"},
       kNoVersionWindow + "m_VersionCurrent",
       R"({"m_BaseSettings": {"m_VersionLastValid": "1.0", "m_VersionCurrent": ""}})"},
      // A raid the content lacks, and outputs that can never be written.
      {{"--play", "training:UNKNOWN_RAID"}, "--play: no raid is called 'UNKNOWN_RAID'"},
      {{"--export-cards", array + "/cards"}, "--export-cards: " + array + "/cards is not a folder we can write to"},
      {{"--snapshots", array + "/pictures"}, "--snapshots: " + array + "/pictures is not a folder we can write to"},
      {{"--replay-out", folder.string()}, "--replay-out: " + folder.string() + " is a folder, not a file"},
      {{"--replay-out", array + "/replay.json"}, "--replay-out: " + array + "/replay.json cannot be written"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    if (!c.serverConfig.empty()) setenv("SKARNHOLD_SERVER_CONFIG", c.serverConfig.c_str(), 1);
    if (!c.settingsFile.empty()) setenv("SKARNHOLD_CLIENT_CONFIG", c.settingsFile.c_str(), 1);
    for (const auto& [name, value] : c.environment) setenv(name.c_str(), value.c_str(), 1);
    const auto started = std::chrono::steady_clock::now();
    const ClientRun run = Client(c.arguments);
    for (const auto& [name, value] : c.environment) unsetenv(name.c_str());
    unsetenv("SKARNHOLD_SERVER_CONFIG");
    setenv("SKARNHOLD_CLIENT_CONFIG", (kSource / "config/client.json").c_str(), 1);
    EXPECT_EQ(run.code, 2);
    EXPECT_NE(run.err.find("skarnhold: "), std::string::npos) << run.err;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err.substr(0, 400);
    // A refused line is named, never echoed.
    EXPECT_LT(run.err.size(), 4000u);
    // Nothing started: no engine ran its start-up.
    EXPECT_EQ(run.out.find("client: start"), std::string::npos) << run.out.substr(0, 400);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(10));
    // A setting's value is never printed (a short one may be part of any text).
    for (const auto& [name, value] : c.environment) {
      if (value.size() > 3) {
        EXPECT_EQ(run.err.find(value), std::string::npos) << run.err;
      }
    }
  }
  const ClientRun help = Client({"--help"});
  EXPECT_EQ(help.code, 0);
  EXPECT_NE(help.out.find("usage: skarnhold"), std::string::npos);
  for (const char* tool : {"--character-viewer", "--export-cards DIR"}) {
    EXPECT_NE(help.out.find(tool), std::string::npos) << tool;
  }
  // An option given twice counts with its last value.
  const ClientRun twice = Client({"--match", sample, "--seeds", "x", "--seeds", "4,5,6", "--help"});
  EXPECT_EQ(twice.code, 0) << twice.err;
  std::filesystem::remove_all(folder);
}

// An output the run could start with but not finish (a full disk, a name
// taken by a folder on the way) fails the run with 1 and a line naming what
// was not written, instead of a success.
TEST_F(ClientCommand, AnOutputThatFailsOnTheWayEndsTheRunWithOneAndNamesIt) {
  const platform::test_support::TempDir folder;
  // The picture of the first frame, and the third level of the first skills'
  // cards, are names already taken by folders.
  std::filesystem::create_directories(folder.Path() / "pictures" / "1.png");
  for (int skill = 1; skill <= 60; ++skill) {
    const std::string id = (skill < 10 ? "skill_000" : "skill_00") + std::to_string(skill);
    std::filesystem::create_directories(folder.Path() / "cards" / "SpellImages" / "Originals" / (id + "-lvl_3.png"));
  }
  struct Case {
    std::vector<std::string> arguments;
    std::string missed;
    // A line that must not be printed: the success of what failed.
    std::string notPrinted;
  };
  const std::vector<Case> cases = {
      {{"--autoplay", "--player", (kSource / "assets/input/returning_guest.json").string(), "--input",
        (kSource / "assets/input/returning_guest.txt").string(), "--play", "training:raid_0005", "--replay-out",
        "/dev/full"},
       "client error: the replay was not written: /dev/full: writing failed",
       ""},
      {{"--export-cards", (folder.Path() / "cards").string(), "--frame-time", "16.667"},
       "tools error: ImageCreatorManager: the export stopped after ",
       "Done with the image generation"},
      {{"--no-match", "--snapshots", (folder.Path() / "pictures").string()},
       "client error: the pictures stopped at frame 1: " + (folder.Path() / "pictures" / "1.png").string() +
           " could not be written",
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.missed);
    const ClientRun run = Client(c.arguments);
    EXPECT_EQ(run.code, kClientExitFailed) << run.out << run.err;
    const std::size_t named = run.out.find(c.missed);
    EXPECT_NE(named, std::string::npos) << run.out;
    EXPECT_NE(run.out.find("client: quit code=1", named), std::string::npos) << run.out;
    if (!c.notPrinted.empty()) {
      EXPECT_EQ(run.out.find(c.notPrinted), std::string::npos) << run.out;
    }
  }
}

TEST_F(ClientCommand, FixedFramesAndASeedPrintTheSameLinesTwice) {
  // The embedded backend's ports are free ones, so they differ run by run.
  const auto run = [this] {
    const ClientRun result = Client({"--frame-time", "10", "--random-seed", "7"});
    EXPECT_EQ(result.code, 0) << result.out << result.err;
    std::vector<std::string> lines = result.Lines();
    for (std::string& line : lines) {
      for (std::size_t at = line.find("127.0.0.1:"); at != std::string::npos; at = line.find("127.0.0.1:", at + 1)) {
        const std::size_t digits = at + 10;
        line.replace(digits, line.find_first_not_of("0123456789", digits) - digits, "PORT");
      }
    }
    return lines;
  };
  const std::vector<std::string> first = run();
  const std::vector<std::string> second = run();
  ASSERT_GT(first.size(), 30u);
  EXPECT_NE(first.front().find("validator=127.0.0.1:PORT"), std::string::npos) << first.front();
  EXPECT_EQ(first, second);
}

}  // namespace
}  // namespace tools

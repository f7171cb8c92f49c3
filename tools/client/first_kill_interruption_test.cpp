// The tutorial's first-kill interruption in the running client: a training
// arena whose fight has a tutorial script (installed here; the sample
// content scripts no arena) counts each death between the two sides, and
// the first of them interrupts the fight once with the script's text.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "content/tutorial/tutorial_data.h"
#include "tools/client/client_run_fixture.h"

namespace tools::client_testing {
namespace {

constexpr const char* kArena = "raid_0006";
constexpr const char* kKillText = "TUTORIAL/TID_INTERRUPTION_0";

// The arena's script: the first tutorial's line-up on both sides, no
// scripted rounds, and the first kill as its only interruption.
nlohmann::ordered_json ArenaScript(const nlohmann::ordered_json& first) {
  nlohmann::ordered_json script = first;
  script["m_RaidDefId"] = kArena;
  for (const char* flag : {"m_RanWelcome", "m_HidePriorityCoin", "m_DisableTimelineInteraction", "m_SkipMulligan",
                           "m_SkipItems", "m_ForceToSpendMana", "m_DisableUltimates", "m_DisableClickHUD"}) {
    script[flag] = false;
  }
  script["m_ForcedItems"] = nlohmann::ordered_json::array();
  script["m_RoundActions"] = nlohmann::ordered_json::array();
  script["m_EnemyActions"] = nlohmann::ordered_json::array();
  nlohmann::ordered_json heroes = nlohmann::ordered_json::array();
  for (const bool player : {true, false}) {
    for (nlohmann::ordered_json hero : first["m_HeroesConfig"]) {
      hero["m_IsPlayer"] = player;
      heroes.push_back(std::move(hero));
    }
  }
  script["m_HeroesConfig"] = std::move(heroes);
  nlohmann::ordered_json message = nlohmann::ordered_json::object();
  message["m_Timer"] = 0.0;
  message["m_Message"] = kKillText;
  message["m_MessagePosition"] = 2;
  message["m_HandVisuals"] = false;
  message["m_Highlight"] = 0;
  nlohmann::ordered_json interruptions = nlohmann::ordered_json::object();
  interruptions["keyData"] =
      nlohmann::ordered_json::array({static_cast<int>(TutorialData::TutorialConfig::InterruptionType::FIRST_KILL)});
  interruptions["valueData"] = nlohmann::ordered_json::array({message});
  script["m_Interruptions"] = std::move(interruptions);
  return script;
}

TEST_F(ClientCommand, AScriptedArenasFirstKillInterruptsTheFightOnceWithItsText) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("skarnhold-first-kill-" + std::to_string(getpid()));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  // The sample content with the arena's script added to its tutorial data.
  std::filesystem::copy(kSource / "assets", folder / "assets", std::filesystem::copy_options::recursive);
  const std::filesystem::path tutorials = folder / "assets/content/raids/tutorial.json";
  nlohmann::ordered_json content = nlohmann::ordered_json::parse(std::ifstream(tutorials));
  nlohmann::ordered_json& configs = content["assets"][0]["data"]["m_TutorialConfigs"];
  configs.push_back(ArenaScript(configs.at(0)));
  std::ofstream(tutorials) << content.dump();
  assets_ = folder / "assets";
  // Past the first tutorial and the licence.
  { std::ofstream(folder / "player.json") << R"({"m_EULAVersion": "1", "m_AccountFlags": 8320})"; }
  { std::ofstream(folder / "script.txt") << "tap GuestButton\nuntil scene: loaded MENUS 30\n"; }
  const ClientRun run =
      Client({"--autoplay", "--player", (folder / "player.json").string(), "--input", (folder / "script.txt").string(),
              "--play", std::string("training:") + kArena, "--timeout", "240"});
  std::filesystem::remove_all(folder);
  ASSERT_EQ(run.code, 0) << run.out << run.err;
  EXPECT_NE(run.out.find(std::string("fight: start type=TRAINING_ARENA raid=") + kArena), std::string::npos) << run.out;

  const std::vector<std::string> lines = run.Lines();
  std::vector<std::size_t> shown;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].find("tutorial: interruption ") != std::string::npos) shown.push_back(i);
  }
  ASSERT_EQ(shown.size(), 1u) << run.out;
  const std::size_t at = shown.front();
  EXPECT_NE(lines[at].find("tutorial: interruption FIRST_KILL"), std::string::npos) << lines[at];
  ASSERT_LT(at + 1, lines.size());
  EXPECT_NE(lines[at + 1].find("tutorial: message \"" + English(kKillText) + "\""), std::string::npos) << lines[at + 1];
  EXPECT_NE(run.out.find("fight.playback: raid ended"), std::string::npos);
}

}  // namespace
}  // namespace tools::client_testing

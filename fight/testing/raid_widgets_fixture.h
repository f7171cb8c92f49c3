// `RaidWidgetsFixture`: the raid screen widgets' bench: the screen fixture
// (harness, canvas, recording slots, shipped texts) with a recording
// stand-in for the fight the widgets read (`RecordingRaidWidgetLinks`) and
// a reader of the "fight.raid" journal lines.
#pragma once

#include <string>
#include <vector>

#include "fight/hud/raid_widget_links.h"
#include "fight/testing/screen_fixture.h"
#include "sim/records/sim_config.h"

namespace fight_testing {

// Answers from its public fields and records what the widgets ask of it.
class RecordingRaidWidgetLinks : public fight::RaidWidgetLinks {
 public:
  Raid::SimConfig config;
  Raid::Simulator* simulator = nullptr;
  float playSpeed = 1.0f;
  int maxMana = 6;
  std::vector<Raid::SkillPtr> chosen;
  int manaBall = 6;
  bool simulatorPriority = true;
  bool screenFirst = true;
  // "ready", "bar" and "ball" as the end of the coin toss shows them, and
  // "discount N" / "reset" of the mana ball, "gold N" of the score viewer.
  std::vector<std::string> calls;

  const Raid::SimConfig& RunningConfig() const override { return config; }
  Raid::Simulator* RunningSimulator() const override { return simulator; }
  float PlaySpeed() const override { return playSpeed; }
  int MaxManaAvailable() const override { return maxMana; }
  std::vector<Raid::SkillPtr> OrderedChosenSkills() const override { return chosen; }
  int ManaBallAmount() const override { return manaBall; }
  void DiscountManaBall(int amount) override {
    manaBall -= amount;
    calls.push_back("discount " + std::to_string(amount));
  }
  void ResetManaBall() override { calls.emplace_back("reset"); }
  bool SimulatorPlayerHasPriority() const override { return simulatorPriority; }
  bool ScreenPlayerActsFirst() const override { return screenFirst; }
  void ShowReadyButton(bool show) override { calls.push_back(show ? "ready" : "ready off"); }
  void ShowManaBar(bool show) override { calls.push_back(show ? "bar" : "bar off"); }
  void ShowManaBall(bool show) override { calls.push_back(show ? "ball" : "ball off"); }
  void UpdateGold(int gold) override { calls.push_back("gold " + std::to_string(gold)); }
};

class RaidWidgetsFixture : public ScreenFixture {
 public:
  // The "fight.raid" lines journalled since the last call, without their
  // frame stamp ("ready title=… look=…").
  std::vector<std::string> TakeRaidLines();

  RecordingRaidWidgetLinks fight;

 private:
  std::size_t raidLinesSeen_ = 0;
};

}  // namespace fight_testing

// `VictoryDefeatController`: an end-of-match overlay of the battle map (one
// for a won or drawn match, one for a lost one). It shows the result text
// and, between two players, both names and each side's skulls: the
// winner's appear one after the other with sounds, the loser's all at once.
// The victory and defeat cutscenes call the two public skull operations.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/task.h"
#include "engine/core/tracked.h"
#include "sim/records/enums.h"
#include "ui/kit/refs.h"

namespace engine {
class Label;
class Object;
}  // namespace engine

namespace fight {

class SkullsHandler;

// The handles its layout binds, in one value: a copy (a template's
// instance) copies every one of them.
struct VictoryDefeatControllerRefs : ui::kit::Refs<VictoryDefeatControllerRefs> {
  engine::Ref<engine::Object> m_ContainerSkullsPlayer;
  engine::Ref<engine::Object> m_ContainerSkullsEnemy;
  engine::Ref<engine::Label> m_TextPlayerName;
  engine::Ref<engine::Label> m_TextEnemyName;
  engine::Ref<engine::Label> m_TextVictoryDefeat;
  std::vector<engine::Ref<SkullsHandler>> m_SkullsPlayer;
  std::vector<engine::Ref<SkullsHandler>> m_SkullsEnemy;
  std::vector<engine::Ref<SkullsHandler>> m_WinnerSkulls;
  std::vector<engine::Ref<SkullsHandler>> m_LoserSkulls;

  // The skulls of the match's winner and loser, sorted when the result shows.
  static constexpr std::array kOptional{std::string_view("m_WinnerSkulls"), std::string_view("m_LoserSkulls")};
};

class VictoryDefeatController : public engine::Component, public VictoryDefeatControllerRefs {
 public:
  static constexpr const char* kChannel = "fight.scene";

  VictoryDefeatController() = default;
  VictoryDefeatController(const VictoryDefeatController&) = default;

  float m_DelayBetweenSkulls = 0.5f;

  void Setup(Raid::MatchResult outcome, bool surrendered, int playerSkulls, int enemySkulls,
             const std::string& resultText, const std::string& playerName, const std::string& enemyName);
  void SetupPvE(const std::string& resultText);
  void SetLoserSkulls();
  void StartSpawningWinnerSkulls();
  engine::Task SpawnWinnerSkulls();

 private:
  void AddSkulls(const std::vector<engine::Ref<SkullsHandler>>& row, int count, bool winners);
  bool setUp_ = false;
};

}  // namespace fight

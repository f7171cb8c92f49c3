/*
 * Sorts both sides' skulls into a winner list and a loser list when the result is set, and reveals
 * them later on request. Setup fills the texts and lists, moves and scales the rows and sets
 * setUp_; SetLoserSkulls and StartSpawningWinnerSkulls do nothing until then. Losers appear
 * together, while winners come one by one from a coroutine that waits between them. SetupPvE hides
 * the rows and names and leaves setUp_ as it was.
 */
#include "fight/scene/victory_defeat_controller.h"

#include <algorithm>

#include "core/log/game_log.h"
#include "core/utils/sound.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "fight/scene/skulls_handler.h"
#include "ui/kit/controls.h"

namespace fight {

namespace {

using ui::kit::SetShown;
using ui::kit::SetText;

// Skulls 0 to 2 are already active in the layout. From index 3 on AddSkulls must activate them,
// and SpawnWinnerSkulls gives them another animation and sound. The layout's own limit of three
// has to agree with this.
constexpr int kSkullsShownInTheScene = 3;
constexpr float kFirstSkullDelay = 0.3f;
constexpr float kRowShift = 50.0f;
constexpr float kLoserRowScale = 0.75f;

void ShiftRow(const engine::Ref<engine::Object>& row, float dy) {
  engine::Object* object = row.Get();
  engine::RectNode* node = object != nullptr ? object->Get<engine::RectNode>() : nullptr;
  if (node == nullptr) return;
  const engine::Vec2 at = node->AnchoredPosition();
  node->SetAnchoredPosition({at.x, at.y + dy});
}

void ScaleRow(const engine::Ref<engine::Object>& row, float scale) {
  if (engine::Object* object = row.Get()) object->GetTransform().SetLocalScale({scale, scale, scale});
}

}  // namespace

// Appends to one of the two lists, so Setup clears them first. A count of zero or less adds
// nothing and logs nothing.
void VictoryDefeatController::AddSkulls(const std::vector<engine::Ref<SkullsHandler>>& row, int count, bool winners) {
  const int usable = std::min(count, static_cast<int>(row.size()));
  // The row holds fewer skulls than the kills: the ones it has are used.
  if (usable < count) {
    GameUtils::GameLog::LogError("The skull row holds " + std::to_string(row.size()) + " skulls for " +
                                 std::to_string(count) + " kills");
  }
  for (int i = 0; i < usable; ++i) {
    SkullsHandler* skull = row[static_cast<std::size_t>(i)].Get();
    if (skull == nullptr) continue;
    if (i >= kSkullsShownInTheScene) skull->GetObject().SetActive(true);
    (winners ? m_WinnerSkulls : m_LoserSkulls).emplace_back(skull);
  }
}

void VictoryDefeatController::Setup(Raid::MatchResult outcome, bool surrendered, int playerSkulls, int enemySkulls,
                                    const std::string& resultText, const std::string& playerName,
                                    const std::string& enemyName) {
  using Raid::MatchResult;
  SetText(m_TextVictoryDefeat, resultText);
  SetText(m_TextPlayerName, playerName);
  SetText(m_TextEnemyName, enemyName);
  m_LoserSkulls.clear();
  m_WinnerSkulls.clear();
  // A surrendering side shows no skulls.
  if (!(outcome == MatchResult::DEFEAT && surrendered)) {
    // The last argument is true only for a victory, and for the enemy row only for a defeat. A
    // draw makes both false, so both rows land in m_LoserSkulls and no winner is spawned.
    AddSkulls(m_SkullsPlayer, playerSkulls, outcome == MatchResult::VICTORY);
  }
  if (!(outcome == MatchResult::VICTORY && surrendered)) {
    AddSkulls(m_SkullsEnemy, enemySkulls, outcome == MatchResult::DEFEAT);
  }
  if (outcome == MatchResult::VICTORY) {
    ScaleRow(m_ContainerSkullsEnemy, kLoserRowScale);
    ShiftRow(m_ContainerSkullsPlayer, kRowShift);
  } else if (outcome == MatchResult::DEFEAT) {
    ScaleRow(m_ContainerSkullsPlayer, kLoserRowScale);
    ShiftRow(m_ContainerSkullsEnemy, -kRowShift);
  }
  setUp_ = true;
}

void VictoryDefeatController::SetupPvE(const std::string& resultText) {
  SetShown(m_ContainerSkullsPlayer, false);
  SetShown(m_ContainerSkullsEnemy, false);
  if (engine::Label* label = m_TextPlayerName.Get()) label->GetObject().SetActive(false);
  if (engine::Label* label = m_TextEnemyName.Get()) label->GetObject().SetActive(false);
  SetText(m_TextVictoryDefeat, resultText);
}

void VictoryDefeatController::SetLoserSkulls() {
  if (!setUp_) return;
  for (const engine::Ref<SkullsHandler>& skull : m_LoserSkulls) {
    if (SkullsHandler* s = skull.Get()) s->ShowSkull();
  }
}

void VictoryDefeatController::StartSpawningWinnerSkulls() {
  if (setUp_) engine::StartTask(*this, SpawnWinnerSkulls());
}

// With four winners and the default delay the skulls come at about 0.3, 0.8, 1.3 and 1.8 s.
engine::Task VictoryDefeatController::SpawnWinnerSkulls() {
  co_await engine::Seconds(kFirstSkullDelay);
  for (std::size_t i = 0; i < m_WinnerSkulls.size(); ++i) {
    SkullsHandler* skull = m_WinnerSkulls[i].Get();
    if (skull != nullptr && static_cast<int>(i) < kSkullsShownInTheScene) {
      GameUtils::PlaySound(SoundId::EPIC_END_MATCH_SKULL);
      // Reached only for the first three, so the last animation plays when there are at most three
      // winners. With four, the first three play the base one and the fourth the epic one.
      if (i + 1 == m_WinnerSkulls.size()) {
        skull->PlayLastAnimation();
      } else {
        skull->PlayBaseAnimation();
      }
    } else if (skull != nullptr) {
      skull->GetObject().SetActive(true);
      skull->PlayEpicAnimation();
      GameUtils::PlaySound(SoundId::END_MATCH_SKULL);
    }
    // Logged and waited for even when the handle is empty, so a missing skull leaves a gap and the
    // later ones keep their time.
    GetEngine().GetJournal().Info(kChannel, "skull", {{"index", std::to_string(i)}});
    co_await engine::Seconds(m_DelayBetweenSkulls);
  }
}

}  // namespace fight

// `TabSummaryHandler`: the in-match summary tab over the board: the round
// (and stage) line, the players' headers, a block per character of each
// side or one boss block, the speed token of the side that acts first, and
// the lives or kill counters. It follows the snapshot the playback shows;
// an opponent's skills stay hidden until they are played. The fight screen
// toggles it with the Tab key (and the back key closes it).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset_sprite.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/tracked.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "sim/records/enums.h"

namespace Raid {
class Skill;
class SimulatorStateSnapshot;
}  // namespace Raid

namespace fight {

class CharacterHandler;
class StatsPlayerHandler;
class StatsRoundsHandler;
class StatsSummaryHandler;
class StatusEffectHandler;

class TabSummaryHandler : public engine::Component {
 public:
  static constexpr int kRaisedSortingOrder = 50;
  static constexpr int kRestingSortingOrder = 8;
  static constexpr std::size_t kLifeIcons = 3;
  static constexpr const char* kChannel = "fight.hud";

  TabSummaryHandler() = default;
  TabSummaryHandler(const TabSummaryHandler&) = default;

  Raid::SimulationType m_GameType = Raid::SimulationType::UNDEFINED;
  engine::Ref<StatsPlayerHandler> m_Player1;
  engine::Ref<StatsPlayerHandler> m_Player2;
  std::vector<engine::Ref<CharacterHandler>> m_AllyCharacters;
  std::vector<engine::Ref<CharacterHandler>> m_EnemyCharacters;
  std::vector<engine::Ref<StatsSummaryHandler>> m_SummaryP1;
  std::vector<engine::Ref<StatsSummaryHandler>> m_SummaryP2;
  bool m_IsPlayer1 = true;
  engine::Ref<StatsSummaryHandler> m_BossStats;
  engine::Ref<engine::Object> m_BossTab;
  engine::Ref<engine::Object> m_EnemyTab;
  engine::Ref<engine::Label> m_BossName;
  engine::Ref<engine::Image> m_SpeedToken;
  engine::SpritePtr m_SpeedTokenFirst;
  engine::SpritePtr m_SpeedTokenSecond;
  bool m_HasPriority = false;
  bool m_SpeedTokenShown = false;
  engine::Ref<StatsRoundsHandler> m_RoundAndStage;
  engine::Ref<engine::Object> m_ContainerPlayerLives;
  engine::Ref<engine::Object> m_ContainerPlayerKills;
  engine::Ref<engine::Object> m_ContainerEnemyLives;
  engine::Ref<engine::Object> m_ContainerEnemyKills;
  std::vector<engine::Ref<engine::Image>> m_PlayerLives;
  std::vector<engine::Ref<engine::Image>> m_EnemyLives;
  engine::Ref<engine::Label> m_PlayerKills;
  engine::Ref<engine::Label> m_EnemyKills;
  engine::SpritePtr m_EmptyLive;
  engine::SpritePtr m_FilledLive;
  bool m_IsSetUp = false;

  // Sets itself up when first shown.
  void OnEnabled() override;

  // Both sides' blocks for the running match.
  void Setup();
  // Follows the shown snapshot; nothing before the set-up.
  void Refresh();
  void UpdateSpeedToken(bool hasPriority, bool force);
  void UpdatePlayerLivesAndKillCounters(const Raid::SimulatorStateSnapshot& snapshot);
  void UpdateCharacterStatusEffects(const std::string& characterId, bool isPlayer, bool isBoss,
                                    const std::vector<StatusEffectHandler*>& statuses);
  void SetSkillDiscardStatus(const Raid::Skill& skill, const std::string& characterId, bool discarded);
  void SkillUsed(const std::shared_ptr<const Raid::Skill>& skill, const std::string& characterId);
  void SetPower(const std::string& powerId, const std::string& targetDefId, bool ownSide);
  // The canvas on the tab's object draws at 50 when raised, else at 8.
  void SetCanvasSortingPriority(bool raised);
  void ResetData();

 private:
  void CollectCharacters();
  void SetupPvP();
  void SetupPvE();
  bool EnemySideHasBoss() const;
  void ShowBossTab(bool boss);
  void SetRoundText(const std::string& text);
  // Calls `fn(block, view)` for each block of a side that has a character.
  template <class F>
  void ForBlocks(const std::vector<engine::Ref<StatsSummaryHandler>>& blocks,
                 const std::vector<engine::Ref<CharacterHandler>>& views, F&& fn);
};

}  // namespace fight

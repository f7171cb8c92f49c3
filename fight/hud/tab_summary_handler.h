// `TabSummaryHandler`: the in-match summary tab over the board: the round
// (and stage) line, the players' headers, a block per character of each
// side or one boss block, the speed token of the side that acts first, and
// the lives or kill counters. It follows the snapshot the playback shows;
// an opponent's skills stay hidden until they are played. The fight screen
// toggles it with the Tab key (and the back key closes it).
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/slots/slot.h"
#include "engine/assets/asset_sprite.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/tracked.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "fight/hud/tab_character_hud_handler.h"
#include "fight/hud/tab_skill_handler.h"
#include "sim/records/enums.h"
#include "ui/kit/refs.h"
#include "ui/kit/services.h"

namespace Raid {
class Skill;
class SimulatorStateSnapshot;
}  // namespace Raid

namespace fight {

class CharacterHandler;
class FightControllerLinks;
class HudScreenLinks;
class PredictionLinks;
class TutorialRulesLinks;
class FightPlaybackLinks;
class MatchSideLinks;
class StatsPlayerHandler;
class StatsRoundsHandler;
class StatsSummaryHandler;
class StatusEffectHandler;

// The handles its layout binds, in one value: a copy (a template's
// instance) copies every one of them.
struct TabSummaryRefs : ui::kit::Refs<TabSummaryRefs> {
  engine::Ref<StatsPlayerHandler> m_Player1;
  engine::Ref<StatsPlayerHandler> m_Player2;
  std::vector<engine::Ref<CharacterHandler>> m_AllyCharacters;
  std::vector<engine::Ref<CharacterHandler>> m_EnemyCharacters;
  std::vector<engine::Ref<StatsSummaryHandler>> m_SummaryP1;
  std::vector<engine::Ref<StatsSummaryHandler>> m_SummaryP2;
  engine::Ref<StatsSummaryHandler> m_BossStats;
  engine::Ref<engine::Object> m_BossTab;
  engine::Ref<engine::Object> m_EnemyTab;
  engine::Ref<engine::Label> m_BossName;
  engine::Ref<engine::Image> m_SpeedToken;
  engine::Ref<StatsRoundsHandler> m_RoundAndStage;
  engine::Ref<engine::Object> m_ContainerPlayerLives;
  engine::Ref<engine::Object> m_ContainerPlayerKills;
  engine::Ref<engine::Object> m_ContainerEnemyLives;
  engine::Ref<engine::Object> m_ContainerEnemyKills;
  std::vector<engine::Ref<engine::Image>> m_PlayerLives;
  std::vector<engine::Ref<engine::Image>> m_EnemyLives;
  engine::Ref<engine::Label> m_PlayerKills;
  engine::Ref<engine::Label> m_EnemyKills;

  // The characters' views, taken from the fight when the tab opens.
  static constexpr std::array kOptional{std::string_view("m_AllyCharacters"), std::string_view("m_EnemyCharacters")};
};

// What the tab uses of the fight, handed in by its layout's caller.
struct TabSummaryServices : ui::kit::Services<TabSummaryServices> {
  // The fight controller while a fight runs: the match, its characters and
  // its screen.
  Slot<FightControllerLinks>* m_Controller = nullptr;
  // The fight's playback: the snapshot shown.
  Slot<FightPlaybackLinks>* m_Playback = nullptr;
  // The fight screen: the hero overview a block opens.
  Slot<HudScreenLinks>* m_HudScreen = nullptr;
  // The persistent root's match manager, for a fight the controller took
  // from none.
  ui::kit::Source<MatchSideLinks> m_MatchSide;
  // Handed to each block's character part and skill slots.
  TabCharacterHUDServices m_Character;
  TabSkillServices m_Skill;
};

class TabSummaryHandler : public engine::Component, public TabSummaryRefs, public TabSummaryServices {
 public:
  static constexpr int kRaisedSortingOrder = 50;
  static constexpr int kRestingSortingOrder = 8;
  static constexpr std::size_t kLifeIcons = 3;
  static constexpr const char* kChannel = "fight.hud";

  explicit TabSummaryHandler(const TabSummaryServices& services = {}) : TabSummaryServices(services) {}
  TabSummaryHandler(const TabSummaryHandler&) = default;

  Raid::SimulationType m_GameType = Raid::SimulationType::UNDEFINED;
  bool m_IsPlayer1 = true;
  engine::SpritePtr m_SpeedTokenFirst;
  engine::SpritePtr m_SpeedTokenSecond;
  bool m_HasPriority = false;
  bool m_SpeedTokenShown = false;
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

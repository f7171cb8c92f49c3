// `CharacterManager`: the views of the fight's characters. Each simulator
// character gets a view loaded from its definition's model, placed on the
// spawn point of its index in the map's layout for its team and bound by
// the character's id. It keeps the local player's views, the opposing side
// that fights now and, against the environment, the next stage's enemies,
// loaded ahead and hidden. A slot whose view is still loading (or failed to
// load) holds no handler. Set-up and stages are journalled on "fight.scene".
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/task.h"
#include "engine/core/tracked.h"
#include "fight/links/character_views_links.h"
#include "sim/combat/character_fwd.h"
#include "sim/records/character_stats.h"
#include "sim/records/enums.h"
#include "ui/kit/services.h"

namespace Raid {
class SimBoard;
}

namespace fight {

class CharacterHandler;
class FightControllerLinks;
class FightPlaybackLinks;
class StageSpawnLinks;

// What the manager uses of the rest of the fight, handed in by the fight's
// logic scene.
struct CharacterManagerServices : ui::kit::Services<CharacterManagerServices> {
  // The fight controller while a fight runs: the map's layouts the views
  // stand on and the match (between two players?, against the game?).
  Slot<FightControllerLinks>* m_Controller = nullptr;
  // The fight's playback: the snapshot whose characters the views show and
  // the no-visuals switch that skips their entrances.
  Slot<FightPlaybackLinks>* m_Playback = nullptr;
};

class CharacterManager : public engine::Component, public CharacterViewsLinks, public CharacterManagerServices {
 public:
  static constexpr const char* kChannel = "fight.scene";

  // One slot of a side (`fight::CharacterView`).
  using View = CharacterView;

  explicit CharacterManager(const CharacterManagerServices& services = {}) : CharacterManagerServices(services) {}
  CharacterManager(const CharacterManager&) = default;

  // Views whose load runs; the fight's set-up waits for 0.
  int m_LoadingCharacters = 0;
  std::vector<View> m_PlayerViews;
  std::vector<View> m_EnemyViews;
  std::vector<View> m_NextStageViews;

  // The views of the board's both sides.
  void Setup(const Raid::SimBoard& board);
  // Ends the current enemy stage: its views go, the next stage's take
  // their place, and the given characters start loading as the next one.
  void SpawnStageEnemies(const Raid::CharacterList& enemies);
  // Shows or hides a view; shown at once or with its entrance.
  void SetCharacterActive(CharacterHandler* view, bool active, bool immediate);
  // The view of a simulator character; null when none.
  const View* Find(const std::string& id, bool isPlayer) const;
  const std::vector<View>& PlayerViews() const override { return m_PlayerViews; }
  const std::vector<View>& EnemyViews() const override { return m_EnemyViews; }
  const std::vector<View>& NextStageViews() const override { return m_NextStageViews; }
  // The player's views, then the current enemies'; never the next stage's.
  CharacterHandler* GetCharacterHandlerById(const std::string& id) const override;
  CharacterHandler* GetCharacterHandlerByDefId(const std::string& defId) const override;
  // Whether the view stands among the local player's.
  bool IsPlayerView(const CharacterHandler& view) const override;
  // The character of that id in the snapshot the playback shows; null
  // before the first snapshot or when it holds none of that id.
  const Raid::Character* GetCharacterById(const std::string& id) const override;
  void ShowAllCharacterUI(bool show);
  // Both teams on the end-of-match stage with their end animations.
  void EndMatchSpawn(Raid::MatchResult outcome);

 private:
  struct Spawn {
    std::string id;
    std::string defId;
    int health = 0;
    bool isHero = false;
    bool isPlayer = false;
    Raid::CharacterStats stats;
    engine::Ref<engine::Object> spawnPoint;
    int index = 0;
    std::string reference;
    std::uint64_t load = 0;
  };

  void SpawnBoard(const Raid::SimBoard& board);
  void SpawnCharacter(const Raid::Character& character, const std::string& defId, bool isHero, bool isPlayer,
                      engine::Object* spawnPoint, int index, const std::string& reference);
  void OnViewLoaded(const Spawn& spawn, engine::Object* instance);
  StageSpawnLinks* MapSetup() const;
  bool IsPvP() const;
  engine::Task SpawnEffect(engine::Ref<CharacterHandler> view);
  View* SlotOf(std::uint64_t load);
  std::uint64_t loads_ = 0;
};

// The manager's services: the engine's seats of the fight controller and
// its playback.
CharacterManagerServices FindCharacterManagerServices(engine::Engine& engine);

}  // namespace fight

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
#include "sim/combat/character_fwd.h"
#include "sim/records/character_stats.h"
#include "sim/records/enums.h"

namespace Raid {
class SimBoard;
}

namespace fight {

class CharacterHandler;
class MapSetupHandler;

class CharacterManager : public engine::Component {
 public:
  static constexpr const char* kChannel = "fight.scene";

  // One slot of a side: the character's id and, once loaded, its view.
  struct View {
    View() = default;
    View(std::string viewId, bool player, engine::Ref<engine::Object> viewObject = {},
         engine::Ref<CharacterHandler> viewHandler = {}, std::uint64_t viewLoad = 0)
        : id(std::move(viewId)),
          isPlayer(player),
          object(std::move(viewObject)),
          handler(std::move(viewHandler)),
          load(viewLoad) {}

    std::string id;
    bool isPlayer = false;
    engine::Ref<engine::Object> object;
    engine::Ref<CharacterHandler> handler;
    // Which load fills the slot, wherever the slot has moved meanwhile.
    std::uint64_t load = 0;
  };

  CharacterManager() = default;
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
  // The player's views, then the current enemies'; never the next stage's.
  CharacterHandler* GetCharacterHandlerById(const std::string& id) const;
  CharacterHandler* GetCharacterHandlerByDefId(const std::string& defId) const;
  // Whether the view stands among the local player's.
  bool IsPlayerView(const CharacterHandler& view) const;
  // The character of that id in the snapshot the playback shows; null
  // before the first snapshot or when it holds none of that id.
  const Raid::Character* GetCharacterById(const std::string& id) const;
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
  MapSetupHandler* MapSetup() const;
  bool IsPvP() const;
  engine::Task SpawnEffect(engine::Ref<CharacterHandler> view);
  View* SlotOf(std::uint64_t load);
  std::uint64_t loads_ = 0;
};

}  // namespace fight

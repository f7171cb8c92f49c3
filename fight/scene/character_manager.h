// `CharacterManager`: the views of the fight's characters. LEAST FORM until
// the battle scene's character views are built: a view is a named object
// per simulator character, found by its simulator id and side; the set-up
// and each stage's enemies are journalled on "fight.scene".
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/tracked.h"
#include "sim/combat/character_fwd.h"

namespace Raid {
class SimBoard;
}

class CharacterManager : public engine::Component {
 public:
  static constexpr const char* kChannel = "fight.scene";

  struct View {
    std::string id;
    bool isPlayer = false;
    engine::Ref<engine::Object> object;
  };

  CharacterManager() = default;
  CharacterManager(const CharacterManager&) = default;

  // Views still loading; the least form loads none.
  int m_LoadingCharacters = 0;
  std::vector<View> m_PlayerViews;
  std::vector<View> m_EnemyViews;

  // The views of the board's both sides.
  void Setup(const Raid::SimBoard& board);
  // The next stage's enemies replace the enemy views.
  void SpawnStageEnemies(const Raid::CharacterList& enemies);
  // The view of a simulator character; null when none.
  const View* Find(const std::string& id, bool isPlayer) const;
  // The character of that id in the snapshot the playback shows; null
  // before the first snapshot or when it holds none of that id.
  const Raid::Character* GetCharacterById(const std::string& id) const;

 private:
  View MakeView(const Raid::Character& character);
};

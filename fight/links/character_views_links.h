// `CharacterViewsLinks`: what the fight's HUD, screen, tutorials and views
// read of the views of the fight's characters: each side's slots (the local
// player's, the opposing side that fights now and the next stage's
// enemies), a view by the character's id or definition, whose side a view
// stands on, and a character as the shown snapshot has it. The character
// manager answers it; the fight controller hands it out
// (`FightControllerLinks::FightCharacters`).
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/tracked.h"

namespace Raid {
class Character;
}  // namespace Raid

namespace fight {

class CharacterHandler;

// One slot of a side: the character's id and, once loaded, its view.
struct CharacterView {
  CharacterView() = default;
  CharacterView(std::string viewId, bool player, engine::Ref<engine::Object> viewObject = {},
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

class CharacterViewsLinks {
 public:
  virtual ~CharacterViewsLinks() = default;

  // The local player's slots, the opposing side's, and the next stage's
  // enemies loaded ahead.
  virtual const std::vector<CharacterView>& PlayerViews() const = 0;
  virtual const std::vector<CharacterView>& EnemyViews() const = 0;
  virtual const std::vector<CharacterView>& NextStageViews() const = 0;
  // The player's views, then the current enemies'; never the next stage's.
  virtual CharacterHandler* GetCharacterHandlerById(const std::string& id) const = 0;
  virtual CharacterHandler* GetCharacterHandlerByDefId(const std::string& defId) const = 0;
  // Whether the view stands among the local player's.
  virtual bool IsPlayerView(const CharacterHandler& view) const = 0;
  // The character of that id in the snapshot the playback shows; null
  // before the first snapshot or when it holds none of that id.
  virtual const Raid::Character* GetCharacterById(const std::string& id) const = 0;

 protected:
  CharacterViewsLinks() = default;
  CharacterViewsLinks(const CharacterViewsLinks&) = default;
  CharacterViewsLinks& operator=(const CharacterViewsLinks&) = default;
};

}  // namespace fight

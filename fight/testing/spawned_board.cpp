/*
 * Builds a fight scene from the sample content and leaves a board of three heroes waiting to be
 * spawned. The constructor loads definitions, registers the view templates, builds the scene and
 * map, and then hangs the managers on the fight controller. The test may still change `board`
 * after that; Spawn() hands it to the character manager and steps until the views are there.
 */
#include "fight/testing/spawned_board.h"

#include <filesystem>

#include "content/catalogue/content_readers.h"
#include "content/database/addressable_manager.h"
#include "engine/assets/assets.h"
#include "engine/core/object.h"
#include "engine/core/scenes.h"
#include "fight/playback/visualization_manager.h"
#include "fight/scene/battle_map.h"
#include "fight/scene/character_view_template.h"
#include "sim/combat/character.h"

namespace fight_testing {

// Heroes are identified by variant; `m_DefId` is left unset, and health is a fixed 30.
Raid::CharacterPtr Hero(const std::string& id, const std::string& variant, bool player) {
  auto character = std::make_shared<Raid::Character>();
  character->m_Id = id;
  character->m_VariantDefId = variant;
  character->m_IsHero = true;
  character->m_IsPlayer = player;
  character->m_Health = 30;
  return character;
}

// The reverse of Hero(): the definition id is set and the variant is not, while the hero and
// player flags keep their defaults.
Raid::CharacterPtr Enemy(const std::string& id, const std::string& defId) {
  auto character = std::make_shared<Raid::Character>();
  character->m_Id = id;
  character->m_DefId = defId;
  character->m_Health = 20;
  return character;
}

Battle::Battle(Raid::SimulationType type) {
  slots.orientation.mobile = false;
  slots.FillAll(h.GetEngine());
  engine::Assets& assets = h->Facility<engine::Assets>();
  assets.SetRoot(std::filesystem::path(SKARNHOLD_SOURCE_DIR) / "assets");
  RegisterContentReaders(assets);
  AddressableManager& content = h->CreateObject("PersistentManagers").Add<AddressableManager>();
  engine::StartTask(content, content.Setup());
  // The result is only stored: construction goes on even if loading timed out, so a test should
  // check `loaded` before relying on the scene.
  loaded = h.StepUntil([&] { return content.m_IsLoaded; }, 2000);
  fight::RegisterCharacterViewTemplates(assets, fight::FindCharacterViewServices(h.GetEngine()));
  scene = BuildGameplayScene(h.GetEngine(), type);
  // The map has to exist before the search by tag below, which is how its setup handler is found.
  // With no tagged object `map` stays null, and the controller is given that null.
  fight::BuildBattleMap(*h->GetScenes().Active(), "map_0001");
  if (const engine::Object* tagged = h->FindByTag(fight::MapSetupHandler::kTag))
    map = tagged->Get<fight::MapSetupHandler>();
  scene.game->m_MapSetupHandler = map;
  characters = &scene.game->GetObject().Add<fight::CharacterManager>(
      fight::FindCharacterManagerServices(scene.game->GetObject().GetEngine()));
  scene.game->m_CharacterManager = characters;
  playback = &scene.game->GetObject().Add<fight::VisualizationManager>(
      fight::FindVisualizationServices(scene.game->GetObject().GetEngine()));
  scene.game->m_VisualizationManager = playback;
  // Only the player's side is filled; enemies are for the test to add before Spawn().
  board.m_AllyCharacters = {Hero("p1", "hero_0001_variant_01", true), Hero("p2", "hero_0002_variant_01", true),
                            Hero("p3", "hero_0003_variant_01", true)};
}

bool Battle::Spawn() {
  characters->Setup(board);
  // Views load over several frames. The wait ends when the count of characters still loading drops
  // below 1, or gives false at the limit of 200.
  return h.StepUntil([&] { return characters->m_LoadingCharacters < 1; }, 200);
}

}  // namespace fight_testing

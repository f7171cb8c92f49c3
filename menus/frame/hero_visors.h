// `HeroVisors`: the menu shell's 3D team: three pedestals showing the
// player's team, spawned after the set-up, reloaded when the team selection
// opens or a hero changes, shown while a section that shows the team is
// current, and their hover visuals locked, swapped and reset for the team
// selection.
#pragma once

#include <string>
#include <vector>

#include "engine/core/task.h"
#include "ui/kit/services.h"

class AddressableManager;
class HeroVariantDef;

namespace Model {
class TournamentPlayer;
}  // namespace Model

namespace engine {
class Object;
}  // namespace engine

namespace menus {

class CharacterVisorHandler;
class MenusManager;

// What the pedestals' part uses besides its shell.
struct HeroVisorsServices {
  // Loads the heroes' models; without one the pedestals stay empty.
  ui::kit::Source<AddressableManager> m_Addressables;
  // The session's tournament entry, whose team a tournament reload shows.
  ui::kit::Source<Model::TournamentPlayer> m_TournamentPlayer;
};

class HeroVisors {
 public:
  HeroVisors(MenusManager& shell, const HeroVisorsServices& services) : m_Shell(shell), m_Services(services) {}

  engine::Task SpawnHeroes();
  void ReloadHeroes(bool tournamentTeam);
  void ChangeHero(int index, const std::string& heroId);
  void ReloadHero(const std::string& heroDefId, const std::string& variantId);
  void Handle3DHeroesVisualization(bool forceHide, bool forceShow);
  CharacterVisorHandler* GetCharacterVisors(int index) const;
  void LockAllBasesVisuals(bool lock, const CharacterVisorHandler* except);
  void SwapHeroVisors(int first, int second, const std::string& editedHeroId);
  void ResetHeroVisorHovers();
  std::vector<std::string> VisorVariantIds() const;

 private:
  engine::Task ReloadVisorTask(int index, std::string variantId);
  const HeroVariantDef* VariantToSpawn(const CharacterVisorHandler& visor, const std::string& variantId) const;

  MenusManager& m_Shell;
  // The shell's, filled as it is created.
  const HeroVisorsServices& m_Services;
};

}  // namespace menus

// `HeroShellLinks`: what the hero screens (the hero details with their skill
// book and perks, the team selection, the collection, the item and skill
// details, the hero scene and the hero cheats) ask of the menus shell
// besides its `MenusShellLinks`: the hero details and team selection it
// holds, the hero views it opens and closes, the details' 3D hero and the
// team's pedestals, their camera and effects, the item details' 3D card and
// the header's currencies. The shell answers it while the menus are loaded;
// a screen is handed its seat among its services (`&HeroShellSlot(engine)`).
// Filled by `MenusManager` (`menus/frame/`).
#pragma once

#include <string>

#include "core/slots/slot.h"
#include "engine/core/task.h"
#include "menus/links/sections.h"

class HeroDef;
class HeroVariantDef;

namespace engine {
class Engine;
class Object;
class VirtualCamera;
}  // namespace engine

namespace fight {
class PowerCard3DHandler;
}

namespace menus {

class CharacterVisorHandler;
class HeroDetailsLinks;
class SectionScreen;
class TeamSelectionLinks;

class HeroShellLinks {
 public:
  virtual ~HeroShellLinks() = default;

  // ---- the hero screens it holds ----
  // The hero details, once shown; the team selection of its section; the
  // screen of `section`'s object. Null while none.
  virtual HeroDetailsLinks* HeroDetails() const = 0;
  virtual TeamSelectionLinks* TeamSelection() const = 0;
  virtual SectionScreen* SectionScreenOf(SECTIONS section) const = 0;

  // ---- the hero views it opens and closes ----
  virtual void SetCharacterDetailsSection(const HeroDef& hero, bool eventMode) = 0;
  virtual void SetHeroesStore() = 0;
  virtual void AfterClosingCharacterDetailsCaller() = 0;
  virtual void AfterClosingSkinPreviewer() = 0;
  virtual void SetHeaderVisibility(bool shown) = 0;
  virtual void SetSectionsVisibility(bool shown) = 0;
  // The header's currency counters from the player's data.
  virtual void UpdateCurrencies() = 0;

  // ---- the hero details' 3D hero ----
  // Whether the details' background picture is in.
  virtual bool CharacterBackgroundLoaded() const = 0;
  virtual engine::Task PrepareAndPlayCharacterCollectionCutscene(const HeroDef& hero) = 0;
  virtual engine::Task ChangeCharacterDetailsPopupModel(const HeroVariantDef& variant) = 0;
  virtual void Set3DHeroDetailsVisibility(bool shown) = 0;
  virtual void PlayMintingAnimation(bool minted) = 0;
  virtual void PlayHeroUpgradeAnimation() = 0;
  // The hero the 3D views frame, and the details' model; null while none.
  virtual const HeroDef* HeroDisplayed() const = 0;
  virtual engine::Object* DetailsHeroModel() const = 0;
  // The details' spot, which holds the model and the hero's rotator; null
  // while none.
  virtual engine::Object* DetailsModelContainer() const = 0;

  // ---- the team's pedestals ----
  virtual void ReloadHero(const std::string& heroDefId, const std::string& variantId) = 0;
  virtual void ReloadHeroes(bool tournamentTeam) = 0;
  virtual void ChangeHero(int index, const std::string& heroId) = 0;
  virtual void SwapHeroVisors(int first, int second, const std::string& editedHeroId) = 0;
  virtual void Handle3DHeroesVisualization(bool forceHide, bool forceShow) = 0;
  // The pedestal of team place `index`; null past the last.
  virtual CharacterVisorHandler* GetCharacterVisors(int index) const = 0;
  virtual void LockAllBasesVisuals(bool lock, const CharacterVisorHandler* except) = 0;
  virtual void ResetHeroVisorHovers() = 0;
  // The camera on the team and the details' spot; null while none.
  virtual engine::VirtualCamera* CharacterDetailsCamera() const = 0;

  // ---- the item details' 3D card ----
  virtual fight::PowerCard3DHandler* ItemCard3D() const = 0;

 protected:
  HeroShellLinks() = default;
  HeroShellLinks(const HeroShellLinks&) = default;
  HeroShellLinks& operator=(const HeroShellLinks&) = default;
};

// The engine's seat of the shell's face to the hero screens, filled by the
// shell as it is created and empty again once it is destroyed.
Slot<HeroShellLinks>& HeroShellSlot(engine::Engine& engine);

}  // namespace menus

// `CharacterVisorHandler`: one pedestal of the menus' 3D team: the container
// the hero's model is loaded into, the pedestal's hover visuals (particles
// and a spotlight), its hover and click sounds, and whether it may react to
// the pointer now. The menus manager assigns its variant, loads its model
// and locks its visuals; the pointer surface in front of it
// (`ContainerCharacterVisor`) asks it and drives its visuals.
#pragma once

#include "core/audio/sound_id.h"
#include "core/slots/slot.h"
#include "engine/core/component.h"
#include "engine/core/tracked.h"
#include "ui/kit/refs.h"
#include "ui/kit/services.h"

class HeroVariantDef;

namespace engine {
class Object;
}

namespace ui {
class PopupsManager;
}  // namespace ui

namespace menus {

class MenusShellLinks;

// The handles of `CharacterVisorHandler` its layout binds, in one value the
// compiler copies.
struct CharacterVisorRefs : ui::kit::Refs<CharacterVisorRefs> {
  engine::Ref<engine::Object> m_HeroContainer;
  engine::Ref<engine::Object> m_ParticleSystem;
  engine::Ref<engine::Object> m_Spotlight;
};

// What a pedestal asks before it reacts; the menus scene's builder hands
// them in.
struct CharacterVisorServices : ui::kit::Services<CharacterVisorServices> {
  // A shown popup keeps the pedestals still.
  const ui::PopupsManager* m_Popups = nullptr;
  // The menus shell, whose tutorial leads to one hero only.
  Slot<MenusShellLinks>* m_Shell = nullptr;
};

class CharacterVisorHandler : public engine::Component, public CharacterVisorRefs, public CharacterVisorServices {
 public:
  // The hero the menus tutorial leads the player to click.
  static constexpr const char* kTutorialHeroId = "hero_0004";

  const HeroVariantDef* m_VariantDef = nullptr;
  bool m_HoveredVisualsLocked = false;
  SoundId m_SoundWhenHovered = SoundId::BUTTON_HOVER_1;
  SoundId m_SoundWhenClicked = SoundId::BUTTON_1;
  bool m_LoadingHero = false;

  explicit CharacterVisorHandler(const CharacterVisorServices& services = {}) : CharacterVisorServices(services) {}

  bool IsReadyToUse() const;
  void ActivateBaseHoveredVisuals(bool on);
  void ActivateBaseHoveredVisualsIgnoreLock(bool on);
  bool GetHoveredVisualsStatus() const;
  void PlayHoverSound() const;
  void PlayClickedSound() const;
  void DeactivateAllModelColliders();
  // Shows or hides every visor beside this one (this one too), except the
  // one showing `variant` when given.
  void SetAllBasesVisibility(bool visible, const HeroVariantDef* variant);

  void OnUpdate() override;
};

}  // namespace menus

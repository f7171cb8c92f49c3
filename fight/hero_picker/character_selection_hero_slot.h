// `CharacterSelectionHeroSlot`: one hero of the hero selection's list: the
// hero's round portrait, a lock for a hero the player may not pick (with
// the rating that unlocks it), and the click that picks the hero for the
// line-up. During the menus tutorial only the tutorial's new hero reacts.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/tracked.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "ui/kit/refs.h"
#include "ui/kit/services.h"

class HeroDef;

namespace ui {
class PopupsManager;
}

namespace fight {

class HeroPicker;
class HeroPickerTutorial;

// The handles its layout binds, in one value: a copy (a template's
// instance) copies every one of them.
struct CharacterSelectionHeroSlotRefs : ui::kit::Refs<CharacterSelectionHeroSlotRefs> {
  engine::Ref<engine::Image> m_HeroImage;
  engine::Ref<engine::Image> m_ImageLocked;
  engine::Ref<engine::Object> m_ContainerElo;
  engine::Ref<engine::Label> m_TextEloNeeded;
  engine::Ref<engine::Object> m_ImageHighlight;
};

// What a slot uses of the rest of the game, handed in by the hero
// selection's layout.
struct CharacterSelectionHeroSlotServices : ui::kit::Services<CharacterSelectionHeroSlotServices> {
  // The screen that picks the line-up while it is shown: a click picks the
  // slot's hero.
  Slot<HeroPicker>* m_Picker = nullptr;
  // The menus tutorial while it leads the player to the new hero.
  Slot<HeroPickerTutorial>* m_Tutorial = nullptr;
  // The popups manager, whose menus options panel a click closes.
  ui::PopupsManager* m_Popups = nullptr;
};

class CharacterSelectionHeroSlot : public engine::Component,
                                   public CharacterSelectionHeroSlotRefs,
                                   public CharacterSelectionHeroSlotServices {
 public:
  // The hero the menus tutorial leads the player to pick.
  static constexpr const char* kTutorialHeroId = "hero_0003";

  explicit CharacterSelectionHeroSlot(const CharacterSelectionHeroSlotServices& services = {});
  CharacterSelectionHeroSlot(const CharacterSelectionHeroSlot&) = default;

  const HeroDef* m_HeroDef = nullptr;
  bool m_HeroUnlocked = false;
  // Shown locked (a scene value).
  bool m_IsLocked = false;
  bool m_IsClicked = false;

  // The popup sets each slot up when it rebuilds its list.
  void Setup(const std::string& heroId, bool unlocked);
  void Refresh();
  // The slot's button.
  void SelectCharacter();

  void OnEnabled() override;

 private:
  bool IsTutorialHero() const;
};

}  // namespace fight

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

class HeroDef;

namespace fight {

class CharacterSelectionHeroSlot : public engine::Component {
 public:
  // The hero the menus tutorial leads the player to pick.
  static constexpr const char* kTutorialHeroId = "hero_0003";

  CharacterSelectionHeroSlot();
  CharacterSelectionHeroSlot(const CharacterSelectionHeroSlot&) = default;

  const HeroDef* m_HeroDef = nullptr;
  bool m_HeroUnlocked = false;
  // Shown locked (a scene value).
  bool m_IsLocked = false;
  bool m_IsClicked = false;
  engine::Ref<engine::Image> m_HeroImage;
  engine::Ref<engine::Image> m_ImageLocked;
  engine::Ref<engine::Object> m_ContainerElo;
  engine::Ref<engine::Label> m_TextEloNeeded;
  engine::Ref<engine::Object> m_ImageHighlight;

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

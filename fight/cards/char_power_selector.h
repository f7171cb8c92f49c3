// `CharPowerSelector`: the round portrait of one of the player's heroes in
// the hero choice of an offered power, on an item card or a 3D power card.
// The card binds it to a hero at its set-up; it lights up under the
// pointer, shows greyed and refuses the pick when the hero cannot take
// another item, and a click hands its hero back to its card.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/tracked.h"
#include "engine/input/pointer_event.h"
#include "sim/combat/character_fwd.h"
#include "ui/kit/refs.h"

namespace engine {
class Image;
}

namespace fight {

class FightControllerLinks;
class ItemCardHandler;
class PowerCard3DHandler;

// The handles its layout binds, in one value: a copy (a template's
// instance) copies every one of them.
struct CharPowerSelectorRefs : ui::kit::Refs<CharPowerSelectorRefs> {
  engine::Ref<engine::Image> m_Highlight;
  engine::Ref<engine::Image> m_Sprite;
  engine::Ref<engine::Image> m_Border;
  engine::Ref<PowerCard3DHandler> m_PowerCard3D;
  engine::Ref<ItemCardHandler> m_ItemCard;

  // The card it selects for, given by `Setup`.
  static constexpr std::array kOptional{std::string_view("m_PowerCard3D"), std::string_view("m_ItemCard")};
};

class CharPowerSelector : public engine::Component,
                          public engine::PointerEnterHandler,
                          public engine::PointerExitHandler,
                          public engine::PointerClickHandler,
                          public CharPowerSelectorRefs {
 public:
  static constexpr engine::Color kPickable{1.0f, 1.0f, 1.0f, 1.0f};
  static constexpr engine::Color kAlreadyPicked{0.5f, 0.5f, 0.5f, 1.0f};

  CharPowerSelector() = default;
  CharPowerSelector(const CharPowerSelector&) = default;

  // The hero cannot take another item: greyed, and a click does nothing.
  bool m_AlreadyPicked = false;
  Raid::CharacterPtr m_Character;

  void Setup(PowerCard3DHandler& card, Raid::CharacterPtr character, bool alreadyPicked);
  void Setup(ItemCardHandler& card, Raid::CharacterPtr character, bool alreadyPicked);

  void OnPointerEnter(engine::PointerEvent& event) override;
  void OnPointerExit(engine::PointerEvent& event) override;
  void OnPointerClick(engine::PointerEvent& event) override;

 private:
  void Bind(Raid::CharacterPtr character, bool alreadyPicked);
  // The served card's flag that the pointer rests on one of its portraits.
  void SetCardPointerOver(bool over);
};

// Binds the portraits, in order, to the first player's heroes of the
// stage of `game`'s match; `greyed` when the hero can take no further
// item. `bind` is the card's own binding of one portrait. The number bound;
// none outside a fight (no controller, or one without a simulator).
std::size_t BindStageHeroes(const FightControllerLinks* game,
                            const std::vector<engine::Ref<CharPowerSelector>>& portraits,
                            const std::function<void(CharPowerSelector&, Raid::CharacterPtr, bool greyed)>& bind);

}  // namespace fight

// `ItemCardHandler`: one offered power in the fight's item choice, shown as
// a flat power card. It grows a little under the pointer, a click selects
// or deselects it, and while selected it opens the portraits of the
// player's heroes. Picking a hero plays the chosen sequence on this card and
// the discarded one on the others and locks them all; when the chosen
// sequence ends the power and its hero go to the fight controller. In the
// small first offer of a training match it moves the tutorial hand to the
// next thing to click.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/task.h"
#include "engine/core/tracked.h"
#include "engine/input/pointer_event.h"
#include "fight/cards/offered_power.h"
#include "sim/combat/character_fwd.h"
#include "sim/records/power.h"
#include "ui/kit/refs.h"

class PowerDef;

namespace engine {
class Image;
class Object;
class UiGroup;
}  // namespace engine

namespace ui {
class UIAnimationHandler;
}

namespace fight {

class CharPowerSelector;
class PowerCardHandler;

// The handles its layout binds, in one value: a copy (a template's
// instance) copies every one of them.
struct ItemCardRefs : ui::kit::Refs<ItemCardRefs> {
  engine::Ref<engine::Object> m_Root;
  engine::Ref<engine::Object> m_PowerChoices;
  engine::Ref<engine::Object> m_SelectedHighlight;
  engine::Ref<engine::Image> m_ChosenHighlight;
  engine::Ref<engine::Object> m_CardTransform;
  std::vector<engine::Ref<CharPowerSelector>> m_ChoiceButtons;
  engine::Ref<PowerCardHandler> m_PowerCard;
  engine::Ref<engine::UiGroup> m_CardGroup;
  engine::Ref<engine::UiGroup> m_ChoicesGroup;
  // The portraits' opening sequence; when it ends on a selected card the
  // portraits catch the pointer again. None opens them at once.
  engine::Ref<ui::UIAnimationHandler> m_ChoicesOpening;
};

class ItemCardHandler : public engine::Component,
                        public engine::PointerEnterHandler,
                        public engine::PointerExitHandler,
                        public engine::PointerClickHandler,
                        public ItemCardRefs,
                        public OfferedPowerServices {
 public:
  enum class ItemAnimType : int32_t { SELECTED = 0, DISCARDED = 1 };
  using ItemAnimsDictionary = std::map<ItemAnimType, engine::Ref<ui::UIAnimationHandler>>;

  static constexpr float kGrowSeconds = 0.1f;
  static constexpr float kGrownScale = 1.1f;

  explicit ItemCardHandler(const OfferedPowerServices& services = {});
  ItemCardHandler(const ItemCardHandler&) = default;

  std::optional<Raid::Power> m_Power;
  const PowerDef* m_PowerDef = nullptr;
  uint8_t m_PowerSlotId = 0;
  bool m_IsHovered = false;
  // The pointer rests on one of this card's portraits (the portraits write it).
  bool m_CharPowerSelected = false;
  bool m_AnyCardIsSelected = false;
  bool m_Interactable = false;
  Raid::CharacterPtr m_ChosenHero;
  // A result sequence was started: clicks and further sequences are ignored.
  bool m_AnimPlayed = false;
  bool m_Selected = false;
  engine::TaskHandle m_HoverRoutine;
  ItemAnimsDictionary m_Anims;

  // Binds the offered power (looked up by its definition id) to slot
  // `slotId` and shows the card; a power without a definition leaves the
  // card hidden.
  void Setup(const Raid::Power& power, uint8_t slotId);
  void Show(bool show);
  void PlayAnim(ItemAnimType anim);
  void MakeHeroChoicesInteractable(bool interactable);
  void MakeChoice(Raid::CharacterPtr hero);
  void SendChoice();
  void ShowHandTutorial();

  void OnPointerEnter(engine::PointerEvent& event) override;
  void OnPointerExit(engine::PointerEvent& event) override;
  void OnPointerClick(engine::PointerEvent& event) override;

 private:
  void SetupCard(const PowerDef& def, bool bindHeroes, int32_t level);
  void SetSelected(bool selected);
  void StopHover();
  void FindGroups();
  void Journal(const char* what);
  engine::Task HoverGrow();
  engine::Task OpenChoicesWhenShown();
  engine::Task SendWhenChosenSequenceEnds();
};

}  // namespace fight

// `CharacterSelectionVisorHandler`: one hero of the line-up in the hero
// selection: its names and level, its ultimate and deck as skill icons (a
// blank for every empty place, which marks the deck invalid and keeps the
// selection's Play disabled), its equipped perks in the slots its level
// opens (the others locked with the level that opens them), and the swap
// and collection buttons that pass the player's choice to the selection.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/tracked.h"
#include "engine/ui/label.h"
#include "fight/hero_picker/character_selection_skill_handler.h"
#include "ui/kit/refs.h"
#include "ui/kit/services.h"

namespace net {
class BackendManager;
}

namespace Raid {
class SkinInstanceData;
}

class HeroVariantDef;

namespace fight {

class PerkSlotHandler;

// The handles its layout binds, in one value: a copy (a template's
// instance) copies every one of them.
struct CharacterSelectionVisorRefs : ui::kit::Refs<CharacterSelectionVisorRefs> {
  engine::Ref<engine::Label> m_TextHeroName;
  engine::Ref<engine::Label> m_TextVariantName;
  engine::Ref<engine::Label> m_TextLevel;
  engine::Ref<CharacterSelectionSkillHandler> m_Ultimate;
  // One per deck place, in deck order.
  std::vector<engine::Ref<CharacterSelectionSkillHandler>> m_Skills;
  std::vector<engine::Ref<PerkSlotHandler>> m_PerkSlots;
  engine::Ref<engine::Object> m_VisorButtons;
  engine::Ref<engine::Object> m_ContainerInvalidDeck;
  engine::Ref<engine::Object> m_CharacterVisor;
  engine::Ref<engine::Object> m_ConfirmButton;
};

class HeroPicker;
class HeroPickerTutorial;

// What a visor uses of the rest of the game, handed in by the hero
// selection's layout.
struct CharacterSelectionVisorServices : ui::kit::Services<CharacterSelectionVisorServices> {
  // The screen that picks the line-up while it is shown: the swaps, the
  // collection and the confirmation.
  Slot<HeroPicker>* m_Picker = nullptr;
  // The menus tutorial, during which the swaps do nothing.
  Slot<HeroPickerTutorial>* m_Tutorial = nullptr;
  // The backend session, whose event player keeps the event's own decks.
  ui::kit::Source<net::BackendManager> m_Backend;
};

class CharacterSelectionVisorHandler : public engine::Component,
                                       public CharacterSelectionVisorRefs,
                                       public CharacterSelectionVisorServices {
 public:
  // Each set-up's slots: "visor skin=ID level=N perks=PERK|empty|locked:LEVEL,...".
  static constexpr const char* kChannel = "fight.team";

  explicit CharacterSelectionVisorHandler(const CharacterSelectionVisorServices& services = {});
  CharacterSelectionVisorHandler(const CharacterSelectionVisorHandler&) = default;

  // A deck place is empty.
  bool m_InvalidDeck = false;

  // The popup sets up a visor per line-up hero; `eventMode` takes the
  // event's own decks.
  void Setup(const Raid::SkinInstanceData& skin, bool eventMode);
  void SetActiveVisorButtons(bool show);
  // Index 0 swaps places 0 and 1, 1 swaps 1 and 0, 2 swaps 1 and 2, any
  // other 2 and 1.
  void ButtonSwapClicked(int buttonIndex);
  void OnButtonCollectionClicked(int position);
  void OnConfirmButtonClicked();

 private:
  void SetupPerkSlots(const Raid::SkinInstanceData& skin, const HeroVariantDef& variant);
  // The buttons' calls by name, their index or place as the call's number.
  void SwapPressed(float buttonIndex) { ButtonSwapClicked(static_cast<int>(buttonIndex)); }
  void CollectionPressed(float position) { OnButtonCollectionClicked(static_cast<int>(position)); }
};

}  // namespace fight

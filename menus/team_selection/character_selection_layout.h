// The team selection's layout: the mode's title, one selection visor per
// team place (names, level, ultimate and six skill icons, the invalid-deck
// warning, the swap, details and confirm buttons), the play bar (the play
// button or the friendly match's create and join, the arena win streak or
// the weekly raid's areas and passes) and the hero list shown while a
// member is edited. Its control names.
#pragma once

namespace engine {
class Object;
}

namespace menus {

struct PopupCharacterSelectionServices;

struct CharacterSelectionControls {
  static constexpr const char* kTitle = "Title";
  static constexpr const char* kPlayBar = "PlayBar";
  static constexpr const char* kPlay = "PlayBar/Play";
  static constexpr const char* kCreate = "PlayBar/Create";
  static constexpr const char* kJoin = "PlayBar/Join";
  static constexpr const char* kExtraArena = "PlayBar/ExtraArena";
  static constexpr const char* kExtraRaid = "PlayBar/ExtraRaid";
  static constexpr const char* kExtraNone = "PlayBar/ExtraNone";
  static constexpr const char* kRaidScore = "PlayBar/ExtraRaid/Score";
  static constexpr const char* kRaidPasses = "PlayBar/ExtraRaid/Passes";
  static constexpr const char* kHeroSlots = "HeroSlots";
  static constexpr const char* kHeroSlotTemplate = "HeroSlotTemplate";
  // "Visor0" … "Visor2", and within one:
  static constexpr const char* kVisor = "Visor";
  static constexpr const char* kVisorName = "Name";
  static constexpr const char* kPedestal = "Pedestal";
  static constexpr const char* kEdit = "Edit";
  static constexpr const char* kVisorButtons = "Buttons";
  static constexpr const char* kSwapLeft = "Buttons/SwapLeft";
  static constexpr const char* kSwapRight = "Buttons/SwapRight";
  static constexpr const char* kDetails = "Buttons/Details";
  static constexpr const char* kConfirm = "Buttons/Confirm";
  static constexpr const char* kInvalidDeck = "InvalidDeck";
  static constexpr const char* kDeck = "Deck";
  static constexpr const char* kEditSkills = "Deck/EditSkills";
  static constexpr int kTeamPlaces = 3;
  static constexpr int kDeckPlaces = 6;
  static constexpr const char* kPerkSlot = "PerkSlot";  // followed by its index from 0
  static constexpr int kPerkSlots = 3;
};

// The CHARACTER_SELECTION section on `root`.
void BuildCharacterSelectionLayout(engine::Object& root, const PopupCharacterSelectionServices& services);

}  // namespace menus

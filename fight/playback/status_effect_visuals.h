// The status effects a character's view shows under the character follow
// the icons its HUD shows.
#pragma once

class CharacterHandler;

namespace fight {

// Shows under the view exactly the effects of its HUD's icons.
void ShowStatusEffectsOfHud(CharacterHandler& view);

}  // namespace fight

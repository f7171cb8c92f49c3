// The show operation of the hero scene's hero-unlocked popup, over the
// popups manager's show step. (The menus frame shows the same popup for a
// skin by its kind, through `HeroUnlockedPopupLinks`.)
#pragma once

class HeroDef;

namespace engine {
class Object;
}

namespace ui {
class PopupsManager;
}

namespace menus {

// The hero-unlocked popup for `hero`, shown by `popups` (none: nothing
// shown, null); when the player's data lacks the hero, its hero list is
// fetched again.
engine::Object* ShowPopupCharacterUnlocked(ui::PopupsManager* popups, const HeroDef& hero);

}  // namespace menus

// The show operations of the hero screens' popups: the hero details, the
// hero-unlocked and the skin-unlocked popups, each over the popups
// manager's show step.
#pragma once

class HeroDef;
class HeroVariantDef;

namespace engine {
class Engine;
class Object;
}  // namespace engine

namespace menus {

// Shows the details popup without setting it up and sends the screen's
// tracking event with the variant's hero; the popup object, null when it
// is not loaded.
engine::Object* ShowPopupCharacterDetails(engine::Engine& engine, const HeroVariantDef& variant);
// The hero-unlocked popup for `hero`; when the player's data lacks the
// hero, its hero list is fetched again.
engine::Object* ShowPopupCharacterUnlocked(engine::Engine& engine, const HeroDef& hero);
// The same popup for a skin.
engine::Object* ShowPopupSkinUnlocked(engine::Engine& engine, const HeroVariantDef& skin, bool fromShop);

}  // namespace menus

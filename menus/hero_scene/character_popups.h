// The show operations of the hero scene's popups: the hero-unlocked and
// the skin-unlocked popups, each over the popups manager's show step.
#pragma once

class HeroDef;
class HeroVariantDef;

namespace engine {
class Engine;
class Object;
}  // namespace engine

namespace menus {

// The hero-unlocked popup for `hero`; when the player's data lacks the
// hero, its hero list is fetched again.
engine::Object* ShowPopupCharacterUnlocked(engine::Engine& engine, const HeroDef& hero);
// The same popup for a skin.
engine::Object* ShowPopupSkinUnlocked(engine::Engine& engine, const HeroVariantDef& skin, bool fromShop);

}  // namespace menus

// `HeroCutscenes`: the menu shell's cutscenes on a hero's timeline, in the
// hero's scene beside the menus: a hero just unlocked (its popup closes on a
// press), a skin just unlocked (its popup closes on a press or Escape) and
// the shop's preview of a skin, whose popup takes the hero over once the
// timeline may be skipped. The menus hide meanwhile and come back through
// the hero views.
#pragma once

#include <functional>

#include "engine/core/task.h"

class HeroDef;
class HeroVariantDef;

namespace menus {

class HeroViews;
class MenusManager;

class HeroCutscenes {
 public:
  HeroCutscenes(MenusManager& shell, HeroViews& views) : m_Shell(shell), m_Views(views) {}

  engine::Task PlayHeroUnlockedCutscene(const HeroDef& hero);
  engine::Task PrepareAndPlayShopPreviewCutscene(const HeroVariantDef& skin, bool unlock, bool fromShop,
                                                 std::function<void()> completion);

 private:
  // The cutscenes' start: the menus hide behind the loading screen while
  // `hero`'s scene loads, `background`'s picture behind it.
  engine::Task EnterHeroScene(const HeroDef& hero, const HeroVariantDef& background);

  MenusManager& m_Shell;
  HeroViews& m_Views;
};

}  // namespace menus

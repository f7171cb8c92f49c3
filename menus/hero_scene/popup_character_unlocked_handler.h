// `PopupCharacterUnlockedHandler`: the popup that names what an unlock
// cutscene has just given: a new hero (its name and title) or a new skin.
// It refuses every close until the cutscene sequence that opened it makes
// it closable; a skin's popup then brings the menus back (and, from the
// shop, the shop's tab).
#pragma once

#include "core/slots/slot.h"
#include "engine/core/tracked.h"
#include "menus/links/hero_cutscene_links.h"
#include "ui/kit/services.h"
#include "ui/popups/popup_handler.h"

class HeroDef;
class HeroVariantDef;

namespace engine {
class Label;
}

namespace menus {

class HeroShellLinks;
class ShopManager;

// What the popup uses of the rest of the game, handed in by its
// registration (`RegisterCollectionPopups`).
struct PopupCharacterUnlockedServices : ui::kit::Services<PopupCharacterUnlockedServices> {
  // The menus shell's face to the hero screens: a skin's popup brings the
  // menus back through it.
  Slot<HeroShellLinks>* m_Heroes = nullptr;
  // The shop whose tab a skin bought there opens again; none while the
  // store is not loaded.
  ui::kit::Source<ShopManager> m_Shop;
};

class PopupCharacterUnlockedHandler : public ui::PopupHandler,
                                      public HeroUnlockedPopupLinks,
                                      public PopupCharacterUnlockedServices {
 public:
  bool m_Closable = false;
  engine::Ref<engine::Label> m_TextHeroNameAndTitle;
  engine::Ref<engine::Label> m_TextUnlocked;
  bool m_FromShop = false;
  bool m_IsSkin = false;

  explicit PopupCharacterUnlockedHandler(const PopupCharacterUnlockedServices& services = {})
      : PopupCharacterUnlockedServices(services) {
    m_PopupType = ui::PopupKind::HERO_UNLOCKED;
  }

  void Setup(const HeroDef& hero);
  void Setup(const HeroVariantDef& skin, bool fromShop) override;
  void MakeClosable(bool closable) override { m_Closable = closable; }
  bool ClosePopup(bool byManager, bool runDefault) override;
  ui::PopupTexts ShownTexts() const override;
};

void BuildCharacterUnlockedLayout(engine::Object& root, const PopupCharacterUnlockedServices& services);

}  // namespace menus

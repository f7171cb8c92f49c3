// `PopupItemDetailsHandler`: the ITEM_DETAILS popup: one power's name, lore
// and rarity, the rating it unlocks at, the modes it can be used in and
// its card, drawn at the match's level in a fight and at the player's
// level elsewhere once the power's pictures are loaded. In the menus it
// also sets up their 3D card of the power, hidden again on closing, when
// the loaded item pictures are let go.
#pragma once

#include <string>

#include "core/slots/slot.h"
#include "engine/core/task.h"
#include "engine/core/tracked.h"
#include "menus/details/rarity_header.h"
#include "ui/kit/refs.h"
#include "ui/kit/services.h"
#include "ui/popups/popup_handler.h"
#include "ui/popups/popup_setup.h"

namespace fight {
class GameManager;
class PowerCardHandler;
}  // namespace fight
class MemoryManager;
class PowerDef;

namespace engine {
class Label;
class Object;
}  // namespace engine

namespace menus {

// What the layout sets, in one value: the handler's copy (a template's
// instance) copies every one of them.
struct ItemDetailsRefs : ui::kit::Refs<ItemDetailsRefs> {
  RarityHeader m_Header;
  engine::Ref<engine::Label> m_ItemDescription;
  engine::Ref<engine::Label> m_EloRequired;
  engine::Ref<engine::Label> m_ModeAvailable;
  engine::Ref<fight::PowerCardHandler> m_Card2d;
  engine::Ref<engine::Object> m_RenderTexture;
  engine::Ref<engine::Object> m_Loading;
  engine::Ref<engine::Object> m_ContainerBackground;
  engine::Ref<engine::Object> m_ContainerInfo;
};

class HeroShellLinks;

// What the item details use of the rest of the game, handed in by their
// registration (`RegisterSkillbook`).
struct PopupItemDetailsServices : ui::kit::Services<PopupItemDetailsServices> {
  // The menus shell's face to the hero screens: the menus' 3D card of the
  // item, while the menus are loaded.
  Slot<HeroShellLinks>* m_Heroes = nullptr;
  // The fight whose match level a card shows in a fight; none outside one.
  ui::kit::Source<fight::GameManager> m_Game;
  // The items' pictures, loaded while shown.
  ui::kit::Source<MemoryManager> m_Memory;
};

class PopupItemDetailsHandler : public ui::PopupHandler,
                                public ui::ItemDetailsSetup,
                                public ItemDetailsRefs,
                                public PopupItemDetailsServices {
 public:
  explicit PopupItemDetailsHandler(const PopupItemDetailsServices& services = {});

  void Setup(const PowerDef* power, bool showRequiredElo) override;
  // Loads the power's pictures, then shows its card.
  engine::Task Set2DImage(const PowerDef& power, bool showLoading);
  bool ClosePopup(bool byManager, bool runDefault) override;
  ui::PopupTexts ShownTexts() const override;

  // The modes line of a power.
  static std::string ModeText(const PowerDef& power);
  // The level the card is drawn at: the match's in a fight.
  int CardLevel() const;

 private:
  void Setup3DCard(const PowerDef& power) const;

  const PowerDef* m_Power = nullptr;
  engine::TaskHandle m_Loading2D;
};

}  // namespace menus

// `PopupItemDetailsHandler`: the ITEM_DETAILS popup: one power's name, lore
// and rarity, the rating it unlocks at, the modes it can be used in and
// its card, drawn at the match's level in a fight and at the player's
// level elsewhere.
#pragma once

#include <string>

#include "engine/core/tracked.h"
#include "menus/details/rarity_header.h"
#include "ui/popups/popup_handler.h"
#include "ui/popups/popup_setup.h"

class PowerCardHandler;
class PowerDef;

namespace engine {
class Label;
class Object;
}  // namespace engine

namespace menus {

class PopupItemDetailsHandler : public ui::PopupHandler, public ui::ItemDetailsSetup {
 public:
  PopupItemDetailsHandler();
  PopupItemDetailsHandler(const PopupItemDetailsHandler& other);

  // ---- set by the layout ----
  RarityHeader m_Header;
  engine::Ref<engine::Label> m_ItemDescription;
  engine::Ref<engine::Label> m_EloRequired;
  engine::Ref<engine::Label> m_ModeAvailable;
  engine::Ref<PowerCardHandler> m_Card2d;
  engine::Ref<engine::Object> m_ContainerBackground;
  engine::Ref<engine::Object> m_ContainerInfo;

  void Setup(const PowerDef* power, bool showRequiredElo) override;
  ui::PopupTexts ShownTexts() const override;

  // The modes line of a power.
  static std::string ModeText(const PowerDef& power);
  // The level the card is drawn at: the match's in a fight.
  static int CardLevel();

 private:
  const PowerDef* m_Power = nullptr;
};

}  // namespace menus

// `PopupRateUsHandler` (kind RATE_US): asks the player to rate the game in
// the app store, with a box that asks not to show the prompt again. Every
// close stores the box's answer in "Show_RateUs_Popup" and saves.
#pragma once

#include <string>

#include "engine/core/tracked.h"
#include "engine/ui/label.h"
#include "engine/ui/toggle.h"
#include "ui/kit/services.h"
#include "ui/links/open_url.h"
#include "ui/popups/popup_handler.h"

namespace ui {

// What the popup uses of the rest of the game, handed in by its
// registration.
struct PopupRateUsServices : ui::kit::Services<PopupRateUsServices> {
  // The store's configured address and the browser it opens in.
  LinkServices m_Links;
};

class PopupRateUsHandler : public PopupHandler, public PopupRateUsServices {
 public:
  engine::Ref<engine::Label> m_Description;
  engine::Ref<engine::Toggle> m_CheckBox;

  void Setup(const std::string& description);
  // Registers the buttons' calls ("OnRateButtonClicked", "OnClose"); a
  // copy keeps them.
  explicit PopupRateUsHandler(const PopupRateUsServices& services = {});

  void OnRateButtonClicked();
  void OnClose();
  bool ClosePopup(bool byManager, bool runDefault) override;
  PopupTexts ShownTexts() const override;
};

}  // namespace ui

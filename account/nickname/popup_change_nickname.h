// `PopupChangeNickname` (kind CHANGE_NICKNAME): the popup in which the
// signed-in player replaces the account's nickname. The first change is
// free, later ones cost the server's soft-currency price. The typed or
// drawn name passes the sign-up username check on the device, then goes to
// the backend (PUT "users/self/username"); a success updates the player,
// the menus header and the balance at once, a failure keeps the popup open.
#pragma once

#include <string>

#include "core/errors/backend_response_code.h"
#include "core/slots/slot.h"
#include "engine/core/object.h"
#include "engine/core/task.h"
#include "engine/core/tracked.h"
#include "engine/ui/label.h"
#include "engine/ui/text_input.h"
#include "net/rest/rest_outcome.h"
#include "ui/kit/refs.h"
#include "ui/kit/services.h"
#include "ui/popups/popup_handler.h"
#include "ui/popups/popup_setup.h"
#include "ui/toolkit/buttons/button_visuals.h"
#include "ui/toolkit/currency/currency_controller.h"

class MenusNavigation;

namespace Model {
class PlayerData;
template <class... Ts>
class VornResponse;
}  // namespace Model

namespace net {
class ServerDataManager;
}

namespace ui {
class PopupsManager;
}

namespace account {

// What the popup uses of the rest of the game, handed in by its
// registration (the accounts layer's `RegisterManagers`).
struct PopupChangeNicknameServices : ui::kit::Services<PopupChangeNicknameServices> {
  // The shop offer without the price, the outcome's message and errors.
  ui::PopupsManager* m_Popups = nullptr;
  // The menus while they are loaded: the rune store, the header's name,
  // the profile and the balances a paid change refreshes.
  Slot<MenusNavigation>* m_Menus = nullptr;
  // The player whose name changes and whose runes pay for it.
  ui::kit::Source<Model::PlayerData> m_Player;
  // The server configuration's price of a change.
  ui::kit::Source<const net::ServerDataManager> m_ServerData;
};

// The handles of `PopupChangeNickname` its layout binds, in one value the
// compiler copies.
struct PopupChangeNicknameRefs : ui::kit::Refs<PopupChangeNicknameRefs> {
  engine::Ref<engine::Label> m_TextCost;
  engine::Ref<engine::TextInput> m_InputField;
  engine::Ref<ui::ButtonVisuals> m_ChangeNameButton;
  engine::Ref<engine::Object> m_ContainerFreeInfo;
  engine::Ref<ui::CurrencyController> m_CurrencyController;
};

class PopupChangeNickname : public ui::PopupHandler,
                            public ui::PlainPopupSetup,
                            public PopupChangeNicknameRefs,
                            public PopupChangeNicknameServices {
 public:
  static constexpr const char* kHighlightSeenKey = "ChangeNicknameHighlightSeen";
  static constexpr const char* kUsernamePath = "users/self/username";

  bool m_CanChange = false;

  explicit PopupChangeNickname(const PopupChangeNicknameServices& services = {});

  void Setup() override;
  void OnChangeNameClicked();
  void OnRerollClicked();
  void OnRunesButtonClicked();
  bool ClosePopup(bool byManager, bool runDefault) override;
  ui::PopupTexts ShownTexts() const override;

  // The change, with the input blocked while it waits; a task of the popup.
  engine::Task ChangeName(net::BackendCall<Model::VornResponse<>> call);
  void OnNameChanged();

  // The price text: "1,234<sprite name=currency_soft>".
  static std::string PriceText(int price);

 private:
  void ShowError(const std::string& text);
  int ChangePrice() const;
};

}  // namespace account

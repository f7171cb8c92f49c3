/*
 * Builds the settings popup's object tree and ties its buttons to handler methods by name. The
 * root gets `SettingsBaseHandler`, which is then handed references to the base view, the session
 * buttons and the options screen, so it can switch between them. Each action button carries a
 * handler of its own, built with the services that action needs. Five of the buttons also become
 * menu entries that share one highlight between them. That step comes last, because it needs the
 * buttons and the options screen to exist already.
 */
#include "menus/settings/settings_popup_layout.h"

#include <vector>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "menus/community/community_button_handle.h"
#include "menus/header/popup_header.h"
#include "menus/settings/button_settings_handler.h"
#include "menus/settings/options_handler.h"
#include "menus/settings/options_screen_layout.h"
#include "menus/settings/settings_base_handler.h"
#include "menus/settings/settings_buttons.h"
#include "menus/settings/settings_controls.h"
#include "ui/kit/layout_kit.h"
#include "ui/kit/palette.h"

namespace menus {

namespace {

namespace kit = ui::kit;
using C = SettingsControls;

constexpr engine::Vec2 kPopup{1400.0f, 920.0f};
constexpr engine::Vec2 kButton{440.0f, 90.0f};
constexpr const char* kHighlight = "Highlight";

// A button of the base view with the component that carries its action.
// `services` go to the component's constructor.
template <class Handler, class... Services>
Handler& ActionButton(engine::Object& parent, const char* id, const char* textId, engine::Vec2 at, const char* call,
                      const Services&... services) {
  // The handler is added to the button's own object, so a caller holding the handler can reach the
  // button through `GetObject()`, as the menu entries do below. `call` is the name of a handler
  // method and has to match one it answers to.
  engine::Button& button = kit::Button(parent, id, textId, at, kButton);
  auto& handler = button.GetObject().Add<Handler>(services...);
  kit::OnClick(button, handler, call);
  return handler;
}

// Makes `object`'s button one of the menu's entries: usable while its
// feature is there and the player is signed in or needs no account, and
// lit behind its caption as the entry chosen last.
ButtonSettingsHandler& MenuEntry(engine::Object& object, bool usableWithoutAccount) {
  auto& entry = object.Add<ButtonSettingsHandler>();
  // Dark, for the entry's light caption; lit white behind a dark one.
  if (auto* background = object.Get<engine::Image>()) background->SetColor(kit::palette::kEntry);
  entry.m_Button = object.Get<engine::Button>();
  entry.m_Text = object.GetInChildren<engine::Label>(true);
  // The highlight is 12 units smaller than the button each way, 428 x 78, which leaves a rim of
  // the background showing.
  engine::Image& highlight = kit::Image(object, kHighlight, {0.0f, 0.0f}, {kButton.x - 12.0f, kButton.y - 12.0f});
  // Starts fully transparent: an entry is unlit until it is chosen.
  highlight.SetColor(engine::Color::White().WithAlpha(0.0f));
  // The highlight covers most of the button, so it must not catch the presses meant for it.
  highlight.SetRaycastTarget(false);
  // Added last, it would lie over the caption; as the first child it is drawn behind it.
  highlight.GetObject().SetSiblingIndex(0);
  entry.m_Image = highlight;
  entry.m_Implemented = true;
  entry.m_UsableWithoutAccount = usableWithoutAccount;
  return entry;
}

// Choosing an entry lights it and puts the others out.
void SelectOnClick(const std::vector<ButtonSettingsHandler*>& entries) {
  for (ButtonSettingsHandler* entry : entries) {
    engine::Button* button = entry->m_Button.Get();
    if (button == nullptr) continue;
    // Every button calls every entry, itself included. With five entries each button gets five
    // calls, one "SelectButton" and four "UnselectButton", so one entry is lit after a click. An
    // entry without a button gets no calls of its own but is still put out by the others.
    for (ButtonSettingsHandler* other : entries) {
      kit::OnClick(*button, *other, other == entry ? "SelectButton" : "UnselectButton");
    }
  }
}

}  // namespace

void BuildSettingsPopupLayout(engine::Object& root, const SettingsBaseServices& services) {
  // Turned off before the first component is added and not turned on again here; showing the popup
  // is left to others.
  root.SetActive(false);
  root.Add<engine::RectNode>().SetSizeDelta(kPopup);
  root.Add<engine::Image>().SetColor(kit::palette::kWindow);
  auto& h = root.Add<SettingsBaseHandler>(services);
  h.m_PopupType = ui::PopupKind::SETTINGS_BASE;
  kit::Button(root, C::kClose, "ACCOUNT/TID_BUTTON_CLOSE", {640.0f, 400.0f}, {90.0f, 90.0f}, h, "Close");
  BuildPopupHeader(root, {-100.0f, 400.0f}, 1100.0f, services.m_Shell);

  engine::Object& base = kit::Panel(root, C::kBase, {0.0f, -40.0f}, {1300.0f, 760.0f});
  h.m_SettingsBase = base;
  auto& optionsButton =
      ActionButton<OptionsButtonHandler>(base, C::kOptions, "SETTINGS/TID_OPTIONS", {0.0f, 220.0f}, "Click");
  // The link goes both ways: the button needs the popup's handler to open the options, and the
  // handler keeps the button.
  optionsButton.m_SettingsBaseHandler = h;
  h.m_OptionsButton = optionsButton;
  engine::Button& account =
      kit::Button(base, C::kAccount, "SETTINGS/TID_ACCOUNT", {0.0f, 110.0f}, kButton, h, "ShowPopupAccount");
  h.m_LogoutButton = ActionButton<LogoutButtonHandler>(base, C::kLogout, "OPTIONS/TID_BUTTON_LOGOUT", {0.0f, 0.0f},
                                                       "Click", services.m_Logout);
  h.m_SurrenderButton = ActionButton<SurrenderButtonHandler>(base, C::kSurrender, "SETTINGS/TID_SURRENDER",
                                                             {0.0f, -110.0f}, "Click", services.m_Surrender);
  auto& quit = ActionButton<QuitButtonHandler>(base, C::kQuit, "SETTINGS/TID_QUIT", {0.0f, -220.0f},
                                               "ShowConfirmationPopup", services.m_Quit);
  h.m_QuitButton = quit;
  engine::Object& social = kit::Panel(base, C::kSocial, {0.0f, -330.0f}, {1300.0f, 100.0f});
  h.m_SocialSection = social;
  engine::Button& versusFriends = kit::Button(social, C::kVersusFriends, "SETTINGS/TID_VERSUS_FRIENDS", {-240.0f, 0.0f},
                                              kButton, h, "OnVersusFriendsButtonClicked");
  auto& community = ActionButton<CommunityButtonHandle>(social, C::kCommunity, "SETTINGS/TID_COMMUNITY_CODE",
                                                        {240.0f, 0.0f}, "OnClick", services.m_Community);

  OptionsHandler& options = BuildOptionsScreen(root, services.m_Options);
  h.m_OptionsMenu = options;
  // The base view's menu: friendly matches and community codes are for a
  // signed-in player.
  ButtonSettingsHandler& optionsEntry = MenuEntry(optionsButton.GetObject(), true);
  optionsEntry.m_Panel = options.GetObject();
  optionsEntry.m_OptionsMenu = options;
  // Logout and surrender are left out of the list, so pressing them changes no highlight. The flag
  // is false for the two social buttons, which need a signed-in player.
  SelectOnClick({&optionsEntry, &MenuEntry(account.GetObject(), true), &MenuEntry(versusFriends.GetObject(), false),
                 &MenuEntry(community.GetObject(), false), &MenuEntry(quit.GetObject(), true)});
  // The back button is a child of the options screen, so it comes and goes with it.
  engine::Button& back =
      kit::Button(options.GetObject(), C::kBack, "ACCOUNT/TID_BUTTON_BACK", {-480.0f, -300.0f}, {300.0f, 80.0f});
  kit::OnClick(back, back.GetObject().Add<BackButtonHandler>(services.m_Back), "GoBackOnPopupOrMenu");
}

}  // namespace menus

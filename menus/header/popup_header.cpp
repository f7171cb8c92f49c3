/*
 * Builds the menus header as a strip inside a popup's layout and links it to the popup once a copy
 * is loaded. Building and linking are separate steps: the first fills the header's own handles,
 * the second finds the strip by its child name in the copy and puts its header into that popup's
 * slot. A registration needs both, as the raid lore popup's does.
 */
#include "menus/header/popup_header.h"

#include <utility>

#include "engine/core/color.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "fight/modes/popup_raid_lore_handler.h"
#include "menus/header/header_layout.h"
#include "menus/header/menus_header_manager.h"
#include "ui/kit/layout_kit.h"
#include "ui/popups/popup_handler.h"
#include "ui/toolkit/currency/currency_controller.h"

namespace menus {

namespace kit = ui::kit;
using C = PopupHeaderControls;

constexpr engine::Color kStripColour{0.12f, 0.14f, 0.22f, 1.0f};

// Positions are centres measured from the strip's middle. At width 1920 the titles are 940 wide
// around x -480, so they span -950 to -10. The hard counter sits at 960 - 100 - 20 = 840 and the
// soft one at 840 - 200 - 20 = 620. The width has to leave room for two counters of 200 and their
// gaps on the right half.
MenusHeaderManager& BuildPopupHeader(engine::Object& popupRoot, engine::Vec2 at, float width,
                                     Slot<MenusShellLinks>* shell) {
  constexpr float kCounter = 200.0f;
  constexpr float kGap = 20.0f;
  engine::Object& strip = kit::Panel(popupRoot, C::kHeader, at, {width, 100.0f});
  kit::Image(strip, "Background", {0.0f, 0.0f}, {width, 100.0f}).SetColor(kStripColour);
  MenusHeaderManagerServices services;
  services.m_MenusShell = shell;
  auto& h = strip.Add<MenusHeaderManager>(services);
  const engine::Vec2 titleSize{width / 2.0f - kGap, 56.0f};
  const float titleX = -width / 4.0f;
  h.m_HeaderLabel = &kit::Label(strip, "Title", "", {titleX, 18.0f}, titleSize);
  h.m_HeaderSubLabel = &kit::Label(strip, "SubTitle", "", {titleX, -30.0f}, {titleSize.x, 36.0f});
  const float hardX = width / 2.0f - kCounter / 2.0f - kGap;
  h.m_CurrencyHard = &BuildCurrencyCounter(strip, "Hard", ui::Currency::HARD, {hardX, 0.0f});
  h.m_CurrencySoft = &BuildCurrencyCounter(strip, "Soft", ui::Currency::SOFT, {hardX - kCounter - kGap, 0.0f});
  return h;
}

// The returned connection looks everything up from `links`, so one registration serves each loaded
// copy. A popup without a handler or a strip skips the plugging, and `then` still runs.
ui::PopupConnect WithPopupHeader(ui::PopupConnect then) {
  return [then = std::move(then)](const ui::PopupLinks& links) {
    auto* popup = links.popup.Get<ui::PopupHandler>();
    engine::Object* strip = links.popup.FindChild(C::kHeader);
    auto* header = strip != nullptr ? strip->Get<MenusHeaderManager>() : nullptr;
    if (popup != nullptr && header != nullptr) popup->m_HeaderManager.Fill(*header);
    if (then) then(links);
  };
}

void RegisterPopupHeaders(engine::Object& root, Slot<MenusShellLinks>* shell) {
  // The raid lore window is smaller than the screen: its header runs along
  // the screen's top, over the menus' own header bar. The kind keeps the
  // fight's registration's configuration.
  ui::RegisterPopup(root, ui::PopupKind::RAID_INFO,
                    [shell](engine::Object& popup) {
                      // The lore layout is built first and the strip added to the same root after
                      // it. At y 490 and 100 high the strip spans 440 to 540. `shell` is captured
                      // as a pointer, so the slot must live as long as the registration.
                      fight::BuildRaidLoreLayout(popup);
                      BuildPopupHeader(popup, {0.0f, 490.0f}, 1920.0f, shell);
                    },
                    {.connect = WithPopupHeader()});
}

}  // namespace menus

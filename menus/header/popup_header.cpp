#include "menus/header/popup_header.h"

#include <utility>

#include "engine/core/object.h"
#include "engine/ui/label.h"
#include "menus/header/header_layout.h"
#include "menus/header/menus_header_manager.h"
#include "ui/kit/layout_kit.h"
#include "ui/popups/popup_handler.h"
#include "ui/toolkit/currency/currency_controller.h"

namespace menus {

namespace kit = ui::kit;
using C = PopupHeaderControls;

MenusHeaderManager& BuildPopupHeader(engine::Object& popupRoot, engine::Vec2 at) {
  engine::Object& strip = kit::Panel(popupRoot, C::kHeader, at, {1100.0f, 100.0f});
  auto& h = strip.Add<MenusHeaderManager>();
  h.m_HeaderLabel = &kit::Label(strip, "Title", "", {-300.0f, 18.0f}, {500.0f, 56.0f});
  h.m_HeaderSubLabel = &kit::Label(strip, "SubTitle", "", {-300.0f, -30.0f}, {500.0f, 36.0f});
  h.m_CurrencySoft = &BuildCurrencyCounter(strip, "Soft", ui::Currency::SOFT, {200.0f, 0.0f});
  h.m_CurrencyHard = &BuildCurrencyCounter(strip, "Hard", ui::Currency::HARD, {420.0f, 0.0f});
  return h;
}

ui::PopupConnect WithPopupHeader(ui::PopupConnect then) {
  return [then = std::move(then)](const ui::PopupLinks& links) {
    auto* popup = links.popup.Get<ui::PopupHandler>();
    engine::Object* strip = links.popup.FindChild(C::kHeader);
    auto* header = strip != nullptr ? strip->Get<MenusHeaderManager>() : nullptr;
    if (popup != nullptr && header != nullptr) popup->m_HeaderManager.Fill(*header);
    if (then) then(links);
  };
}

}  // namespace menus

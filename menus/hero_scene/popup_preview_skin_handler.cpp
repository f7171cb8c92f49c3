/*
 * Runs the skin preview popup from its header to its closing. The surface that turns the hero is
 * built disabled, EndOfCutscene aims it at the details' model, and ClosePopup switches it off
 * before the menus, the shop tab and the hidden purchase popup return in that order.
 */
#include "menus/hero_scene/popup_preview_skin_handler.h"

#include "core/text/to_upper.h"
#include "core/text/translation.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_node.h"
#include "menus/frame/container_character_rotator.h"
#include "menus/header/popup_header.h"
#include "menus/hero_scene/shop_return.h"
#include "menus/links/hero_shell_links.h"
#include "menus/shop/popup_purchase_shop_item_handler.h"
#include "ui/kit/layout_kit.h"
#include "ui/popups/popups_manager.h"

namespace menus {

void PopupPreviewSkinHandler::OnEnabled() {
  SetupHeader(GameUtils::ToUpper(GameUtils::GetTranslation("POPUPS/TID_SKIN_PREVIEW")), "");
}

void PopupPreviewSkinHandler::EndOfCutscene() {
  // The handle may be empty, as on a popup made without the layout; the call then does nothing.
  if (ContainerCharacterRotator* surface = m_ContainerCharacterRotator.Get()) {
    AimAtDetailsRotator(ui::kit::Seated(m_Heroes), *surface, true);
  }
}

bool PopupPreviewSkinHandler::ClosePopup(bool byManager, bool runDefault) {
  if (ContainerCharacterRotator* surface = m_ContainerCharacterRotator.Get()) surface->SetEnabled(false);
  if (HeroShellLinks* shell = ui::kit::Seated(m_Heroes)) shell->AfterClosingSkinPreviewer();
  ReopenShopTab(ui::kit::Seated(m_Shop));
  const bool closed = ui::PopupHandler::ClosePopup(byManager, runDefault);
  // The purchase popup returns only once this one has really closed, so a refused close does not
  // bring it up over the preview.
  if (closed) ShowHiddenPurchase(m_Popups);
  return closed;
}

void BuildPreviewSkinLayout(engine::Object& root, const PopupPreviewSkinServices& services) {
  root.SetActive(false);
  root.Add<engine::RectNode>().SetSizeDelta({1920.0f, 1080.0f});
  auto& popup = root.Add<PopupPreviewSkinHandler>(services);
  // The drag surface over the hero, off until the cutscene hands over.
  engine::Object& area = ui::kit::Panel(root, "Rotator", {0.0f, 0.0f}, {900.0f, 900.0f});
  // Fully transparent and as large as its panel, so it covers the hero without being seen.
  ui::kit::Image(area, "Area", {0.0f, 0.0f}, {900.0f, 900.0f}).SetColor(engine::Color::Clear());
  auto& surface = area.Add<ContainerCharacterRotator>();
  surface.SetEnabled(false);
  popup.m_ContainerCharacterRotator = &surface;
  // The menus' header along the screen's top: the preview's title and the
  // currencies the purchase behind it is paid with.
  BuildPopupHeader(root, {0.0f, 490.0f}, 1920.0f, services.m_Shell);
}

}  // namespace menus

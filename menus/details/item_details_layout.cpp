/*
 * Builds the item details popup as a tree of objects under the given root, without needing to know
 * which power it will show. The popup's handler goes on first, and each part made afterwards is
 * stored in one of its fields, which is how the handler reaches them later. The root is switched
 * off early and left off, so building the popup does not show it.
 */
#include "menus/details/item_details_layout.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "fight/cards/power_card_handler.h"
#include "fight/cards/power_card_layouts.h"
#include "menus/details/popup_item_details_handler.h"
#include "ui/kit/layout_kit.h"
#include "ui/kit/palette.h"
#include "ui/popups/popup_kind.h"

namespace menus {

namespace {

namespace kit = ui::kit;
using C = ItemDetailsControls;

constexpr engine::Vec2 kWindow{1200.0f, 820.0f};

}  // namespace

void BuildItemDetailsLayout(engine::Object& root, const PopupItemDetailsServices& services) {
  engine::Engine& engine = root.GetEngine();
  // Has to come before the kPowerCard lookup below. If that lookup still finds nothing, the popup
  // is built without a flat card and m_Card2d is not assigned.
  fight::RegisterPowerCardTemplates(engine);
  auto& h = root.Add<PopupItemDetailsHandler>(services);
  h.m_PopupType = ui::PopupKind::ITEM_DETAILS;
  root.SetActive(false);
  root.Add<engine::RectNode>().SetSizeDelta(kWindow);
  root.Add<engine::Image>().SetColor(kit::palette::kDetailsWindow);
  h.m_Header = BuildRarityHeader(root, kWindow);
  if (engine::Image* gradient = h.m_Header.m_GradientBackground.Get()) h.m_ContainerBackground = gradient->GetObject();
  if (const engine::Object* card = engine.GetTemplates().Get(fight::PowerCardTemplates::kPowerCard)) {
    engine::Object& made = engine::Instantiate(*card, &root);
    made.SetName(C::kCard);
    if (auto* rect = made.Get<engine::RectNode>()) rect->SetAnchoredPosition({-330.0f, -40.0f});
    h.m_Card2d = made.Get<fight::PowerCardHandler>();
  }
  // The view of the menus' 3D card, hidden: desktops show the card itself
  // in the 3D view behind the popup.
  engine::Image& view = kit::Image(root, C::kRenderTexture, {-330.0f, -40.0f}, {300.0f, 420.0f});
  // The view, the flat card and the loading sign share the position -330, -40, so one can take
  // another's place without the layout moving.
  view.GetObject().SetActive(false);
  h.m_RenderTexture = view.GetObject();
  engine::Object& loading = kit::Panel(root, C::kLoading, {-330.0f, -40.0f}, {300.0f, 80.0f}, false);
  kit::Label(loading, "Text", "MISC/TID_LOADING", {0.0f, 0.0f}, {300.0f, 60.0f});
  h.m_Loading = loading;
  engine::Object& info = kit::Panel(root, C::kInfo, {220.0f, -40.0f}, {640.0f, 560.0f});
  h.m_ContainerInfo = info;
  h.m_ItemDescription = &kit::TextLine(info, C::kLore, {0.0f, 120.0f}, {620.0f, 260.0f}, 24.0f);
  engine::Label& elo = kit::TextLine(info, C::kElo, {0.0f, -80.0f}, {620.0f, 44.0f}, 26.0f);
  elo.SetRichText(true);
  h.m_EloRequired = &elo;
  h.m_ModeAvailable = &kit::TextLine(info, C::kModes, {0.0f, -150.0f}, {620.0f, 60.0f}, 26.0f);
  // A press reaches the handler by the name "Close", which has to match a call name the handler
  // registers.
  engine::Button& close =
      kit::Button(root, C::kClose, "MISC/TID_BUTTON_CLOSE", {0.0f, -360.0f}, {220.0f, 56.0f}, h, "Close");
  if (auto* image = close.GetObject().Get<engine::Image>()) image->SetColor(kit::palette::kButton);
}

}  // namespace menus

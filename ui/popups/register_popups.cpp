#include "ui/popups/register_popups.h"

#include <string>
#include <vector>

#include "core/slots/manager_slots.h"
#include "engine/assets/assets.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_fitter.h"
#include "engine/ui/rect_node.h"
#include "ui/kit/layout_kit.h"
#include "ui/kit/palette.h"
#include "ui/links/open_url.h"
#include "ui/popups/persistent_ui_manager.h"
#include "ui/popups/popup_blocker_handler.h"
#include "ui/popups/popup_layouts.h"
#include "ui/popups/popup_rate_us_handler.h"
#include "ui/popups/popup_registry.h"
#include "ui/popups/popups_manager.h"
#include "ui/toolkit/buttons/close_popup_when_clicked.h"
#include "ui/toolkit/player_data_access.h"
#include "ui/toolkit/toolkit_slots.h"
#include "ui/tooltips/invalid_action_banner_layout.h"
#include "ui/tooltips/invalid_action_message_handler.h"

namespace ui {

namespace {

namespace kit = ui::kit;

// Above the persistent canvas; the settings canvas above them all but the
// invalid-action banner, whose refusals also answer taps in the settings.
constexpr int kPopupsSortingOrder = 10;
constexpr int kSettingsSortingOrder = 20;
constexpr int kBannerSortingOrder = 30;
// The camera background is drawn first and farthest from the camera, so the
// 3D view and every canvas lie in front of it.
constexpr int kCameraBackgroundSortingOrder = -100;
constexpr float kCameraBackgroundPlaneDistance = 1000.0f;
constexpr engine::Vec2 kArrowSize{80.0f, 100.0f};
constexpr engine::Vec2 kDebugTextSize{900.0f, 400.0f};
constexpr engine::Vec2 kDebugTextAt{-500.0f, 320.0f};
constexpr float kDebugTextFontSize = 22.0f;

engine::Canvas& AddCanvas(engine::Object& root, const std::string& name, int sortingOrder) {
  engine::Object& object = root.GetEngine().CreateObject(name, &root);
  auto& canvas = object.Add<engine::Canvas>();
  canvas.SetSortingOrder(sortingOrder);
  object.Add<engine::UiScaler>().SetReferenceResolution({1920.0f, 1080.0f});
  return canvas;
}

// The dimming background over the whole screen, hidden until a popup
// needs it.
engine::Image& AddBackground(engine::Canvas& canvas, const std::string& name) {
  engine::Object& object = canvas.GetEngine().CreateObject(name, &canvas.GetObject());
  object.SetTag("PopupBackground");
  auto& node = object.Add<engine::RectNode>();
  node.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  node.SetSizeDelta({0.0f, 0.0f});
  auto& image = object.Add<engine::Image>();
  image.SetColor(kit::palette::kDim);
  object.SetActive(false);
  return image;
}

// The picture behind the menus' 3D view, fitted to the screen; hidden until
// the scene manager enables it for the menus.
void AddCameraBackground(engine::Object& root, PersistentUIManager& persistentUi) {
  engine::Canvas& canvas = AddCanvas(root, "CanvasCameraBackground", kCameraBackgroundSortingOrder);
  canvas.SetMode(engine::CanvasMode::Camera);
  canvas.SetPlaneDistance(kCameraBackgroundPlaneDistance);
  engine::Object& object = root.GetEngine().CreateObject("CameraBackgroundImage", &canvas.GetObject());
  auto& node = object.Add<engine::RectNode>();
  node.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  node.SetSizeDelta({1920.0f, 1080.0f});
  auto& fitter = object.Add<engine::AspectFitter>();
  fitter.SetMode(engine::AspectMode::FitInParent);
  fitter.SetAspectRatio(1.0f);
  auto& image = object.Add<engine::Image>();
  image.SetEnabled(false);
  persistentUi.m_DefaultBackgroundSprite = engine::Sprite::Make("MenusBackground", 1920.0f, 1080.0f);
  persistentUi.m_ShopBackgroundSprite = engine::Sprite::Make("ShopBackground", 1920.0f, 1080.0f);
  image.SetSprite(persistentUi.m_DefaultBackgroundSprite);
  persistentUi.m_CanvasCameraBackground = &canvas.GetObject();
  persistentUi.m_CameraBackgroundImage = &image;
}

// Over every persistent canvas: the arrow that points at a control, which
// may lie in a popup, and the on-screen debug text in the top left corner.
// Both wait hidden; neither takes a press meant for what lies under it.
void AddPointersAndDebugText(engine::Canvas& canvas, PersistentUIManager& persistentUi) {
  engine::Image& arrow = kit::Image(canvas.GetObject(), "HighlightArrow", {0.0f, 0.0f}, kArrowSize);
  arrow.SetRaycastTarget(false);
  arrow.GetObject().SetActive(false);
  persistentUi.m_HighlightArrow = arrow.GetObject().Get<engine::RectNode>();

  engine::Object& debug = kit::Panel(canvas.GetObject(), "DebugMessages", kDebugTextAt, kDebugTextSize, false);
  engine::Label& text = kit::Label(debug, "TextFlowOrder", "", {0.0f, 0.0f}, kDebugTextSize);
  text.SetFontSize(kDebugTextFontSize);
  text.SetRaycastTarget(false);
  persistentUi.m_ContainerDebugMessages = &debug;
  persistentUi.m_TextFlowOrder = &text;
}

struct OwnPopup {
  PopupKind kind;
  PopupLayout layout;
  PopupOptions options;
};

PopupLayout Confirmation(PopupKind kind, const LinkServices& links) {
  return [kind, links](engine::Object& r) { BuildConfirmationLayout(r, kind, links); };
}

// This layer's popups as the client configures them. A question stacks
// above the notices and the settings, the reconnection over a question and
// the blocker and loading screen over everything.
std::vector<OwnPopup> OwnPopups(engine::Engine& engine) {
  constexpr PopupScene kPersistent = PopupScene::PERSISTENT_SCENE;
  const LinkServices links = LinkSeats(SlotsOf(engine));
  ToolkitSlots& toolkit = engine.Facility<ToolkitSlots>();
  ClosePopupWhenClickedServices closing;
  closing.m_Popups = &toolkit.popups;
  closing.m_InputBlock = &toolkit.inputBlock;
  PopupBlockerServices blocker;
  blocker.m_Input = &SlotsOf(engine).input;
  PopupRateUsServices rateUs;
  rateUs.m_Links = links;
  const auto info = [closing](engine::Object& r) { BuildInfoLayout(r, closing); };
  const auto genericInfo = [closing](engine::Object& r) { BuildGenericInfoLayout(r, closing); };
  const auto blocking = [blocker](engine::Object& r) { BuildBlockerLayout(r, blocker); };
  const auto rating = [rateUs](engine::Object& r) { BuildRateUsLayout(r, rateUs); };
  using K = PopupKind;
  using F = PopupShowForm;
  return {
      {K::INFO, info, {.scene = kPersistent, .stacking = 110}},
      {K::GENERIC_INFO, genericInfo, {.scene = kPersistent, .stacking = 120, .form = F::InPlace}},
      {K::TOLKID_REWARD, BuildTolkIdRewardLayout, {.scene = kPersistent, .stacking = 130}},
      {K::RATE_US, rating, {.scene = kPersistent, .stacking = 140}},
      {K::CONFIRMATION,
       Confirmation(K::CONFIRMATION, links),
       {.scene = kPersistent, .stacking = 180, .priority = true}},
      {K::RECONNECTING, Confirmation(K::RECONNECTING, links), {.scene = kPersistent, .stacking = 190}},
      {K::BLOCKER, blocking, {.scene = kPersistent, .stacking = 200}},
  };
}

// The kinds whose screens come later, configured with a bare window so that
// a show of one is no fault; the folder that builds one takes its line
// from here.
std::vector<OwnPopup> BareWindows() {
  constexpr PopupScene kMenus = PopupScene::MENUS;
  constexpr PopupScene kPersistent = PopupScene::PERSISTENT_SCENE;
  using K = PopupKind;
  std::vector<OwnPopup> bare = {
      {K::RAID_ATTACK, {}, {.scene = kMenus, .stacking = 10}},
      {K::CLAIM_REWARDS, {}, {.scene = kMenus, .stacking = 20}},
      {K::PURCHASE_NFT, {}, {.scene = kMenus, .stacking = 30}},
      {K::CHARACTER_SELECTION, {}, {.scene = kMenus, .stacking = 50}},
      {K::CHOOSE_PLAY_MODE, {}, {.scene = kMenus, .stacking = 70}},
      {K::RANKING_PVP, {}, {.scene = kMenus, .stacking = 100}},
      {K::MASTERY_SLOT, {}, {.scene = kMenus, .stacking = 130}},
      {K::RAID_ENTRY, {}, {.scene = kMenus, .stacking = 140}},
      {K::PROFILE, {}, {.scene = kMenus, .stacking = 190}},
      {K::PROGRESSION_REWARDS, {}, {.scene = kMenus, .stacking = 210}},
      {K::REWARDS, {}, {.scene = kMenus, .stacking = 230}},
      {K::END_OF_SEASON, {}, {.scene = kMenus, .stacking = 250}},
      {K::LOOT_ITEM_DETAILS, {}, {.scene = PopupScene::TREASURE_ROOM, .stacking = 10}},
      {K::SETTINGS, {}, {.scene = kPersistent, .stacking = 150, .priority = true}},
      {K::LOADING, {}, {.scene = kPersistent, .stacking = 210}},
  };
  for (OwnPopup& popup : bare) popup.layout = BarePopupLayout(popup.kind);
  return bare;
}

// Every kind's template: its registered layout, or a bare window.
void RegisterPopupTemplates(engine::Object& root) {
  engine::Engine& engine = root.GetEngine();
  const auto& registered = ui::RegisteredPopups(engine);
  engine::Assets& assets = engine.Facility<engine::Assets>();
  for (const PopupKind kind : AllPopupKinds()) {
    auto it = registered.find(kind);
    assets.RegisterTemplate(ui::PopupAddress(kind), {"popups"},
                            it != registered.end() ? it->second.layout : BarePopupLayout(kind));
  }
}

}  // namespace

PopupsManager& AddPopupsManager(engine::Object& root) {
  engine::Canvas& overlay = AddCanvas(root, "PopupsCanvas", kPopupsSortingOrder);
  engine::Canvas& cameraSpace = AddCanvas(root, "PopupsCanvasCameraSpace", kPopupsSortingOrder);
  cameraSpace.SetMode(engine::CanvasMode::Camera);
  engine::Canvas& settings = AddCanvas(root, "CanvasSettings", kSettingsSortingOrder);
  auto& popups = root.Add<PopupsManager>();
  popups.m_PersistentCanvas = &overlay;
  popups.m_PersistentCanvasCameraSpace = &cameraSpace;
  popups.m_CanvasSettings = &settings;
  popups.m_PersistentBackgroundReference = &AddBackground(overlay, "PopupBackground");
  popups.m_SettingsBackgroundRef = &AddBackground(settings, "SettingsBackground");
  popups.m_Player = &CurrentPlayerData;
  RegisterShippedPopups(root);
  return popups;
}

void PlacePersistentUi(engine::Object& root, PersistentUIManager& persistentUi) {
  if (engine::Object* common = root.FindChild("PersistentCanvas")) {
    persistentUi.m_CanvasCommon = common;
    persistentUi.m_MainCanvas = common->Get<engine::Canvas>();
  }
  engine::Canvas& camera = AddCanvas(root, "PersistentCanvasCamera", 0);
  camera.SetMode(engine::CanvasMode::Camera);
  persistentUi.m_CameraCanvas = &camera;
  AddCameraBackground(root, persistentUi);
  engine::Canvas& banner = AddCanvas(root, "BannerCanvas", kBannerSortingOrder);
  persistentUi.m_InvalidActionMessage.Fill(BuildInvalidActionBanner(banner.GetObject(), {0.0f, -300.0f}));
  AddPointersAndDebugText(banner, persistentUi);
}

void FillPopupSlots(engine::Engine& engine, PopupsManager& popups, PersistentUIManager& persistentUi) {
  ManagerSlots& slots = SlotsOf(engine);
  slots.popups.Fill(popups);
  slots.persistentUi.Fill(persistentUi);
  persistentUi.m_PopupsManager = &popups;
}

void RegisterPopupLayouts(engine::Object& root) {
  for (const OwnPopup& popup : OwnPopups(root.GetEngine())) ui::RegisterPopup(root, popup.kind, popup.layout);
  RegisterPopupTemplates(root);
}

void RegisterShippedPopups(engine::Object& root) {
  for (const std::vector<OwnPopup>& popups : {OwnPopups(root.GetEngine()), BareWindows()}) {
    for (const OwnPopup& popup : popups) ui::RegisterPopup(root, popup.kind, popup.layout, popup.options);
  }
  RegisterPopupTemplates(root);
}

}  // namespace ui

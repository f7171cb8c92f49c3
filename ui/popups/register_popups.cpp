#include "ui/popups/register_popups.h"

#include <string>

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
#include "ui/popups/persistent_ui_manager.h"
#include "ui/popups/popup_layouts.h"
#include "ui/popups/popups_manager.h"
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

}  // namespace ui

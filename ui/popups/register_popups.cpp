#include "ui/popups/register_popups.h"

#include <string>

#include "core/slots/manager_slots.h"
#include "engine/assets/assets.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_node.h"
#include "ui/popups/persistent_ui_manager.h"
#include "ui/popups/popup_configuration.h"
#include "ui/popups/popup_layouts.h"
#include "ui/popups/popups_manager.h"
#include "ui/tooltips/invalid_action_banner_layout.h"
#include "ui/tooltips/invalid_action_message_handler.h"

namespace ui {

namespace {

// Above the persistent canvas; the settings canvas above them all but the
// invalid-action banner, whose refusals also answer taps in the settings.
constexpr int kPopupsSortingOrder = 10;
constexpr int kSettingsSortingOrder = 20;
constexpr int kBannerSortingOrder = 30;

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
  image.SetColor({0.0f, 0.0f, 0.0f, 0.6f});
  object.SetActive(false);
  return image;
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
  popups.m_ConfigurationAddress = kPopupsConfigurationAddress;
  RegisterPopupLayouts(root);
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
  engine::Canvas& banner = AddCanvas(root, "BannerCanvas", kBannerSortingOrder);
  persistentUi.m_InvalidActionMessage.Fill(BuildInvalidActionBanner(banner.GetObject(), {0.0f, -300.0f}));
}

void FillPopupSlots(engine::Engine& engine, PopupsManager& popups, PersistentUIManager& persistentUi) {
  ManagerSlots& slots = SlotsOf(engine);
  slots.popups.Fill(popups);
  slots.persistentUi.Fill(persistentUi);
  persistentUi.m_PopupsManager = &popups;
}

}  // namespace ui

// A small popup set-up for the popup tests: the persistent canvases with
// the shared background, a main camera, a popup configuration of the
// shipped layouts (or a test's own bare ones), and the manager set up on
// the harness.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/testing/recording_slots.h"
#include "core/testing/shipped_files.h"
#include "engine/assets/assets.h"
#include "engine/core/harness.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/scenes.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "ui/popups/popup_confirmation_handler.h"
#include "ui/popups/popup_layouts.h"
#include "ui/popups/popup_registry.h"
#include "ui/popups/popups_manager.h"

namespace popups_testing {

// A label's text; throws for a label that is not there.
inline std::string TextOf(const engine::Ref<engine::Label>& label) {
  const engine::Label* l = label.Get();
  if (l == nullptr) throw std::logic_error("no label");
  return l->Text();
}

template <class Handler>
void BuildBare(engine::Object& root, ui::PopupKind kind) {
  root.SetActive(false);
  root.Add<Handler>().m_PopupType = kind;
}

struct PopupsFixture {
  struct Kind {
    ui::PopupKind kind;
    ui::PopupScene scene = ui::PopupScene::PERSISTENT_SCENE;
    bool ignoreBackground = false;
    bool cameraSpace = false;
    bool priority = false;
    bool onDemand = false;
    ui::PopupShowForm form = ui::PopupShowForm::Plain;
  };

  PopupsFixture(const PopupsFixture&) = delete;
  PopupsFixture& operator=(const PopupsFixture&) = delete;
  ~PopupsFixture() { DestroyObjects(); }

  PopupsFixture() {
    h.SetScreen(1920, 1080);
    slots.FillAll(e);
    engine::Object& cameraObject = e.CreateObject("Main Camera");
    cameraObject.SetTag(engine::Camera::kMainTag);
    camera = &cameraObject.Add<engine::Camera>();
    persistent = &e.CreateObject("PersistentCanvas").Add<engine::Canvas>();
    cameraSpace = &e.CreateObject("CameraCanvas").Add<engine::Canvas>();
    settings = &e.CreateObject("SettingsCanvas").Add<engine::Canvas>();
    engine::Object& bg = e.CreateObject("Background", &persistent->GetObject());
    bg.SetTag("PopupBackground");
    background = &bg.Add<engine::Image>();
    bg.SetActive(false);
    engine::Object& sbg = e.CreateObject("SettingsBackground", &settings->GetObject());
    settingsBackground = &sbg.Add<engine::Image>();
    sbg.SetActive(false);
    managerObject = &e.CreateObject("PersistentManagers");
    manager = &managerObject->Add<ui::PopupsManager>();
    manager->m_PersistentBackgroundReference = background;
    manager->m_SettingsBackgroundRef = settingsBackground;
    manager->m_PersistentCanvas = persistent;
    manager->m_PersistentCanvasCameraSpace = cameraSpace;
    manager->m_CanvasSettings = settings;
  }

  // Registers the test's own layout under "Popup_<KIND>" and configures
  // the kind.
  void Configure(const Kind& k, std::function<void(engine::Object&)> builder) {
    const std::string address = "Popup_" + ui::PopupKindName(k.kind);
    e.Facility<engine::Assets>().RegisterTemplate(address, {"popups"}, std::move(builder));
    AddConfig(k, address);
  }
  void AddConfig(const Kind& k, const std::string& address) {
    ui::PopupsManager::PopupConfig config;
    config.m_DesktopAssetReference = address;
    config.m_MobileAssetReference = address;
    config.m_Scene = k.scene;
    config.m_IgnoreBackground = k.ignoreBackground;
    config.m_CameraSpace = k.cameraSpace;
    config.m_IsPriorityPopup = k.priority;
    config.m_LoadOnDemand = k.onDemand;
    config.m_Form = k.form;
    manager->m_EditorPopupConfig.push_back({k.kind, config});
  }
  // Configures the kind with its shipped layout: this layer's, or what a
  // layer above registered before (ui::RegisterPopup).
  void ConfigureShipped(const Kind& k) {
    if (!shippedRegistered) ui::RegisterPopupLayouts(*managerObject);
    shippedRegistered = true;
    AddConfig(k, ui::PopupAddress(k.kind));
  }
  void ConfigureConfirmation(ui::PopupKind kind = ui::PopupKind::CONFIRMATION) { ConfigureShipped({kind}); }
  void ConfigureBare(const Kind& k) {
    Configure(k, [kind = k.kind](engine::Object& root) { BuildBare<ui::PopupHandler>(root, kind); });
  }

  void SetUp() {
    engine::StartTask(*manager, manager->Setup());
    ASSERT_TRUE(h.StepUntil([this] { return manager->m_IsLoaded; }, 30));
  }

  ui::PopupConfirmationHandler& Confirmation(ui::PopupKind kind = ui::PopupKind::CONFIRMATION) {
    engine::Object* popup = manager->GetPopupByType(kind);
    if (popup == nullptr || popup->Get<ui::PopupConfirmationHandler>() == nullptr)
      throw std::logic_error("no confirmation popup");
    return *popup->Get<ui::PopupConfirmationHandler>();
  }
  std::vector<std::string> Lines() {
    std::vector<std::string> lines;
    // As the journal view prints them: the text, then each field.
    for (const auto& entry : h.GetJournal().Find("ui.popups")) {
      std::string line = entry.text;
      for (const auto& field : entry.fields) line += " " + field.key + "=" + field.value;
      lines.push_back(line);
    }
    return lines;
  }
  std::vector<ui::PopupKind> Shown() {
    std::vector<ui::PopupKind> kinds;
    for (const auto& ref : manager->m_PopupsShown) {
      const engine::Object* o = ref.Get();
      const ui::PopupHandler* handler = o != nullptr ? o->Get<ui::PopupHandler>() : nullptr;
      kinds.push_back(handler != nullptr ? handler->m_PopupType : ui::PopupKind::UNDEFINED);
    }
    return kinds;
  }
  std::size_t Errors(const std::string& part) { return h.GetJournal().Count("game", part); }

  // Destroys every object of the loaded scenes and of the persistent one,
  // with their hooks and tasks, while the stand-ins they may reach still
  // live (`slots` goes before the engine): a task dropped mid-request lifts
  // its input block through them. The client's exit goes in this order too.
  void DestroyObjects() {
    std::vector<engine::Scene*> scenes;
    e.GetScenes().ForEachSearchable([&scenes](engine::Scene& scene) { scenes.push_back(&scene); });
    for (engine::Scene* scene : scenes) {
      // A hook may make objects as it goes; a bound keeps that from
      // holding the tear-down up for ever.
      for (int budget = 100000; scene->RootCount() > 0 && budget > 0; --budget) e.DestroyNow(scene->Root(0));
    }
  }

  engine::Harness h{core_testing::WithShippedFiles()};
  engine::Engine& e = h.GetEngine();
  core_testing::RecordingSlots slots;
  engine::Camera* camera = nullptr;
  engine::Canvas* persistent = nullptr;
  engine::Canvas* cameraSpace = nullptr;
  engine::Canvas* settings = nullptr;
  engine::Image* background = nullptr;
  engine::Image* settingsBackground = nullptr;
  engine::Object* managerObject = nullptr;
  ui::PopupsManager* manager = nullptr;
  bool shippedRegistered = false;
};

}  // namespace popups_testing

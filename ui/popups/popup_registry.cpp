#include "ui/popups/popup_registry.h"

#include <utility>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/templates.h"

namespace ui {

namespace {

// One table per engine, so that every test's engine starts empty.
struct PopupRegistry {
  explicit PopupRegistry(engine::Engine& /*engine*/) {}
  std::map<PopupKind, PopupRegistration> popups;
};

}  // namespace

void RegisterPopup(engine::Object& root, PopupKind kind, PopupLayout layout, PopupOptions options) {
  engine::Engine& engine = root.GetEngine();
  PopupRegistration& registration = engine.Facility<PopupRegistry>().popups[kind];
  registration.layout = layout;
  if (options.scene != PopupScene::UNDEFINED) {
    ++registration.configurations;
    registration.options = std::move(options);
  } else {
    registration.options.connect = std::move(options.connect);
  }
  // The popups manager registered the kinds' layouts already: this one
  // takes the place of what stood there.
  const std::string address = PopupAddress(kind);
  if (engine.GetTemplates().IsRegistered(address)) engine.GetTemplates().Register(address, std::move(layout));
}

const std::map<PopupKind, PopupRegistration>& RegisteredPopups(engine::Engine& engine) {
  return engine.Facility<PopupRegistry>().popups;
}

void ConnectPopup(PopupKind kind, const PopupLinks& links) {
  const auto& popups = RegisteredPopups(links.popup.GetEngine());
  auto it = popups.find(kind);
  if (it != popups.end() && it->second.options.connect) it->second.options.connect(links);
}

std::string PopupAddress(PopupKind kind) { return "Popups/" + PopupKindName(kind); }

}  // namespace ui

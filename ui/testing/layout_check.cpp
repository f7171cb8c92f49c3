#include "ui/testing/layout_check.h"

#include <algorithm>
#include <fstream>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/engine.h"
#include "engine/core/journal.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/scenes.h"
#include "engine/core/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "ui/kit/layout_kit.h"
#include "ui/kit/refs.h"
#include "ui/kit/services.h"
#include "ui/toolkit/device/device_tid_handler.h"

namespace ui_testing {

namespace {

// The text ids a label shows: the kit's caption, or a device text handler's.
std::vector<std::string> TextIdsOf(const engine::Label& label) {
  std::vector<std::string> ids;
  if (const auto* caption = label.GetObject().Get<ui::kit::Caption>(); caption != nullptr)
    ids.push_back(caption->m_TextId);
  if (const auto* tid = label.GetObject().Get<ui::DeviceTidHandler>(); tid != nullptr) {
    ids.push_back(tid->m_DesktopTid);
    if (tid->m_MobileTid != tid->m_DesktopTid) ids.push_back(tid->m_MobileTid);
  }
  std::erase(ids, std::string());
  return ids;
}

void CheckLabels(const engine::Object& root, const engine::Localization& english, std::vector<std::string>& faults) {
  for (const engine::Label* label : root.GetAllInChildren<engine::Label>(true)) {
    const std::string path = ui::kit::PathOf(label->GetObject());
    const std::vector<std::string> ids = TextIdsOf(*label);
    for (const std::string& id : ids) {
      if (!english.Translate(id)) faults.push_back(path + ": the caption '" + id + "' has no English text");
    }
    // A caption over a node that cannot be pressed: the player sees a
    // button that does nothing.
    const engine::Object* parent = label->GetObject().Parent();
    if (label->GetObject().Name() == "Caption" && (parent == nullptr || parent->Get<engine::Button>() == nullptr))
      faults.push_back(path + ": a caption on a node that is no button");
    // A button's caption that shows text without a text id is never
    // translated.
    const bool onButton = label->GetObject().GetInParent<engine::Button>() != nullptr;
    if (ids.empty() && onButton && !label->Text().empty())
      faults.push_back(path + ": the caption '" + label->Text() + "' is raw text, not a text id");
  }
}

// Whether the handles a built instance binds are exactly one of its
// struct's smaller forms (a perk slot that is only a card's rune badge).
bool IsAForm(const ui::kit::ComponentRefs& refs) {
  std::vector<std::string> bound;
  for (const ui::kit::HandleState& handle : refs.handles)
    if (handle.bound) bound.push_back(handle.name);
  std::sort(bound.begin(), bound.end());
  return std::any_of(refs.forms.begin(), refs.forms.end(), [&bound](std::vector<std::string> form) {
    std::sort(form.begin(), form.end());
    return form == bound;
  });
}

// A handle of a handler's handles struct that the built layout left unbound:
// the control it expects is gone, or was never laid out.
void CheckRefs(const engine::Object& root, std::vector<std::string>& faults) {
  for (const engine::Component* component : root.GetAllInChildren<engine::Component>(true)) {
    for (const ui::kit::ComponentRefs& refs : ui::kit::RefsOf(*component)) {
      if (IsAForm(refs)) continue;
      for (const ui::kit::HandleState& handle : refs.handles) {
        if (handle.required && !handle.bound)
          faults.push_back(ui::kit::PathOf(component->GetObject()) + ": " + refs.refs + "::" + handle.name +
                           " lacks its control");
      }
    }
  }
}

// A member of a handler's services struct that its registration (or the
// test that built it) left empty: the screen would find no such service.
void CheckServices(const engine::Object& root, std::vector<std::string>& faults) {
  for (const engine::Component* component : root.GetAllInChildren<engine::Component>(true)) {
    for (const ui::kit::ComponentServices& services : ui::kit::ServicesOf(*component)) {
      for (const ui::kit::ServiceState& member : services.members) {
        if (member.required && !member.handedIn)
          faults.push_back(ui::kit::PathOf(component->GetObject()) + ": " + services.services + "::" + member.name +
                           " is not handed in");
      }
    }
  }
}

}  // namespace

engine::Localization EnglishTexts(const std::filesystem::path& folder) {
  engine::Localization english;
  // Catalogue files: each "Localization" asset's data is one table.
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.path().extension() == ".json") files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  for (const std::filesystem::path& file : files) {
    std::ifstream in(file);
    const nlohmann::json catalogue = nlohmann::json::parse(in, nullptr, false);
    if (!catalogue.is_object() || !catalogue.contains("assets")) continue;
    for (const nlohmann::json& asset : catalogue["assets"])
      if (asset.value("type", "") == "Localization" && asset.contains("data"))
        english.LoadJson(asset["data"].dump(), file.string());
  }
  english.SetCurrentLanguage("English");
  return english;
}

namespace {

// The faults of the roots a build made, from the kit's lines the journal
// took since `kitLinesBefore` on; the roots are destroyed after.
std::vector<std::string> FaultsOf(engine::Engine& engine, const std::vector<engine::Object*>& roots,
                                  std::size_t kitLinesBefore, const engine::Localization& english) {
  std::vector<std::string> faults;
  // The kit reports a call its handler lacks while the layout is built.
  const std::vector<engine::JournalEntry> kitLines = engine.GetJournal().Find("ui.kit");
  for (std::size_t i = kitLinesBefore; i < kitLines.size(); ++i) faults.push_back(kitLines[i].text);
  for (const engine::Object* root : roots) {
    CheckLabels(*root, english, faults);
    CheckRefs(*root, faults);
    CheckServices(*root, faults);
  }
  for (engine::Object* root : roots) engine.DestroyNow(*root);
  return faults;
}

}  // namespace

std::vector<std::string> LayoutFaults(engine::Engine& engine, const LayoutBuild& build,
                                      const engine::Localization& english) {
  const std::size_t kitLinesBefore = engine.GetJournal().Count("ui.kit");
  engine::Object& root = build(engine.GetScenes().Templates());
  return FaultsOf(engine, {&root}, kitLinesBefore, english);
}

std::vector<std::string> SceneFaults(engine::Engine& engine, const SceneBuild& build,
                                     const engine::Localization& english) {
  const std::size_t kitLinesBefore = engine.GetJournal().Count("ui.kit");
  engine::Scene& store = engine.GetScenes().Templates();
  const std::size_t rootsBefore = store.RootCount();
  build(store);
  // A template the build used is built in the store too: it is checked,
  // and kept for the client's later copies.
  std::vector<engine::Object*> roots;
  std::vector<std::string> faults;
  for (std::size_t i = rootsBefore; i < store.RootCount(); ++i) {
    engine::Object& root = store.Root(i);
    if (engine.GetTemplates().IsRegistered(root.Name())) {
      CheckLabels(root, english, faults);
      CheckRefs(root, faults);
      CheckServices(root, faults);
    } else {
      roots.push_back(&root);
    }
  }
  std::vector<std::string> built = FaultsOf(engine, roots, kitLinesBefore, english);
  faults.insert(faults.begin(), built.begin(), built.end());
  return faults;
}

std::vector<std::string> UnboundHandles(const engine::Object& root) {
  std::vector<std::string> faults;
  CheckRefs(root, faults);
  CheckServices(root, faults);
  return faults;
}

LayoutBuild RootLayout(std::string name, std::function<void(engine::Object& root)> layout) {
  return [name = std::move(name), layout = std::move(layout)](engine::Scene& store) -> engine::Object& {
    engine::Object& root = store.CreateRoot(name);
    layout(root);
    return root;
  };
}

}  // namespace ui_testing

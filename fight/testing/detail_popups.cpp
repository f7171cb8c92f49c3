/*
 * Stands up a popups manager in a test's engine and lets the test read back which details a widget
 * asked for. Each popup is registered as an asset template plus a config entry that names it;
 * setting up a detail popup writes one text line. The lines go into one shared vector, held by the
 * DetailPopups object, the templates and the handlers made from them, until Take empties it. The
 * configs have to be in place before the manager's Setup task starts, and the constructor steps
 * frames until that has loaded or throws.
 */
#include "fight/testing/detail_popups.h"

#include <stdexcept>

#include "content/defs/power_def.h"
#include "engine/assets/assets.h"
#include "engine/core/harness.h"
#include "engine/core/object.h"
#include "engine/core/task.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "sim/combat/skill.h"
#include "sim/records/character_stats.h"
#include "ui/popups/popup_handler.h"
#include "ui/popups/popup_layouts.h"
#include "ui/popups/popup_registry.h"
#include "ui/popups/popup_setup.h"
#include "ui/popups/popups_manager.h"

namespace fight_testing {

namespace {

using Calls = std::shared_ptr<std::vector<std::string>>;

// Attack and support only: base stats of 100 health, 12 attack and 10 support read "12/10", and a
// difference in health alone does not show.
std::string Stats(const Raid::CharacterStats& stats) {
  return std::to_string(stats.m_Attack) + "/" + std::to_string(stats.m_Support);
}

class RecordingSkillDetails : public ui::PopupHandler, public ui::SkillDetailsSetup {
 public:
  Calls calls;

  void Setup(const Raid::Skill& skill, const Raid::CharacterStats& caster, const Raid::CharacterStats& target,
             const SkillInstance* instance, bool first, bool second, bool third) override {
    // A skill without a definition id leaves its name empty, and the flags come out as 0 or 1
    // because to_string takes a bool as an int.
    calls->push_back("skill " + skill.m_SkillDefId.value_or("") + " caster=" + Stats(caster) +
                     " changes=" + Stats(target) + " instance=" + (instance != nullptr ? "some" : "none") +
                     " flags=" + std::to_string(first) + "," + std::to_string(second) + "," + std::to_string(third));
  }
};

class RecordingItemDetails : public ui::PopupHandler, public ui::ItemDetailsSetup {
 public:
  Calls calls;

  void Setup(const PowerDef* power, bool showRequiredElo) override {
    // A null power is recorded as "none".
    calls->push_back("item " + (power != nullptr ? power->m_Id : std::string("none")) +
                     " elo=" + std::to_string(showRequiredElo));
  }
};

template <class Handler>
void Configure(engine::Engine& engine, ui::PopupsManager& manager, ui::PopupKind kind, const Calls& calls,
               ui::PopupShowForm form) {
  const std::string address = "Popup_" + ui::PopupKindName(kind);
  // The closure holds the list's pointer by value, since the template may build a popup long after
  // Configure has returned.
  engine.Facility<engine::Assets>().RegisterTemplate(address, {"popups"}, [kind, calls](engine::Object& root) {
    // Switched off before the handler is added, so that the type and the shared list are set while
    // the popup is still inactive.
    root.SetActive(false);
    Handler& handler = root.Add<Handler>();
    handler.m_PopupType = kind;
    handler.calls = calls;
  });
  ui::PopupsManager::PopupConfig config;
  config.m_DesktopAssetReference = address;
  config.m_MobileAssetReference = address;
  config.m_Scene = ui::PopupScene::PERSISTENT_SCENE;
  config.m_Form = form;
  manager.m_EditorPopupConfig.push_back({kind, config});
}

}  // namespace

DetailPopups::DetailPopups(engine::Harness& harness) {
  engine::Engine& e = harness.GetEngine();
  engine::Object& cameraObject = e.CreateObject("Main Camera");
  cameraObject.SetTag(engine::Camera::kMainTag);
  cameraObject.Add<engine::Camera>();
  auto* persistent = &e.CreateObject("PersistentCanvas").Add<engine::Canvas>();
  engine::Object& background = e.CreateObject("Background", &persistent->GetObject());
  background.SetTag("PopupBackground");
  engine::Image* backgroundImage = &background.Add<engine::Image>();
  background.SetActive(false);
  engine::Object& managerObject = e.CreateObject("PersistentManagers");
  manager = &managerObject.Add<ui::PopupsManager>();
  manager->m_PersistentBackgroundReference = backgroundImage;
  manager->m_SettingsBackgroundRef = backgroundImage;
  manager->m_PersistentCanvas = persistent;
  manager->m_PersistentCanvasCameraSpace = persistent;
  manager->m_CanvasSettings = persistent;
  // As the menus' registrations show them.
  Configure<RecordingSkillDetails>(e, *manager, ui::PopupKind::SKILL_DETAILS, calls_, ui::PopupShowForm::Reactivated);
  Configure<RecordingItemDetails>(e, *manager, ui::PopupKind::ITEM_DETAILS, calls_, ui::PopupShowForm::Plain);
  // The shipped message box, for the questions the fight's widgets ask.
  const std::string confirmation = "Popup_" + ui::PopupKindName(ui::PopupKind::CONFIRMATION);
  e.Facility<engine::Assets>().RegisterTemplate(confirmation, {"popups"}, [](engine::Object& root) {
    ui::BuildConfirmationLayout(root, ui::PopupKind::CONFIRMATION);
  });
  ui::PopupsManager::PopupConfig shipped;
  shipped.m_DesktopAssetReference = confirmation;
  shipped.m_MobileAssetReference = confirmation;
  shipped.m_Scene = ui::PopupScene::PERSISTENT_SCENE;
  manager->m_EditorPopupConfig.push_back({ui::PopupKind::CONFIRMATION, shipped});
  engine::StartTask(*manager, manager->Setup());
  if (!harness.StepUntil([this] { return manager->m_IsLoaded; }, 30))
    throw std::runtime_error("the detail popups did not load");
}

std::vector<std::string> DetailPopups::Take() {
  // The contents are moved out and not the pointer, as the handlers go on writing into this same
  // vector; clear then makes sure that the moved-from vector is empty.
  std::vector<std::string> taken = std::move(*calls_);
  calls_->clear();
  return taken;
}

}  // namespace fight_testing

/*
 * Hooks the fight layer into the persistent root: managers become components of the root's object
 * and take their places in the root, while popups, scenes, templates and readers are registered on
 * that object or on the engine. RegisterManagers drives everything and calls RegisterDialogue for
 * the tutorial panel. The template registrations come before the tooltip templates are filled,
 * because those are fetched from the engine's template store by address. Both managers are added
 * only when the object has none yet.
 */
#include "fight/register_managers.h"

#include "core/slots/manager_slots.h"
#include "engine/assets/assets.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/templates.h"
#include "engine/ui/canvas.h"
#include "fight/cards/card_layouts.h"
#include "fight/cards/card_sprites.h"
#include "fight/cards/power_card_layouts.h"
#include "fight/gameplay_logic_scene.h"
#include "fight/hud/card_played_layout.h"
#include "fight/hud/hud_templates.h"
#include "fight/hud/raid_widget_templates.h"
#include "fight/matchmaking/match_manager.h"
#include "fight/modes/mode_popups.h"
#include "fight/playback/skill_effect_templates.h"
#include "fight/results/result_popups.h"
#include "fight/scene/character_view_template.h"
#include "fight/scene/selector_template.h"
#include "fight/scene/vfx_visualizer_controller.h"
#include "fight/tutorials/dialogue_manager.h"
#include "fight/widgets/combat_log_layout.h"
#include "fight/widgets/combat_log_manager.h"
#include "shell/root/persistent_managers.h"
#include "shell/root/replace_manager.h"
#include "ui/popups/persistent_ui_manager.h"
#include "ui/tooltips/card_views.h"

namespace fight {

namespace {

// The grey-out material cards take when greyed out (locked skills of the
// skill book, unplayable hand cards).
constexpr const char* kDesaturateMaterial = "Materials/UIDesaturate";

}  // namespace

// Above the menus' popups, below the loading screen.
constexpr int kDialogueSortingOrder = 40;

// The tutorial dialogue panel on a canvas of its own on the root.
void RegisterDialogue(shell::PersistentManagers& root) {
  engine::Object& object = root.GetObject();
  // An existing dialogue manager ends the call here, so neither a second canvas nor a second panel
  // is built.
  if (object.Get<DialogueManager>() != nullptr) return;
  engine::Object& canvasObject = root.GetEngine().CreateObject("DialogueCanvas", &object);
  auto& canvas = canvasObject.Add<engine::Canvas>();
  canvas.SetSortingOrder(kDialogueSortingOrder);
  DialogueManagerServices services;
  services.m_Audio = &SlotsOf(root.GetEngine()).audio;
  auto& dialogue = object.Add<DialogueManager>(services);
  // The panel builder takes the manager by reference, so the component has to exist before this
  // call.
  BuildDialoguePanel(canvasObject, dialogue);
  shell::ReplaceManager(root.m_DialogueManager, dialogue);
}

// Each part of the layer adds its registration here.
void RegisterManagers(shell::PersistentManagers& root) {
  engine::Object& object = root.GetObject();
  // Only a newly created match manager is put into the root's place; one already on the object
  // leaves that place untouched.
  auto* match = object.Get<MatchManager>();
  if (match == nullptr) {
    match = &object.Add<MatchManager>(MatchManagerServicesOf(root.GetEngine()));
    shell::ReplaceManager(root.m_MatchManager, *match);
  }
  engine::Engine& engine = root.GetEngine();
  RegisterDialogue(root);
  RegisterResultPopups(object);
  RegisterModePopups(object);
  RegisterGameplayLogicScenes(engine);
  RegisterCardTemplates(engine);
  RegisterHudTemplates(engine);
  RegisterRaidWidgetTemplates(engine);
  RegisterCardPlayedTemplate(engine);
  RegisterCombatLogEntryTemplates(engine.GetTemplates(), FindCombatLogServices(engine).m_Entries);
  RegisterSelectorTemplate(engine);
  RegisterCharacterViewTemplates(engine.Facility<engine::Assets>(), FindCharacterViewServices(engine));
  RegisterSkillEffectTemplates(engine.Facility<engine::Assets>());
  RegisterVfxVisualizationReaders(engine);
  // The tooltip manager copies the large card when its set-up runs.
  ui::CardTooltipTemplates& tooltips = ui::CardTooltipTemplatesOf(engine);
  // These lookups belong after the registrations above, which supply the templates.
  tooltips.card = engine.GetTemplates().Get(CardTemplates::kLargeCard);
  tooltips.cardMobile = engine.GetTemplates().Get(CardTemplates::kLargeCardMobile);
  tooltips.powerCard = engine.GetTemplates().Get(PowerCardTemplates::kPowerCard);
  // The grey-out material needs a UI manager already on the root. Without one this step is
  // skipped, and a material that is already set is kept.
  if (auto* persistentUi = root.GetObject().Get<ui::PersistentUIManager>()) {
    if (persistentUi->m_DesaturateMaterial == nullptr) {
      persistentUi->m_DesaturateMaterial = CardMaterial(engine, kDesaturateMaterial);
    }
  }
}

}  // namespace fight

#include "ui/register_managers.h"

#include "core/base/manager.h"
#include "engine/core/object.h"
#include "shell/root/persistent_managers.h"
#include "shell/root/replace_manager.h"
#include "ui/loading/loading_screen_manager.h"
#include "ui/loading/maintenance_banner.h"
#include "ui/loading/register_loading_screen.h"
#include "ui/popups/persistent_ui_manager.h"
#include "ui/popups/popups_manager.h"
#include "ui/popups/register_popups.h"
#include "ui/popups/session_screens.h"
#include "ui/popups/shell_scene_state.h"
#include "ui/toolkit/flying/animated_flying_items_manager.h"
#include "ui/toolkit/flying/flying_items_layout.h"
#include "ui/toolkit_links.h"
#include "ui/tooltips/card_tooltips_canvas.h"
#include "ui/tooltips/info_tooltip_manager.h"
#include "ui/tooltips/info_tooltip_templates.h"
#include "ui/tooltips/tolk_tooltip_manager.h"

namespace ui {

void RegisterManagers(shell::PersistentManagers& root) {
  engine::Object& object = root.GetObject();

  LoadingScreenManager& loading = RegisterLoadingScreen(object);
  RegisterMaintenanceBanner(root.GetEngine());

  auto& info = object.Add<InfoTooltipManager>();
  BuildInfoTooltipTemplates(info, object);
  shell::ReplaceManager(root.m_InfoTooltipManager, info);

  auto& cardTooltips = object.Add<TolkTooltipManager>();
  PlaceCardTooltips(object, cardTooltips);
  shell::ReplaceManager(root.m_TooltipManager, cardTooltips);
  auto& persistentUi = object.Add<PersistentUIManager>();
  PlacePersistentUi(object, persistentUi);
  persistentUi.m_LoadingScreenManager.Fill(loading);
  shell::ReplaceManager(root.m_PersistentUIManager, persistentUi);

  PopupsManager& popups = AddPopupsManager(object);
  popups.m_AddressableManager = root.m_AddressableManager;
  shell::ReplaceManager(root.m_PopupsManager, popups);
  auto& sceneState = object.Add<ShellSceneState>();
  sceneState.m_Root = &root;
  popups.m_SceneState.Fill(sceneState);
  persistentUi.m_SceneState.Fill(sceneState);
  FillPopupSlots(root.GetEngine(), popups, persistentUi);
  // Click-to-close popups and the home animation queue reach the popup
  // stack, and the close button's input block the input manager, here.
  auto& links = object.Add<ToolkitLinks>();
  links.m_PopupsManager = &popups;
  links.m_InputManager = root.m_InputManager;
  auto& screens = object.Add<SessionScreens>();
  screens.m_PopupsManager = &popups;
  screens.m_PersistentUIManager = &persistentUi;

  auto* flying = object.Get<AnimatedFlyingItemsManager>();
  if (flying == nullptr) flying = &object.Add<AnimatedFlyingItemsManager>();
  BuildFlyingItemsLayout(object, *flying);
  root.m_AnimatedFlyingItemsManager = engine::Ref<engine::Component>(flying);
}

}  // namespace ui

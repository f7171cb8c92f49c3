/*
 * Wires the home folder into the client at registration time. It gathers the managers on the
 * persistent root into one set of services, hands the toolkit's link its own smaller set, and
 * registers the HOME and EVENTS sections with the functions that build them. The services are
 * collected once, during registration, and the builders keep them in their captures. What may
 * change or vanish later is reached through a callable instead of a stored pointer.
 */
#include "menus/home/register_home.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "fight/modes/training_grounds_handler.h"
#include "menus/badges/register_badges.h"
#include "menus/home/events_layout.h"
#include "menus/home/home_handler.h"
#include "menus/home/home_layout.h"
#include "menus/home/home_link.h"
#include "menus/home/home_progress.h"
#include "menus/links/menus_shell_links.h"
#include "menus/playmodes/register_playmodes.h"
#include "menus/playmodes/training_grounds_view.h"
#include "menus/section_registry.h"
#include "shell/root/match_control.h"
#include "shell/root/persistent_managers.h"
#include "ui/kit/session_sources.h"
#include "ui/loading/loading_screen_manager.h"
#include "ui/popups/persistent_ui_manager.h"
#include "ui/popups/popups_manager.h"
#include "ui/toolkit/animation/ui_animation_manager.h"
#include "ui/toolkit/flying/animated_flying_items_manager.h"

namespace menus {

HomeServices HomeScreenServices(shell::PersistentManagers& root) {
  engine::Object& object = root.GetObject();
  engine::Engine& engine = root.GetEngine();
  HomeServices services;
  // Looked up once and kept as a plain pointer, like the loading screen and the flights below, so
  // these managers have to be on the root's object before this is called.
  services.m_Popups = object.Get<ui::PopupsManager>();
  services.m_Shell = &MenusShellSlot(engine);
  // Read through a handle: the home's last calls may come after the
  // persistent UI is destroyed.
  services.m_Backdrop = [backdrop = engine::Ref<ui::PersistentUIManager>(object.Get<ui::PersistentUIManager>())]()
      -> ui::CameraBackdrop* { return backdrop.Get(); };
  services.m_LoadingScreen = object.Get<ui::LoadingScreenManager>();
  services.m_Flights = object.Get<ui::AnimatedFlyingItemsManager>();
  services.m_Progress = &HomeProgress::Of(engine);
  // The root's match place, which a later registration may fill anew.
  services.m_Match = [&root] { return root.Match(); };
  services.m_Player = ui::kit::SessionPlayer();
  // Takes the popup manager stored above, so `m_Popups` must be filled first.
  services.m_PlayModePicker = PlayModePickerServices(engine, services.m_Popups);
  services.m_Badges = BadgeServices(engine);
  return services;
}

void RegisterHome(shell::PersistentManagers& root) {
  engine::Engine& engine = root.GetEngine();
  HomeLinkServices link;
  link.m_Shell = &MenusShellSlot(engine);
  // The search runs at each call, not here, so the animation manager need not exist yet at
  // registration. The engine is captured by reference and must outlive the link's use of it.
  link.m_Animations = [&engine] { return engine.FindFirst<ui::UIAnimationManager>(); };
  engine.Facility<HomeLink>().Hand(link);
  using Event = net::TrackingService::TrackingEvent;
  // The captures are evaluated now, so both sets of services are fixed at registration, before any
  // home object is built.
  RegisterSection(
      engine, SECTIONS::HOME,
      [services = HomeScreenServices(root), training = fight::TrainingGroundsServicesOf(engine)](engine::Object& home) {
        BuildHomeLayout(home, services);
        BuildTrainingGroundsView(home, training);
      },
      {.headerBar = SectionHeaderBar::Shown, .screenEvent = Event::SCREEN_HOME, .open = [](MenusShellLinks& shell) {
         shell.SetHomeSection(false);
       }});
  // Only the slots are kept from the picker's services; the rest of that temporary is dropped once
  // the capture is made. Opening the section hands its task to the shell to run.
  RegisterSection(engine, SECTIONS::EVENTS,
                  [slots = PlayModePickerServices(engine, root.GetObject().Get<ui::PopupsManager>()).m_Slots](
                      engine::Object& events) { BuildEventsLayout(events, slots); },
                  {.headerBar = SectionHeaderBar::Shown,
                   .raidEntryAssets = true,
                   .back = {.to = SECTIONS::HOME, .tolkIdReward = true},
                   .open = [](MenusShellLinks& shell) { shell.RunTask(shell.SetEventsSection()); }});
}

}  // namespace menus

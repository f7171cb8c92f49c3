// The fight controller's own set-up with its engine: the engine's seats it
// and its parts answer, filled on creation and emptied on destruction, and
// the services it hands its parts, found once from the same engine. This
// is the controller's one place that reaches into the engine; its parts
// are handed what they use.

#include "content/memory/memory_manager.h"
#include "core/slots/engine_slot.h"
#include "core/slots/manager_slots.h"
#include "core/slots/server_clock.h"
#include "engine/core/engine.h"
#include "fight/controller/controller_services.h"
#include "fight/controller/game_manager.h"
#include "fight/links/fight_playback_links.h"
#include "fight/links/fight_tutorial_links.h"
#include "fight/links/power_offer_links.h"
#include "fight/links/targeting_effects_links.h"
#include "fight/matchmaking/match_manager.h"
#include "fight/screen/fight_options.h"
#include "fight/widgets/combat_log_manager.h"
#include "fight/widgets/persistent_ui_access.h"
#include "net/cloud/database_manager.h"
#include "net/session/session_managers.h"
#include "net/slots/net_slots.h"
#include "shell/input/input_manager.h"
#include "shell/root/persistent_managers.h"
#include "shell/root/popups_control.h"
#include "ui/loading/loading_screen_manager.h"
#include "ui/popups/persistent_ui_manager.h"
#include "ui/popups/popups_manager.h"

namespace fight {

namespace {

// Empties a seat only while it still holds the given object, so a controller that is destroyed
// after another has taken the seat leaves the newcomer in place. Callers have to spell out the
// interface type: deduced from both arguments, it would come out as the interface from the slot
// and as the controller from the pointer, and the call would not compile.
template <class I>
void ClearIfOurs(Slot<I>& slot, const I* self) {
  if (slot.Get() == self) slot.Clear();
}

}  // namespace

// Gathers two kinds of access. The slots and options are addresses taken now, while the managers
// are functions that search again each time they are called, so neither kind fixes which manager
// is present at set-up. The result borrows the engine and must not be used after it is gone.
ControllerServices ControllerServicesOf(engine::Engine& engine) {
  // The functions below copy this pointer, so they stay usable after this call has returned.
  engine::Engine* at = &engine;
  ManagerSlots& slots = SlotsOf(engine);
  ControllerServices services;
  services.m_Options = &engine.Facility<FightOptions>();
  services.m_Playback = &FightPlaybackSlot(engine);
  services.m_Tutorial = &FightTutorialSlot(engine);
  services.m_PowerOffer = &PowerOfferSlot(engine);
  services.m_TargetingEffects = &TargetingEffectsSlot(engine);
  // The address of the seat is passed on, not its present occupant: a seat filled or emptied later
  // is seen through the same pointer.
  services.m_Input = &slots.input;
  services.m_Prompts = &slots.popups;
  services.m_ServerClock = &slots.serverClock;
  services.m_Popups = [at] { return ui::PopupsManager::Find(*at); };
  services.m_PersistentUi = [at] { return FindPersistentUi(*at); };
  services.m_CombatLog = [at] { return at->FindFirst<CombatLogManager>(); };
  services.m_InputManager = [at] { return at->FindFirst<shell::InputManager>(); };
  services.m_LoadingScreen = [at] { return at->FindFirst<ui::LoadingScreenManager>(); };
  services.m_PowerArt = [at] { return at->FindFirst<MemoryManager>(); };
  // The functions that capture nothing look up their object without the engine passed in here.
  services.m_Root = [] { return shell::PersistentManagers::Instance(); };
  services.m_RootMatch = [] { return CurrentMatchManager(); };
  services.m_Database = [] { return net::CurrentDatabaseManager(); };
  services.m_Confirmations = [at] { return shell::CurrentPopups(*at); };
  services.m_Rewards = OnlineRewardsServicesOf(engine);
  return services;
}

// Both branches give milliseconds, but the source is chosen anew on each call. Two readings taken
// before and after a server clock is seated may come from different clocks, so their difference
// need not be elapsed time.
std::int64_t ServerTimeMs(const ControllerServices& services, engine::Engine& engine) {
  if (const ServerClock* clock = ui::kit::Seated(services.m_ServerClock))
    return clock->GetCurrentEpochTimeMilliSeconds();
  return engine.GetClock().UtcNowMs();
}

// Instance() has to name this controller before this runs, or the seats inside the check stay
// unfilled.
void GameManager::FillSlots() {
  engine::Engine& engine = GetEngine();
  net::SessionSlotsOf(engine).fight.Fill(*this);
  engine.Facility<net::NetSlots>().fightClient.Fill(*this);
  ui::GameManagerSlot(engine).Fill(*this);
  // A second controller destroys itself on creation; the cards keep the first.
  if (Instance() == this) {
    fight::FightControllerSlot(engine).Fill(*this);
    fight::HandPlaySlot(engine).Fill(hands_);
    EngineSlot<fight::ChosenCardsLinks>(engine).Fill(timeline_);
    EngineSlot<fight::TargetPreviewLinks>(engine).Fill(targets_);
    EngineSlot<fight::InputPhaseLinks>(engine).Fill(round_);
    EngineSlot<fight::TutorialRulesLinks>(engine).Fill(tutorial_);
    fight::PhaseChoiceSlot(engine).Fill(choices_);
    fight::ScreenControllerSlot(engine).Fill(*this);
  }
  SlotsOf(engine).heroVoiceLines.Fill(*this);
  shell::GameplayLogicSlot(engine).Fill(*this);
  // The last two seats belong to the managers themselves and are filled only if those exist at
  // this moment.
  if (ui::PopupsManager* popups = engine.FindFirst<ui::PopupsManager>()) popups->m_Fight.Fill(*this);
  if (ui::PersistentUIManager* persistent = fight::FindPersistentUi(engine)) persistent->m_Fight.Fill(*this);
}

// Mirrors FillSlots: a seat added there needs its line here, or it would go on pointing at a
// destroyed controller. No Instance() check is needed, since the comparison of addresses already
// skips seats held by another.
void GameManager::ClearSlots() {
  engine::Engine& engine = GetEngine();
  ClearIfOurs<net::FightLink>(net::SessionSlotsOf(engine).fight, this);
  ClearIfOurs<FightClientState>(engine.Facility<net::NetSlots>().fightClient, this);
  ClearIfOurs<ui::GameManagerView>(ui::GameManagerSlot(engine), this);
  ClearIfOurs<fight::FightControllerLinks>(fight::FightControllerSlot(engine), this);
  // Seats filled with a part are compared with that part's address, not with the controller's.
  ClearIfOurs<fight::HandPlayLinks>(fight::HandPlaySlot(engine), &hands_);
  ClearIfOurs<fight::ChosenCardsLinks>(EngineSlot<fight::ChosenCardsLinks>(engine), &timeline_);
  ClearIfOurs<fight::TargetPreviewLinks>(EngineSlot<fight::TargetPreviewLinks>(engine), &targets_);
  ClearIfOurs<fight::InputPhaseLinks>(EngineSlot<fight::InputPhaseLinks>(engine), &round_);
  ClearIfOurs<fight::TutorialRulesLinks>(EngineSlot<fight::TutorialRulesLinks>(engine), &tutorial_);
  ClearIfOurs<fight::PhaseChoiceLinks>(fight::PhaseChoiceSlot(engine), &choices_);
  ClearIfOurs<fight::ScreenControllerLinks>(fight::ScreenControllerSlot(engine), this);
  ClearIfOurs<ActiveHeroVoiceLines>(SlotsOf(engine).heroVoiceLines, this);
  ClearIfOurs<shell::GameplayLogic>(shell::GameplayLogicSlot(engine), this);
  if (ui::PopupsManager* popups = engine.FindFirst<ui::PopupsManager>())
    ClearIfOurs<ui::FightUiSlot>(popups->m_Fight, this);
  if (ui::PersistentUIManager* persistent = fight::FindPersistentUi(engine))
    ClearIfOurs<ui::FightUiSlot>(persistent->m_Fight, this);
}

}  // namespace fight

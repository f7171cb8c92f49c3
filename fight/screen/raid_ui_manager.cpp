// The fight screen's set-up once the fight's assets are loaded, its screen
// dump and what its parts share of the fight; every other operation is a
// part's (raid_ui_manager.h).
#include "fight/screen/raid_ui_manager.h"

#include <initializer_list>
#include <sstream>
#include <string>

#include "content/lookup/game_data_lookup.h"
#include "content/tutorial/tutorial_data.h"
#include "core/utils/pointer_input.h"
#include "engine/core/engine.h"
#include "engine/core/journal.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/ui_screen.h"
#include "fight/links/fight_controller_links.h"
#include "fight/links/fight_playback_links.h"
#include "fight/screen/fight_options.h"
#include "fight/screen/prediction_mode_manager.h"
#include "fight/screen/raid_screen_links.h"
#include "sim/match/sim_board.h"
#include "sim/match/simulator.h"
#include "sim/records/sim_config.h"
#include "ui/kit/controls.h"

namespace fight {

// Each call is registered under a string that repeats the method's name. The compiler does not
// check the string, so renaming a method leaves its old name registered here.
RaidUIManager::RaidUIManager(const RaidUIManagerServices& services) : RaidUIManagerServices(services) {
  RegisterCall("ShowSettings", &RaidUIManager::ShowSettings);
  RegisterCall("ToggleTabSummary", &RaidUIManager::ToggleTabSummary);
  RegisterCall("ToggleCombatLog", &RaidUIManager::ToggleCombatLog);
  RegisterCall("OnSpeedClicked", &RaidUIManager::OnSpeedClicked);
  RegisterCall("OnDebugNoVisualsClicked", &RaidUIManager::OnDebugNoVisualsClicked);
  RegisterCall("OnAutoClicked", &RaidUIManager::OnAutoClicked);
  RegisterCall("OnNextStageClicked", &RaidUIManager::OnNextStageClicked);
  RegisterCall("OnReadyClicked", &RaidUIManager::OnReadyClicked);
}

void RaidUIManager::BindParts() {
  // The defaulted copy constructor copies the parts along with their binding to the screen they
  // came from. Until this loop runs, a copied screen's parts would act on the original, so a new
  // part must be added to this list as well.
  for (ScreenPart* part :
       std::initializer_list<ScreenPart*>{&layers_, &banners_, &hands_, &timeline_, &huds_, &controls_, &pointers_}) {
    part->BindTo(*this);
  }
}

void RaidUIManager::OnUpdate() {
  // m_IgnoreTab starts out true, so the Tab key does nothing until IgnoreTab(false) is called.
  if (!m_IgnoreTab && GameUtils::WasKeyPressedThisFrame(engine::Key::Tab)) ToggleTabSummary();
}

// ---- what the parts share ----

const Raid::Simulator* RaidUIManager::FightSimulator() const {
  const fight::FightControllerLinks* game = ui::kit::Seated(m_Controller);
  return game != nullptr ? game->MatchSimulator() : nullptr;
}

const Raid::SimConfig* RaidUIManager::FightConfig() const {
  // HasConfig is asked before Config is read. The result points at the simulator's own
  // configuration and is not a copy, so fetch it again when needed instead of keeping it beyond
  // the fight.
  const Raid::Simulator* simulator = FightSimulator();
  return simulator != nullptr && simulator->HasConfig() ? &simulator->Config() : nullptr;
}

fight::FightPlaybackLinks* RaidUIManager::FightPlayback() const {
  // The controller is checked first, so a playback that is still seated after its controller has
  // gone counts as no playback.
  return ui::kit::Seated(m_Controller) != nullptr ? ui::kit::Seated(m_Playback) : nullptr;
}

// ---- set-up ----

void RaidUIManager::Setup() {
  ui::kit::SetShown(m_ContainerDebugButtons, false);
  // The handler is taken from the created layout only when none is set yet, so running the set-up
  // again keeps the one already found.
  if (const fight::LayoutInstantiator* ball = m_ManaBallLayout.Get();
      ball != nullptr && m_ManaBallHandler.Get() == nullptr) {
    if (const engine::Object* created = ball->Created())
      m_ManaBallHandler = created->GetInChildren<fight::ManaBallHandler>(true);
  }
  // An existing links component is reused, and one is added only when the build left none. From
  // here on the pointer is never null, which every Fill below relies on.
  fight::RaidScreenLinks* links = GetObject().Get<fight::RaidScreenLinks>();
  if (links == nullptr) links = &GetObject().Add<fight::RaidScreenLinks>(m_Links);
  if (CombatLogManager* log = m_CombatLogManager.Get()) {
    // The slot is filled before the log's own Setup, so that Setup can already reach the screen.
    // The HUD manager below follows the same order.
    log->m_Screen.Fill(*links);
    log->Setup();
  }
  if (fight::GameplayHUDManager* hud = m_GameplayHUDManager.Get()) {
    hud->m_Fight.Fill(*links);
    hud->Setup();
  }
  // The board's first line-up, until the playback's stages rebind them.
  if (const Raid::Simulator* simulator = FightSimulator(); simulator != nullptr && simulator->m_SimBoard != nullptr) {
    // The allies are copied because the enemies are appended to this list, and the simulator's own
    // list must stay as it is. With three allies and three enemies, it holds six characters,
    // allies first.
    Raid::CharacterList lineUp = simulator->m_SimBoard->m_AllyCharacters;
    const Raid::CharacterList& enemies = simulator->m_SimBoard->m_EnemyCharacters;
    lineUp.insert(lineUp.end(), enemies.begin(), enemies.end());
    LinkCharacterHUDs(lineUp);
  }
  if (fight::GameplayEmotesManager* emotes = m_EmotesManager.Get()) emotes->m_Fight.Fill(*links);
  // The ready button and the mana bar were handed the engine's seat.
  if (m_WidgetSeat != nullptr) m_WidgetSeat->Fill(*links);
  // These three widgets own their slots, so each is filled directly, and one that was not placed
  // is skipped.
  if (fight::PriorityTokenHandler* token = PriorityToken()) token->m_Fight.Fill(*links);
  if (fight::ScoreViewerHandler* score = ScoreViewer()) score->m_Fight.Fill(*links);
  if (fight::RaidShopHandler* shop = RaidShop()) shop->m_Fight.Fill(*links);
  if (fight::RoundTracker* tracker = m_RoundTracker.Get()) {
    tracker->m_Fight.Fill(*links);
    if (engine::Label* waiting = tracker->m_WaitingText.Get()) waiting->SetAlpha(0.0f);
  }
  // The raid's tutorial may start the prediction off; the setting decides
  // elsewhere.
  if (PredictionModeManager* prediction = m_PredictionModeManager.Get()) {
    const TutorialData* tutorials = GameUtils::GameData().GetTutorialData();
    const Raid::SimConfig* config = FightConfig();
    const TutorialData::TutorialConfig* tutorial = tutorials != nullptr && config != nullptr
                                                       ? tutorials->GetTutorialConfig(config->m_RaidDefId.value_or(""))
                                                       : nullptr;
    // The argument is true only when the raid has a tutorial that disables prediction. Without
    // tutorial data, a configuration or a matching tutorial it is false.
    prediction->Setup(tutorial != nullptr && tutorial->m_DisablePrediction);
  }
  controls_.RefreshSpeedText();
}

void RaidUIManager::SetupAfterLoadingMemory() {
  if (fight::GameplayHUDManager* hud = m_GameplayHUDManager.Get()) hud->SetupBaseHUDInfo();
  const Raid::SimConfig* config = FightConfig();
  // Without a configuration the type is UNDEFINED. The fight then takes the else branch below,
  // which resets the round tracker and hides the containers for raids against the game.
  const Raid::SimulationType type = config != nullptr ? config->m_SimulationType : Raid::SimulationType::UNDEFINED;
  if (config != nullptr && config->IsPvE() && type != Raid::SimulationType::TRAINING) {
    ui::kit::SetShown(m_ContainerPVE, true);
    if (engine::Object* pve = m_ContainerPVE.Get()) {
      // The container is shown first and then laid out at once, without waiting for a later layout
      // pass.
      if (engine::RectNode* node = pve->Get<engine::RectNode>()) engine::RebuildLayoutNow(*node);
    }
    ui::kit::SetShown(m_Stage_Markers, true);
  } else {
    if (type == Raid::SimulationType::TRAINING) {
      // The configuration cannot be null here: the type is TRAINING only when it was read from
      // one.
      ui::kit::SetShown(m_TabButton, config->m_RaidDefId.value_or(std::string()) != kRaidWithoutTab);
    } else if (fight::RoundTracker* tracker = m_RoundTracker.Get()) {
      // The tracker goes back to round 0 and each marker to its base colour, with its first child
      // hidden. Empty references are skipped, and the child count is checked before the child is
      // taken.
      tracker->m_RoundTracker = 0;
      for (const engine::Ref<engine::Image>& marker : tracker->m_RoundsTypes) {
        engine::Image* image = marker.Get();
        if (image == nullptr) continue;
        image->SetColor(tracker->m_RoundsTypesColor);
        if (image->GetObject().ChildCount() > 0) image->GetObject().Child(0).SetActive(false);
      }
    }
    ui::kit::SetShown(m_ContainerPVE, false);
    ui::kit::SetShown(m_Stage_Markers, false);
  }
  if (fight::GameplayEmotesManager* emotes = m_EmotesManager.Get()) emotes->SetupEmotes();
  timeline_.SetupTimelineRest();
  m_CardPlayedIndex = 0;
  m_MemoryLoaded = true;
  // This needs both the widget and the configuration; if either is missing, the viewer is left as
  // it was.
  if (fight::ScoreViewerHandler* score = ScoreViewer(); score != nullptr && config != nullptr) score->SetUp(*config);
}

// ---- the headless run ----

engine::Task RaidUIManager::DumpScreen(int round) {
  co_await engine::EndOfFrame();
  engine::Journal& journal = GetEngine().GetJournal();
  // The frame number is read after the wait, so it names the frame whose drawing is dumped. The
  // options and the journal get the same number.
  const std::int64_t frame = GetEngine().GetTime().FrameCount();
  if (m_Options != nullptr) m_Options->screenDumpFrame = frame;
  journal.Info(kChannel, "screen", {{"round", std::to_string(round)}, {"frame", std::to_string(frame)}});
  // The slash ends the name, so for a screen named RaidUI a line starting with "RaidUI/" is kept,
  // while one starting with "RaidUI2/" is not.
  const std::string prefix = GetObject().Name() + "/";
  std::istringstream lines(GetEngine().Facility<engine::UiScreen>().Dump());
  for (std::string line; std::getline(lines, line);) {
    // Searching backwards from position 0 can match only at the start of the line, so a line that
    // has the prefix further in is left out.
    if (line.rfind(prefix, 0) == 0) journal.Info(kChannel, line);
  }
}

}  // namespace fight

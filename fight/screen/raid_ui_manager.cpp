// The fight screen's set-up, layers, panels, card-played views, messages and
// forwarding; the input area lives in raid_ui_manager_input.cpp.
#include "fight/screen/raid_ui_manager.h"

#include <algorithm>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <typeinfo>

#include "content/lookup/game_data_lookup.h"
#include "content/tutorial/tutorial_data.h"
#include "core/audio/sound_id.h"
#include "core/slots/engine_slot.h"
#include "core/utils/pointer_input.h"
#include "core/utils/sound.h"
#include "engine/core/engine.h"
#include "engine/core/journal.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/ui_screen.h"
#include "fight/cards/hand_handler.h"
#include "fight/links/fight_controller_links.h"
#include "fight/links/fight_playback_links.h"
#include "fight/links/input_phase_links.h"
#include "fight/screen/fight_options.h"
#include "fight/screen/prediction_mode_manager.h"
#include "fight/screen/raid_screen_links.h"
#include "fight/widgets/persistent_ui_access.h"
#include "sim/json/json_read_mode.h"
#include "sim/match/sim_board.h"
#include "sim/match/simulator.h"
#include "sim/records/gameplay_alteration.h"
#include "sim/records/sim_config.h"
#include "ui/kit/controls.h"
#include "ui/popups/persistent_ui_manager.h"
#include "ui/popups/popups_manager.h"

namespace fight {

namespace {

void SetLayer(const engine::Ref<engine::UiGroup>& layer, bool shown) {
  if (engine::UiGroup* group = layer.Get()) {
    group->SetAlpha(shown ? 1.0f : 0.0f);
    group->SetBlocksHits(shown);
  }
}

const Raid::Simulator* FightSimulator() {
  const fight::FightControllerLinks* game = fight::CurrentFightController();
  return game != nullptr ? game->MatchSimulator() : nullptr;
}

const Raid::SimConfig* FightConfig() {
  const Raid::Simulator* simulator = FightSimulator();
  return simulator != nullptr && simulator->HasConfig() ? &simulator->Config() : nullptr;
}

const Raid::SimulatorStateSnapshot* ShownSnapshot() {
  const fight::FightPlaybackLinks* playback =
      fight::CurrentFightController() != nullptr ? fight::CurrentFightPlayback() : nullptr;
  return playback != nullptr ? playback->CurrentSnapshot() : nullptr;
}

}  // namespace

RaidUIManager::RaidUIManager() {
  RegisterCall("ShowSettings", &RaidUIManager::ShowSettings);
  RegisterCall("ToggleTabSummary", &RaidUIManager::ToggleTabSummary);
  RegisterCall("ToggleCombatLog", &RaidUIManager::ToggleCombatLog);
  RegisterCall("OnSpeedClicked", &RaidUIManager::OnSpeedClicked);
  RegisterCall("OnDebugNoVisualsClicked", &RaidUIManager::OnDebugNoVisualsClicked);
  RegisterCall("OnAutoClicked", &RaidUIManager::OnAutoClicked);
  RegisterCall("OnNextStageClicked", &RaidUIManager::OnNextStageClicked);
  RegisterCall("OnReadyClicked", &RaidUIManager::OnReadyClicked);
}

void RaidUIManager::OnReadyClicked() {
  if (fight::InputPhaseLinks* phase = EngineSlot<fight::InputPhaseLinks>(GetEngine()).Get()) {
    phase->OnReadyButtonClicked();
  }
}

void RaidUIManager::OnUpdate() {
  if (!m_IgnoreTab && GameUtils::WasKeyPressedThisFrame(engine::Key::Tab)) ToggleTabSummary();
}

// ---- set-up and layers ----

void RaidUIManager::Setup() {
  ui::kit::SetShown(m_ContainerDebugButtons, false);
  if (const fight::LayoutInstantiator* ball = m_ManaBallLayout.Get();
      ball != nullptr && m_ManaBallHandler.Get() == nullptr) {
    if (const engine::Object* created = ball->Created())
      m_ManaBallHandler = created->GetInChildren<fight::ManaBallHandler>(true);
  }
  fight::RaidScreenLinks* links = GetObject().Get<fight::RaidScreenLinks>();
  if (links == nullptr) links = &GetObject().Add<fight::RaidScreenLinks>();
  if (CombatLogManager* log = m_CombatLogManager.Get()) {
    log->m_Screen.Fill(*links);
    log->Setup();
  }
  if (fight::GameplayHUDManager* hud = m_GameplayHUDManager.Get()) {
    hud->m_Fight.Fill(*links);
    hud->Setup();
  }
  // The board's first line-up, until the playback's stages rebind them.
  if (const Raid::Simulator* simulator = FightSimulator(); simulator != nullptr && simulator->m_SimBoard != nullptr) {
    Raid::CharacterList lineUp = simulator->m_SimBoard->m_AllyCharacters;
    const Raid::CharacterList& enemies = simulator->m_SimBoard->m_EnemyCharacters;
    lineUp.insert(lineUp.end(), enemies.begin(), enemies.end());
    LinkCharacterHUDs(lineUp);
  }
  if (fight::GameplayEmotesManager* emotes = m_EmotesManager.Get()) emotes->m_Fight.Fill(*links);
  // The ready button and the mana bar were handed the engine's seat.
  fight::RaidWidgetSlot(GetEngine()).Fill(*links);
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
    prediction->Setup(tutorial != nullptr && tutorial->m_DisablePrediction);
  }
  RefreshSpeedText();
}

void RaidUIManager::SetupAfterLoadingMemory() {
  if (fight::GameplayHUDManager* hud = m_GameplayHUDManager.Get()) hud->SetupBaseHUDInfo();
  const Raid::SimConfig* config = FightConfig();
  const Raid::SimulationType type = config != nullptr ? config->m_SimulationType : Raid::SimulationType::UNDEFINED;
  if (config != nullptr && config->IsPvE() && type != Raid::SimulationType::TRAINING) {
    ui::kit::SetShown(m_ContainerPVE, true);
    if (engine::Object* pve = m_ContainerPVE.Get()) {
      if (engine::RectNode* node = pve->Get<engine::RectNode>()) engine::RebuildLayoutNow(*node);
    }
    ui::kit::SetShown(m_Stage_Markers, true);
  } else {
    if (type == Raid::SimulationType::TRAINING) {
      ui::kit::SetShown(m_TabButton, config->m_RaidDefId.value_or(std::string()) != kRaidWithoutTab);
    } else if (fight::RoundTracker* tracker = m_RoundTracker.Get()) {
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
  SetupTimelineRest();
  m_CardPlayedIndex = 0;
  m_MemoryLoaded = true;
  if (fight::ScoreViewerHandler* score = ScoreViewer(); score != nullptr && config != nullptr) score->SetUp(*config);
}

void RaidUIManager::ShowUI(bool show) {
  if (!show) {
    if (fight::ManaBallHandler* ball = m_ManaBallHandler.Get()) ball->ShowManaEffect(0, 0, 0);
  }
  SetLayer(m_UICanvas, show);
  ui::kit::SetShown(m_Container3DUI, show);
  if (engine::UiGroup* hands = m_CanvasGroupHands.Get()) hands->GetObject().SetActive(show);
  if (fight::PriorityTokenHandler* token = PriorityToken()) token->Show(show, false);
}

bool RaidUIManager::IsUIActive() const {
  const engine::UiGroup* layer = m_UICanvas.Get();
  return layer != nullptr && layer->GetAlpha() == 1.0f;
}

void RaidUIManager::HideInGameUI(bool hide) {
  SetLayer(m_CanvasInGame, !hide);
  HideHandUI(hide);
}

void RaidUIManager::HideHandUI(bool hide) {
  // The skill buttons sit under the hands layer, whose hit blocking they
  // share.
  SetLayer(m_CanvasGroupHands, !hide);
}

void RaidUIManager::HideMainGameplayCanvas(bool hide) {
  ui::kit::SetShown(m_CanvasGameplayMain, !hide);
  HideHandUI(hide);
}

void RaidUIManager::ShowBackground(bool show) {
  GetEngine().StopTask(m_BackgroundFade);
  if (!GetObject().ActiveInTree()) return;
  engine::UiGroup* background = m_ImageBackground.Get();
  if (background == nullptr) return;
  if (!show) {
    background->GetObject().SetActive(false);
    background->SetAlpha(0.0f);
    return;
  }
  m_BackgroundFade = engine::StartTask(*this, FadeInBackground());
}

engine::Task RaidUIManager::FadeInBackground() {
  engine::UiGroup* background = m_ImageBackground.Get();
  if (background == nullptr) co_return;
  background->GetObject().SetActive(true);
  const float from = background->GetAlpha();
  float clock = from * kBackgroundFadeSeconds;
  while (clock < kBackgroundFadeSeconds) {
    co_await engine::NextFrame();
    background = m_ImageBackground.Get();
    if (background == nullptr) co_return;
    clock += GetEngine().GetTime().Delta();
    background->SetAlpha(from + std::clamp(clock / kBackgroundFadeSeconds, 0.0f, 1.0f) * (1.0f - from));
  }
  background->SetAlpha(1.0f);
}

void RaidUIManager::HideHandsBehindBackground(bool behind) {
  if (engine::UiGroup* hands = m_CanvasGroupHands.Get()) hands->SetBlocksHits(!behind);
  for (const engine::Ref<fight::HandHandler>* ref : {&m_HandCharacter1, &m_HandCharacter2, &m_HandCharacter3}) {
    if (fight::HandHandler* hand = ref->Get())
      hand->OffsetCanvasSortingOrder(behind ? -kHandsBehindOffset : kHandsBehindOffset);
  }
}

void RaidUIManager::SetButtonsInteractable(bool interactable) {
  ui::kit::SetInteractable(m_SettingButton, interactable);
}

// ---- panels ----

void RaidUIManager::ShowCombatLog(bool show) {
  fight::CombatLogManager* log = m_CombatLogManager.Get();
  if (log == nullptr) return;
  const engine::Object* powers = m_BackgroundPowers.Get();
  if (log->UseDesktopLog() && powers != nullptr && powers->ActiveSelf()) return;
  engine::Object* container = log->m_ContainerCombatLog.Get();
  if (container == nullptr || container->ActiveSelf() == show) return;
  container->SetActive(show);
  const fight::InputPhaseLinks* phase = EngineSlot<fight::InputPhaseLinks>(GetEngine()).Get();
  if (phase == nullptr || !phase->IsPlayerChoosingPower()) HideHandsBehindBackground(show);
  if (!show) ShowCombatLogCard(false);
}

void RaidUIManager::ToggleCombatLog() {
  const fight::CombatLogManager* log = m_CombatLogManager.Get();
  if (log == nullptr) return;
  const engine::Object* container =
      (log->UseDesktopLog() ? log->m_ContainerCombatLogSmall : log->m_ContainerCombatLog).Get();
  ShowCombatLog(container == nullptr || !container->ActiveSelf());
}

void RaidUIManager::ShowCombatLogCard(bool show) {
  if (const fight::CombatLogManager* log = m_CombatLogManager.Get())
    ui::kit::SetShown(log->m_CombatLogCardPlayed, show);
}

void RaidUIManager::AddRoundToLog(int round) {
  if (fight::CombatLogManager* log = m_CombatLogManager.Get()) log->AddRoundToLog(round);
}

engine::Object* RaidUIManager::GetSkillsLogContainer() const {
  const fight::CombatLogManager* log = m_CombatLogManager.Get();
  return log != nullptr ? log->GetSkillsLogContainer() : nullptr;
}

void RaidUIManager::ShowTabSummary(bool show) {
  GameUtils::PlaySound(show ? SoundId::OPEN_TAB_SUMMARY : SoundId::EXIT_POPUP);
  ui::kit::SetShown(m_TabSummaryHandler, show);
}

void RaidUIManager::ShowPanelRaidAllPerks(const Raid::Character& character) {
  if (fight::HeroOverviewAllPerksPanel* panel = AllPerksPanel()) panel->Setup(character);
}

void RaidUIManager::ToggleTabSummary() {
  const fight::TabSummaryHandler* tab = m_TabSummaryHandler.Get();
  ShowTabSummary(tab == nullptr || !tab->GetObject().ActiveSelf());
}

void RaidUIManager::SetupTab() {
  if (m_MemoryLoaded) {
    if (fight::TabSummaryHandler* tab = m_TabSummaryHandler.Get()) tab->Setup();
    return;
  }
  engine::StartTask(*this, SetupTabWhenLoaded());
}

engine::Task RaidUIManager::SetupTabWhenLoaded() {
  co_await engine::Until([this] { return m_MemoryLoaded; });
  if (fight::TabSummaryHandler* tab = m_TabSummaryHandler.Get()) tab->Setup();
}

void RaidUIManager::ShowSettings() {
  if (ui::PopupsManager* popups = GetEngine().FindFirst<ui::PopupsManager>())
    popups->ShowPopup(ui::PopupKind::SETTINGS_BASE, true);
}

bool RaidUIManager::IsSettingsPopupShown() const {
  const ui::PopupsManager* popups = ui::PopupsManager::Find(GetEngine());
  return popups != nullptr && popups->IsPopupShown(ui::PopupKind::SETTINGS_BASE);
}

// ---- card-played views ----

fight::CardPlayedHandler* RaidUIManager::GetCurrentLastCardPlayed() const {
  if (m_LastCardPlayed.empty()) return nullptr;
  return m_LastCardPlayed[static_cast<std::size_t>(m_CardPlayedIndex) % m_LastCardPlayed.size()].Get();
}

void RaidUIManager::SetupLastCardPlayedSkill(const std::shared_ptr<const Raid::Skill>& skill,
                                             const Raid::SimulatorStateSnapshot& snapshot, bool flag, bool playerSide) {
  if (fight::CardPlayedHandler* view = GetCurrentLastCardPlayed()) view->Setup(skill, snapshot, flag, playerSide);
}

void RaidUIManager::SetupLastCardPlayedCustom(fight::CustomLogKind kind, const Raid::SimulatorStateSnapshot& snapshot) {
  if (fight::CardPlayedHandler* view = GetCurrentLastCardPlayed()) view->SetupCustomCard(kind, snapshot, true);
}

void RaidUIManager::IncreaseLastCardPlayed() {
  if (m_LastCardPlayed.empty()) return;
  m_CardPlayedIndex = (m_CardPlayedIndex + 1) % static_cast<int>(m_LastCardPlayed.size());
}

void RaidUIManager::CancelPreviousLastCardPlayed() {
  if (m_LastCardPlayed.empty()) return;
  const int count = static_cast<int>(m_LastCardPlayed.size());
  if (fight::CardPlayedHandler* view =
          m_LastCardPlayed[static_cast<std::size_t>((m_CardPlayedIndex + count - 1) % count)].Get())
    view->Vanish();
}

// ---- messages, titles and banners ----

void RaidUIManager::ShowGenericMessage(bool show, const std::string* text, bool alert) {
  if (text != nullptr) ui::kit::SetText(m_GenericMessageText, *text);
  if (engine::Image* background = m_GenericMessageBackground.Get())
    background->SetColor(alert ? m_GenericMessageAlertColor : m_GenericMessageBaseColor);
  ui::kit::SetShown(m_GenericMessage, show);
}

void RaidUIManager::ShowInvalidActionMessage(bool show, const std::string& text, float seconds) {
  ui::PersistentUIManager* persistent = fight::FindPersistentUi(GetEngine());
  ui::InvalidActionBannerSlot* banner = persistent != nullptr ? persistent->m_InvalidActionMessage.Get() : nullptr;
  if (banner == nullptr) return;
  if (show)
    banner->ShowMessage(text, seconds);
  else
    banner->StopShowing();
}

void RaidUIManager::ShowPressAnyKeyToSkipText(bool show) { ui::kit::SetShown(m_PressAnyKeyToSkipText, show); }

engine::Task RaidUIManager::ShowAlteration() {
  const Raid::Simulator* simulator = FightSimulator();
  const Raid::SimBoard* board = simulator != nullptr ? simulator->m_SimBoard.get() : nullptr;
  if (board == nullptr || board->m_GameplayAlteration == nullptr) co_return;
  const Raid::GameplayAlteration& alteration = *board->m_GameplayAlteration;
  ShowBackground(true);
  ui::kit::SetShown(m_ContainerAlteration, true);
  ShowPressAnyKeyToSkipText(true);
  ui::kit::SetText(m_TextAlteration, "Alteration: " + alteration.m_Name.value_or(std::string()) + "\n<size=75%>" +
                                         alteration.m_Description.value_or(std::string()));
  // Any input pressed ends the banner at once.
  for (float left = kAlterationSeconds; left > 0.0f;) {
    co_await engine::NextFrame();
    if (GameUtils::WasAnyInputPressedThisFrame()) break;
    left -= GetEngine().GetTime().Delta();
  }
  ShowPressAnyKeyToSkipText(false);
  ui::kit::SetShown(m_ContainerAlteration, false);
  ShowBackground(false);
}

engine::Task RaidUIManager::VisualizeTitle(std::string title, float seconds) {
  return ShowTitle(m_RaidTitle, std::move(title), seconds);
}

engine::Task RaidUIManager::VisualizeBossTitle(std::string title, float seconds) {
  return ShowTitle(m_BossTitle, std::move(title), seconds);
}

engine::Task RaidUIManager::ShowTitle(engine::Ref<engine::Label> title, std::string text, float seconds) {
  if (title.Get() == nullptr) co_return;
  ui::kit::SetText(title, text);
  ui::kit::SetShown(title, true);
  co_await engine::Seconds(seconds);
  ui::kit::SetShown(title, false);
}

// ---- the headless run ----

engine::Task RaidUIManager::DumpScreen(int round) {
  co_await engine::EndOfFrame();
  engine::Journal& journal = GetEngine().GetJournal();
  const std::int64_t frame = GetEngine().GetTime().FrameCount();
  GetEngine().Facility<FightOptions>().screenDumpFrame = frame;
  journal.Info(kChannel, "screen", {{"round", std::to_string(round)}, {"frame", std::to_string(frame)}});
  const std::string prefix = GetObject().Name() + "/";
  std::istringstream lines(GetEngine().Facility<engine::UiScreen>().Dump());
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind(prefix, 0) == 0) journal.Info(kChannel, line);
  }
}

// ---- match information and forwarding ----

void RaidUIManager::UpdateSpeedToken(bool isFirst, bool force) {
  if (!force && isFirst == m_PriorityTokenIsFirst) return;
  m_PriorityTokenIsFirst = isFirst;
  GameUtils::PlaySound(SoundId::TURN_ORDER_ICON);
  if (fight::PriorityTokenHandler* token = PriorityToken()) token->Refresh();
}

void RaidUIManager::ShowPredictionButton(bool show) {
  const Raid::SimConfig* config = FightConfig();
  const bool training = config != nullptr && config->IsAnyTraining();
  ui::kit::SetShown(m_PredictionButton, show && !training);
}

void RaidUIManager::UpdateScore(int score) {
  const Raid::SimConfig* config = FightConfig();
  if (config == nullptr || config->m_SimulationType != Raid::SimulationType::RAID_PVE) return;
  if (fight::ScoreViewerHandler* viewer = ScoreViewer()) viewer->UpdateScore(score);
}

void RaidUIManager::UpdateGold(int gold) {
  if (fight::ScoreViewerHandler* viewer = ScoreViewer()) viewer->UpdateGold(gold);
}

void RaidUIManager::DropReachTarget(Raid::RarityType rarity) {
  fight::ScoreViewerHandler* viewer = ScoreViewer();
  if (viewer == nullptr) return;
  viewer->IncreaseChestNumber();
  // The flash runs on the screen, which outlives a viewer hidden meanwhile.
  engine::StartTask(*this, viewer->ShowChestDroppedAnim(rarity));
}

void RaidUIManager::SetupCharacterHUDs(const std::vector<fight::HudCharacterView*>& players,
                                       const std::vector<fight::HudCharacterView*>& enemies) {
  if (fight::GameplayHUDManager* hud = m_GameplayHUDManager.Get()) hud->SetupCharacterHUDs(players, enemies);
  const Raid::SimulatorStateSnapshot* snapshot = ShownSnapshot();
  const Raid::SimConfig* config = FightConfig();
  if (snapshot == nullptr) return;
  if (config != nullptr && config->IsPvP()) {
    if (fight::TabSummaryHandler* tab = m_TabSummaryHandler.Get()) tab->UpdatePlayerLivesAndKillCounters(*snapshot);
  } else {
    UpdatePlayerLivesCounters(*snapshot);
  }
}

void RaidUIManager::UpdatePlayerLivesCounters(const Raid::SimulatorStateSnapshot& snapshot) {
  if (fight::GameplayHUDManager* hud = m_GameplayHUDManager.Get()) hud->UpdatePlayerLivesCounters(snapshot);
  if (fight::TabSummaryHandler* tab = m_TabSummaryHandler.Get()) tab->UpdatePlayerLivesAndKillCounters(snapshot);
}

void RaidUIManager::RecalculateHUDsPositions() {
  if (fight::GameplayHUDManager* hud = m_GameplayHUDManager.Get()) hud->RecalculateHUDsPositions();
}

void RaidUIManager::UpdatePowers(bool localSide) {
  const Raid::Simulator* simulator = FightSimulator();
  fight::GameplayHUDManager* hud = m_GameplayHUDManager.Get();
  if (simulator == nullptr || simulator->m_SimBoard == nullptr || hud == nullptr) return;
  const Raid::SimBoard& board = *simulator->m_SimBoard;
  const bool player1 = localSide == board.m_Player1;
  const std::vector<std::string>& powers = player1 ? board.m_IdsPowersPlayer1 : board.m_IdsPowersPlayer2;
  const std::vector<std::string>& heroes = player1 ? board.m_IdsPowerTargetsPlayer1 : board.m_IdsPowerTargetsPlayer2;
  int& counter = player1 ? hud->m_PlayerPowerCounter : hud->m_EnemyPowerCounter;
  for (; counter < static_cast<int>(powers.size()); ++counter) {
    const std::size_t k = static_cast<std::size_t>(counter);
    const std::string hero = k < heroes.size() ? heroes[k] : std::string();
    if (fight::TabSummaryHandler* tab = m_TabSummaryHandler.Get()) tab->SetPower(powers[k], hero, localSide);
    hud->AddChosenItem(powers[k], hero, localSide);
  }
}

}  // namespace fight

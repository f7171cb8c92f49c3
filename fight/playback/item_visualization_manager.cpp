/*
 * Runs the fight's power choice: it fills and opens the item cards, flips between cards and arena,
 * closes the choice and shows the power the opponent chose. Opening an offer and showing the
 * opponent's power are tasks that wait over several frames, while the flips and the closing act at
 * once on the same widgets. `m_PowerChoiceOpen` ties them together: the opening sets it last, the
 * flip button inverts it, and `ShowPowersUI` does nothing while it is false. Widgets are held by
 * handles that can be empty, so the tasks look up what they touch again after a wait.
 */
#include "fight/playback/item_visualization_manager.h"

#include <string>

#include "content/defs/power_def.h"
#include "content/lookup/game_data_lookup.h"
#include "content/memory/memory_manager.h"
#include "core/audio/sound_id.h"
#include "core/utils/sound.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "fight/cards/chosen_enemy_item_handler.h"
#include "fight/cards/item_card_handler.h"
#include "fight/cards/offered_power.h"
#include "fight/cards/power_card_3d_handler.h"
#include "fight/cards/power_card_handler.h"
#include "fight/cards/power_journal.h"
#include "fight/controller/game_manager.h"
#include "fight/hud/raid_widget_templates.h"
#include "fight/links/fight_controller_links.h"
#include "fight/screen/raid_ui_manager.h"
#include "fight/widgets/combat_log_manager.h"
#include "sim/match/simulator.h"
#include "sim/values/ordered_dictionary.h"
#include "ui/kit/controls.h"
#include "ui/toolkit/animation/ui_animation_handler.h"

namespace fight {

namespace {

// Where the tutorial hand points at a card: half a unit up, one back.
constexpr engine::Vec3 kHandOffset{0.0f, 0.5f, -1.0f};

}  // namespace

// The two strings are separate from the C++ identifiers: renaming a method leaves its registered
// name as it was, and whatever calls by name keeps using the string.
ItemVisualizationManager::ItemVisualizationManager(const ItemVisualizationServices& services)
    : ItemVisualizationServices(services) {
  RegisterCall("OnShowItemsButtonClicked", &ItemVisualizationManager::OnShowItemsButtonClicked);
  RegisterCall("OnPowerEnemyChosenAnimEnd", &ItemVisualizationManager::OnPowerEnemyChosenAnimEnd);
}

ItemVisualizationManager* ItemVisualizationManager::OfFight(const GameManager& game) {
  const fight::RaidUIManager* screen = game.m_RaidUIManager.Get();
  return screen != nullptr ? OnScreen(*screen) : nullptr;
}

ItemVisualizationManager* ItemVisualizationManager::OnScreen(const RaidUIManager& screen) {
  return screen.Widget<ItemVisualizationManager>(RaidWidgetTemplates::kPowerChoice);
}

// Services built with their defaults have no seat, and the manager then runs without being
// published as the power offer.
void ItemVisualizationManager::OnCreate() {
  if (m_Seat != nullptr) m_Seat->Fill(*this);
}

// Empties the seat only while it still holds this manager, so one destroyed after a successor took
// the seat does not throw the successor out.
void ItemVisualizationManager::OnDestroyed() {
  if (m_Seat != nullptr && m_Seat->Get() == this) m_Seat->Clear();
}

fight::RaidUIManager* ItemVisualizationManager::Screen() const {
  const fight::GameManager* game = ui::kit::Seated(m_Game);
  return game != nullptr ? game->m_RaidUIManager.Get() : nullptr;
}

// A slot past the end gives null just as an empty handle does, so callers need a single check.
ItemCardHandler* ItemVisualizationManager::Card(std::size_t slot) const {
  return slot < m_ItemCards.size() ? m_ItemCards[slot].Get() : nullptr;
}

void ItemVisualizationManager::ShowChoosePowerText(bool shown) { ui::kit::SetShown(m_TextChoosePower, shown); }

void ItemVisualizationManager::ShowChoosePowerTargetText(bool shown) {
  ui::kit::SetShown(m_TextChoosePowerTarget, shown);
}

// Works in two halves around one wait: first the cards and the background appear, then the cards
// become touchable and the state flags are set. An empty `powers` skips the first half's card work
// but still waits and still ends with the choice marked open.
engine::Task ItemVisualizationManager::SetupAndShowItemCards(std::vector<Raid::Power> powers,
                                                             bool tutorialSingleOffer) {
  std::string offered;
  for (const Raid::Power& power : powers) {
    // The comma goes in front of a later id, so two powers read "power_0001,power_0002" with none
    // trailing. A power without an id adds empty text instead of stopping the line.
    if (!offered.empty()) offered += ",";
    offered += power.m_PowerDefId.value_or(std::string());
  }
  fight::JournalPowers(GetEngine(), "offer powers=" + offered + " single=" + (tutorialSingleOffer ? "true" : "false"));
  ui::kit::SetShown(m_ShowArenaButton, !tutorialSingleOffer);
  ui::kit::SetShown(m_ShowItemsButton, !tutorialSingleOffer);
  fight::RaidUIManager* screen = Screen();
  if (!powers.empty()) {
    if (screen != nullptr) {
      screen->HideInGameUI(true);
      screen->HideHandUI(false);
      screen->ShowCombatLog(false);
      screen->ShowCombatLogCard(false);
      if (CombatLogManager* log = screen->m_CombatLogManager.Get())
        ui::kit::SetShown(log->m_BackgroundDesktopLog, false);
    }
    // Reading `powers[0]` relies on the check for an empty offer above; the loop below therefore
    // starts at slot 1.
    if (ItemCardHandler* first = Card(0)) first->Setup(powers[0], 0);
    if (screen != nullptr) {
      screen->ShowBackground(true);
      screen->HideHandsBehindBackground(true);
    }
    ui::kit::SetShown(m_ContainerTexts, !tutorialSingleOffer);
    ui::kit::SetShown(m_ContainerPowersUI, true);
    if (ui::UIAnimationHandler* opening = m_AnimatorSequencer.Get()) opening->PlaySequence();
    ui::kit::SetShown(m_TutorialSingleOfferContainer, tutorialSingleOffer);
    // With two powers, slot 1 is set up and slot 2 takes the hiding branch. A power past the third
    // gets no card.
    for (std::size_t slot = 1; slot < 3; ++slot) {
      ItemCardHandler* card = Card(slot);
      if (card == nullptr) continue;
      if (slot < powers.size()) {
        card->Setup(powers[slot], static_cast<uint8_t>(slot));
      } else {
        // A hidden card is still locked with the others: it answers to its
        // own slot.
        card->m_PowerSlotId = static_cast<uint8_t>(slot);
        card->GetObject().SetActive(false);
      }
    }
  }
  const fight::GameManager* game = ui::kit::Seated(m_Game);
  // Autoplay skips the two seconds. With no controller seated the wait still happens, because only
  // a known autoplay fight may skip it.
  if (game == nullptr || !game->m_Autoplay) co_await engine::Seconds(kOpenSeconds);
  if (tutorialSingleOffer) {
    ItemCardHandler* first = Card(0);
    // The screen is asked for again because it may have gone during the wait.
    if (fight::RaidUIManager* shown = Screen(); shown != nullptr && first != nullptr) {
      shown->ShowHandClickingTarget(true, first->GetObject().GetTransform().Position() + kHandOffset);
    }
  }
  if (fight::RaidUIManager* shown = Screen()) {
    shown->SetPowerCardsInteractability(true);
  } else {
    SetPowerCardsInteractability(true);
  }
  // Set last, so a call to `ShowPowersUI` made while the offer is still opening returns without
  // touching the cards.
  m_PowerChoiceOpen = true;
  m_ShowingItems = true;
}

// Also puts the prompts back to their starting state, "choose a power" on and "choose its target"
// off, so the next offer does not open with the prompt of the last one.
void ItemVisualizationManager::HidePowerCards() {
  if (fight::RaidUIManager* screen = Screen()) {
    screen->HideInGameUI(false);
    screen->ShowBackground(false);
    screen->HideHandsBehindBackground(false);
  }
  if (m_ContainerPowersUI.Get() != nullptr) {
    ui::kit::SetShown(m_ContainerPowersUI, false);
    ui::kit::SetShown(m_TextChoosePower, true);
  }
  ui::kit::SetShown(m_TextChoosePowerTarget, false);
  for (const engine::Ref<ItemCardHandler>& card : m_ItemCards) ui::kit::SetShown(card, false);
  ui::kit::SetShown(m_ShowItemsButton, false);
  m_PowerChoiceOpen = false;
  m_ShowingItems = false;
}

// After a flip to the arena the flag is false, so a request to show is ignored until the player
// flips back. The cards get `Show` rather than being deactivated.
void ItemVisualizationManager::ShowPowersUI(bool show) {
  if (!m_PowerChoiceOpen) return;
  ui::kit::SetShown(m_ContainerPowersUI, show);
  ui::kit::SetShown(m_ContainerTexts, show);
  for (const engine::Ref<ItemCardHandler>& card : m_ItemCards) {
    if (ItemCardHandler* shown = card.Get()) shown->Show(show);
  }
}

// The new state is the opposite of the current one: from open (true) `value` is false, which hides
// the cards and brings the in-game UI back, and a second click reverses both. `m_ShowingItems` is
// left alone, so it stays true while the arena is in front.
void ItemVisualizationManager::OnShowItemsButtonClicked() {
  const bool value = !m_PowerChoiceOpen;
  if (fight::RaidUIManager* screen = Screen()) {
    screen->HideInGameUI(value);
    screen->ShowBackground(value);
    screen->HideHandsBehindBackground(value);
  }
  ui::kit::SetShown(m_ContainerPowersUI, value);
  m_PowerChoiceOpen = value;
}

void ItemVisualizationManager::SetItemsVisibility(bool visible, bool /*flag*/) {
  engine::Object* container = m_ContainerPowersUI.Get();
  if (container != nullptr && container->ActiveSelf() && !m_ItemCards.empty()) container->SetActive(visible);
}

void ItemVisualizationManager::SetPowerCardsInteractability(bool interactable) {
  for (const engine::Ref<PowerCard3DHandler>& card : m_PowerCards3D) {
    if (PowerCard3DHandler* shown = card.Get()) shown->m_Interactable = interactable;
  }
}

// Passing null for `except` ends the hover on every hovered card. Cards that are not hovered are
// skipped, so they get no needless state change.
void ItemVisualizationManager::Stop3DPowersHovering(const PowerCard3DHandler* except) {
  for (const engine::Ref<PowerCard3DHandler>& card : m_PowerCards3D) {
    PowerCard3DHandler* shown = card.Get();
    if (shown != nullptr && shown != except && shown->m_IsHovered) shown->SetHoverState(false);
  }
}

void ItemVisualizationManager::Stop3DPowersSelecting() {
  for (const engine::Ref<PowerCard3DHandler>& card : m_PowerCards3D) {
    PowerCard3DHandler* shown = card.Get();
    if (shown != nullptr && shown->m_IsSelected) shown->Selected(false);
  }
}

// Raises the flag, then waits until `OnPowerEnemyChosenAnimEnd` lowers it. The flag has to be up
// before the sequence starts, or an end reported early would be overwritten and the wait would not
// finish.
engine::Task ItemVisualizationManager::ShowEnemyChosenItem(std::string powerDefId) {
  m_EnemyChosenAnimPlaying = true;
  const PowerDef* power = GameUtils::GameData().FindPowerById(powerDefId);
  if (power == nullptr) {
    GetEngine().GetJournal().Error(fight::kPowersChannel,
                                   "no power definition '" + powerDefId + "' for the opponent's choice");
  }
  ChosenEnemyItemHandler* panel = m_PowerEnemyChosen.Get();
  if (power == nullptr || panel == nullptr) {
    // Nothing will play on this path, so the flag is lowered here; otherwise it would stay up with
    // no sequence to end it.
    m_EnemyChosenAnimPlaying = false;
    co_return;
  }
  if (PowerCardHandler* card = panel->m_PowerCardHandler.Get())
    card->Setup(*power, false, fight::PowerLevelOfMatch(ui::kit::Seated(m_Game)));
  panel->GetObject().SetActive(true);
  GameUtils::PlaySound(SoundId::ENEMY_ITEM_SHOWN);
  if (ui::UIAnimationHandler* animation = panel->m_Animation.Get()) animation->PlaySequence();
  co_await engine::Until([this] { return !m_EnemyChosenAnimPlaying; });
  // The panel is fetched again from its handle because it may have been destroyed during the wait.
  if (ChosenEnemyItemHandler* live = m_PowerEnemyChosen.Get()) live->GetObject().SetActive(false);
}

// The card travels as a handle and may die while loading; the definition travels as a plain
// pointer and must outlive the task.
void ItemVisualizationManager::DelayItemCardSetup(PowerCard3DHandler& card, const PowerDef& power) {
  engine::StartTask(*this, LoadThenSetImage(&card, &power));
}

// Without a memory manager the load is skipped, and the picture is set if the definition already
// has one.
engine::Task ItemVisualizationManager::LoadThenSetImage(engine::Ref<PowerCard3DHandler> card, const PowerDef* power) {
  if (MemoryManager* memory = ui::kit::Seated(m_Memory)) {
    std::vector<std::string> ids;
    ids.push_back(power->m_Id);
    co_await memory->LoadStarterRoundPowers(std::move(ids));
  }
  PowerCard3DHandler* live = card.Get();
  if (live == nullptr) co_return;
  if (power->m_Image == nullptr) {
    // Asking again would load and fail again every frame: one line, and
    // the card keeps the picture it has.
    GetEngine().GetJournal().Error(fight::kPowersChannel, "the picture of " + power->m_Id + " did not load");
    co_return;
  }
  live->SetImage(power, nullptr);
}

}  // namespace fight

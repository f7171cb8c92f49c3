/*
 * Takes one offered power from setup, through selection, to the choice that is sent. Setup finds
 * the definition and SetupCard clears the card's state; a click runs SetSelected on the offered
 * cards, MakeChoice stores the hero and starts the result sequences, and SendChoice passes on
 * power and hero together. m_AnimPlayed is the lock between these steps: PlayAnim sets it, clicks
 * do nothing to the selection while it is set, and SendChoice clears it on the offered cards.
 * Cards reach one another through the seated PowerOfferLinks; without one, a card selects, plays
 * and unlocks by itself.
 */
#include "fight/cards/item_card_handler.h"

#include <algorithm>
#include <string>
#include <utility>

#include "content/defs/power_def.h"
#include "content/defs/raid_def.h"
#include "content/lookup/game_data_lookup.h"
#include "content/tutorial/tutorial_data.h"
#include "core/audio/sound_id.h"
#include "core/utils/manager_access.h"
#include "core/utils/scene_checks.h"
#include "core/utils/sound.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_group.h"
#include "fight/cards/char_power_selector.h"
#include "fight/cards/offered_power.h"
#include "fight/cards/power_card_handler.h"
#include "fight/cards/power_journal.h"
#include "fight/links/card_screen_links.h"
#include "fight/links/fight_controller_links.h"
#include "fight/links/phase_choice_links.h"
#include "fight/links/power_offer_links.h"
#include "sim/combat/character.h"
#include "sim/match/sim_board.h"
#include "sim/match/simulator.h"
#include "sim/values/ordered_dictionary.h"
#include "ui/kit/controls.h"
#include "ui/toolkit/animation/ui_animation_handler.h"

namespace fight {

namespace {

// Where the tutorial hand points at a target: half a unit up, one back.
constexpr engine::Vec3 kHandOffset{0.0f, 0.5f, -1.0f};

const char* AnimName(ItemCardHandler::ItemAnimType anim) {
  return anim == ItemCardHandler::ItemAnimType::SELECTED ? "SELECTED" : "DISCARDED";
}

}  // namespace

// Registers two methods under string names, so a rename of either method has to keep its string in
// step with whoever calls by name.
ItemCardHandler::ItemCardHandler(const OfferedPowerServices& services) : OfferedPowerServices(services) {
  RegisterCall("SendChoice", &ItemCardHandler::SendChoice);
  RegisterCall("ShowHandTutorial", &ItemCardHandler::ShowHandTutorial);
}

void ItemCardHandler::Journal(const char* what) {
  fight::JournalPowers(GetEngine(), "card " + std::to_string(m_PowerSlotId) + " " + what);
}

// The slot id has to equal the card's index in OfferedCards, because OnPointerClick compares the
// two to decide which card becomes selected.
void ItemCardHandler::Setup(const Raid::Power& power, uint8_t slotId) {
  m_Power = power;
  m_PowerSlotId = slotId;
  m_PowerDef = fight::FindOfferedPowerDef(GetEngine(), power.m_PowerDefId.value_or(std::string()),
                                          "card " + std::to_string(slotId));
  // Returning here leaves the hover, selection and lock flags as they were. The inactive card is
  // then passed over by the ActiveSelf check in OnPointerClick.
  if (m_PowerDef == nullptr) {
    // The offer goes on with the other cards; this one cannot show.
    GetObject().SetActive(false);
    return;
  }
  m_IsHovered = false;
  m_AnyCardIsSelected = false;
  m_Interactable = false;
  SetupCard(*m_PowerDef, true, fight::PowerLevelOfMatch(ui::kit::Seated(m_Controller)));
}

// Fills in only the groups that are still unset, so Show and MakeHeroChoicesInteractable also work
// on a card that SetupCard has not yet prepared. A card without a choices object keeps a null
// group, which the callers check for.
void ItemCardHandler::FindGroups() {
  if (m_CardGroup.Get() == nullptr) m_CardGroup = GetObject().Get<engine::UiGroup>();
  engine::Object* choices = m_PowerChoices.Get();
  if (m_ChoicesGroup.Get() == nullptr && choices != nullptr) m_ChoicesGroup = choices->Get<engine::UiGroup>();
}

// Brings a card back to its unselected, unlocked state, so the same object can carry one offer
// after another. It keeps the address of the definition and not a copy, so the definition must
// outlive the card's use of it.
void ItemCardHandler::SetupCard(const PowerDef& def, bool bindHeroes, int32_t level) {
  m_PowerDef = &def;
  m_AnyCardIsSelected = false;
  m_AnimPlayed = false;
  m_Selected = false;
  if (engine::Object* root = m_Root.Get()) root->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
  m_CardGroup = GetObject().Get<engine::UiGroup>();
  engine::Object* choices = m_PowerChoices.Get();
  m_ChoicesGroup = choices != nullptr ? choices->Get<engine::UiGroup>() : nullptr;
  m_PowerCard = GetObject().GetInChildren<PowerCardHandler>(true);
  if (PowerCardHandler* card = m_PowerCard.Get()) {
    card->Setup(def, true, level);
    // Keywords start hidden; SetSelected shows them only on a selected card that has some.
    ui::kit::SetShown(card->m_ContainerKeywords, false);
  }
  if (engine::UiGroup* group = m_CardGroup.Get()) group->SetBlocksHits(true);
  ui::kit::SetShown(m_PowerChoices, false);
  ui::kit::SetShown(m_SelectedHighlight, false);
  // Only the alpha is cleared, so the highlight keeps its tint for whatever fades it in later.
  if (engine::Image* chosen = m_ChosenHighlight.Get()) {
    engine::Color color = chosen->GetColor();
    color.a = 0.0f;
    chosen->SetColor(color);
  }
  if (bindHeroes) {
    // The result is taken as the index of the first portrait left without a hero. With four
    // portraits and a result of 2, the loop below hides portraits 2 and 3.
    std::size_t button = BindStageHeroes(ui::kit::Seated(m_Controller), m_ChoiceButtons,
                                         [this](CharPowerSelector& portrait, Raid::CharacterPtr hero, bool greyed) {
                                           portrait.Setup(*this, std::move(hero), greyed);
                                           portrait.GetObject().SetActive(true);
                                         });
    // A portrait without a hero would offer a choice of nobody.
    for (; button < m_ChoiceButtons.size(); ++button) ui::kit::SetShown(m_ChoiceButtons[button], false);
  }
  GetObject().SetActive(true);
}

// Alpha and hit blocking change together, so an invisible card does not catch the pointer. The
// objects themselves stay active.
void ItemCardHandler::Show(bool show) {
  FindGroups();
  for (engine::UiGroup* group : {m_CardGroup.Get(), m_ChoicesGroup.Get()}) {
    if (group == nullptr) continue;
    group->SetAlpha(show ? 1.0f : 0.0f);
    group->SetBlocksHits(show);
  }
}

// Plays at most one result sequence per lock: a second call returns at once until SendChoice or
// SetupCard clears the flag.
void ItemCardHandler::PlayAnim(ItemAnimType anim) {
  if (m_AnimPlayed) return;
  const auto found = m_Anims.find(anim);
  if (ui::UIAnimationHandler* sequence = found != m_Anims.end() ? found->second.Get() : nullptr) {
    sequence->PlaySequence();
  } else {
    GetEngine().GetJournal().Warning(
        fight::kPowersChannel, "card " + std::to_string(m_PowerSlotId) + " has no " + AnimName(anim) + " sequence");
  }
  // The lock is set even when the sequence is missing; otherwise such a card would still take
  // clicks while the choice is on its way.
  m_AnimPlayed = true;
  Journal("lock");
}

void ItemCardHandler::MakeHeroChoicesInteractable(bool interactable) {
  FindGroups();
  if (engine::UiGroup* group = m_ChoicesGroup.Get()) group->SetBlocksHits(interactable);
}

// The hero is stored first because SendChoice reads it only after the sequence has ended. The
// portraits are hidden at once, so no second hero can be picked from them meanwhile.
void ItemCardHandler::MakeChoice(Raid::CharacterPtr hero) {
  m_ChosenHero = std::move(hero);
  ui::kit::SetShown(m_PowerChoices, false);
  fight::PowerOfferLinks* items = ui::kit::Seated(m_PowerOffer);
  if (items == nullptr) {
    PlayAnim(ItemAnimType::SELECTED);
  } else {
    for (const engine::Ref<ItemCardHandler>& card : items->OfferedCards()) {
      if (ItemCardHandler* other = card.Get()) {
        other->PlayAnim(other == this ? ItemAnimType::SELECTED : ItemAnimType::DISCARDED);
      }
    }
  }
  // This must follow PlayAnim: the task waits for a sequence that is no longer playing, and one
  // not yet started would look finished, so the choice would go out before the animation.
  engine::StartTask(*this, SendWhenChosenSequenceEnds());
}

// The handle is copied into a local because the wait condition captures it by reference and is
// tested again over later frames. With no SELECTED sequence the condition holds from the start and
// the choice is sent without a wait.
engine::Task ItemCardHandler::SendWhenChosenSequenceEnds() {
  const auto found = m_Anims.find(ItemAnimType::SELECTED);
  const engine::Ref<ui::UIAnimationHandler> chosen = found != m_Anims.end() ? found->second : nullptr;
  co_await engine::Until([&chosen] { return chosen.Get() == nullptr || !chosen.Get()->IsPlayingSequence(); });
  SendChoice();
}

// Sends first and unlocks afterwards, so the cards take clicks again only once the power and hero
// have been handed over. The unlock covers the whole offer, since MakeChoice locked the other
// cards too.
void ItemCardHandler::SendChoice() {
  if (fight::PhaseChoiceLinks* choice = ui::kit::Seated(m_PhaseChoice)) choice->SendPowerChoice(m_Power, m_ChosenHero);
  fight::JournalPowers(
      GetEngine(), "choice sent power=" + (m_Power ? m_Power->m_PowerDefId.value_or(std::string()) : std::string()) +
                       " target=" + (m_ChosenHero != nullptr ? m_ChosenHero->m_Id : std::string()));
  fight::PowerOfferLinks* items = ui::kit::Seated(m_PowerOffer);
  if (items == nullptr) {
    m_AnimPlayed = false;
    Journal("unlock");
    return;
  }
  for (const engine::Ref<ItemCardHandler>& card : items->OfferedCards()) {
    if (ItemCardHandler* other = card.Get()) {
      other->m_AnimPlayed = false;
      other->Journal("unlock");
    }
  }
}

void ItemCardHandler::OnPointerEnter(engine::PointerEvent& /*event*/) {
  // The hover test keeps a repeated enter event from starting a second grow task over the first;
  // the selected test keeps a selected card at its resting size.
  if (m_IsHovered || m_Selected) return;
  GameUtils::PlaySound(SoundId::HOVER_ITEM);
  m_IsHovered = true;
  Journal("hover");
  m_HoverRoutine = engine::StartTask(*this, HoverGrow());
}

// Scales linearly from 1 to kGrownScale over kGrowSeconds. After 0.05 of the 0.1 seconds the
// factor is 0.5 and the scale is 1.05.
engine::Task ItemCardHandler::HoverGrow() {
  float timer = 0.0f;
  const engine::Vec3 baseScale{1.0f, 1.0f, 1.0f};
  const engine::Vec3 grownScale{kGrownScale, kGrownScale, kGrownScale};
  const float duration = kGrowSeconds;
  if (!m_IsHovered || !GetObject().ActiveInTree()) co_return;
  // Waiting one frame before the first step keeps the time of the frame before the hover out of
  // the timer.
  co_await engine::NextFrame();
  while (true) {
    timer += GetEngine().GetTime().Delta();
    // A long frame can push the timer past the duration; the clamp then lands the card on exactly
    // 1.1 and not beyond it.
    const float t = std::clamp(timer / duration, 0.0f, 1.0f);
    if (engine::Object* grown = m_CardTransform.Get()) {
      grown->GetTransform().SetLocalScale(baseScale + (grownScale - baseScale) * t);
    }
    // Tested after the scale is written, so the last step still reaches full size.
    if (timer >= duration || !m_IsHovered || !GetObject().ActiveInTree()) co_return;
    co_await engine::NextFrame();
  }
}

void ItemCardHandler::OnPointerExit(engine::PointerEvent& /*event*/) {
  if (m_IsHovered) StopHover();
}

// The task is stopped before the scale is reset, since a grow step still running would enlarge the
// card again on the next frame. The handle is cleared so that a later call does not stop a task
// that has already gone.
void ItemCardHandler::StopHover() {
  m_IsHovered = false;
  if (m_HoverRoutine.IsSet()) engine::StopTask(*this, m_HoverRoutine);
  m_HoverRoutine = {};
  // The depth factor is 0 as the card's scene had it; a flat card has no
  // depth to scale.
  if (engine::Object* grown = m_CardTransform.Get()) grown->GetTransform().SetLocalScale({1.0f, 1.0f, 0.0f});
}

// Clicking a selected card clears the selection; clicking another one moves it. With slot 1
// clicked, cards 0 and 2 get SetSelected(false) and card 1 gets true, so at most one of them stays
// selected.
void ItemCardHandler::OnPointerClick(engine::PointerEvent& event) {
  if (GameUtils::CanProcessInput() && !m_AnimPlayed && event.button == engine::PointerButton::Left) {
    // The selected card's power is the chosen one, for the row of heroes
    // that may take it instead of the card's own portraits.
    fight::PhaseChoiceLinks* choice = ui::kit::Seated(m_PhaseChoice);
    if (m_Selected) {
      SetSelected(false);
      if (choice != nullptr) choice->SelectPower(std::nullopt);
    } else {
      GameUtils::PlaySound(SoundId::CLICK_ITEM);
      if (fight::PowerOfferLinks* items = ui::kit::Seated(m_PowerOffer)) {
        // Every shown card of the offer; fewer than three are walked as far
        // as they go.
        for (std::size_t i = 0; i < items->OfferedCards().size() && i < 3; ++i) {
          ItemCardHandler* card = items->OfferedCards()[i].Get();
          if (card == nullptr || !card->GetObject().ActiveSelf()) continue;
          card->SetSelected(i == m_PowerSlotId);
        }
      } else {
        SetSelected(true);
      }
      if (choice != nullptr) choice->SelectPower(m_Power);
    }
  }
  // Runs after the selection has changed, because the hand's target depends on m_Selected. It also
  // runs for clicks that changed nothing.
  ShowHandTutorial();
}

// On deselecting, the portraits stop catching the pointer before they are hidden. On selecting,
// they are shown now but made clickable later, by OpenChoicesWhenShown.
void ItemCardHandler::SetSelected(bool selected) {
  if (!selected) MakeHeroChoicesInteractable(false);
  ui::kit::SetShown(m_PowerChoices, selected);
  if (PowerCardHandler* card = m_PowerCard.Get()) {
    ui::kit::SetShown(card->m_ContainerKeywords, selected && card->HasKeywords());
  }
  ui::kit::SetShown(m_SelectedHighlight, selected);
  // Journals real changes only, as one click also calls this on cards that were not selected to
  // begin with.
  if (selected != m_Selected) Journal(selected ? "select" : "deselect");
  // Must be set before the task below starts, because the task reads it to decide whether to open
  // the portraits.
  m_Selected = selected;
  StopHover();
  if (selected) engine::StartTask(*this, OpenChoicesWhenShown());
}

engine::Task ItemCardHandler::OpenChoicesWhenShown() {
  const engine::Ref<ui::UIAnimationHandler> opening = m_ChoicesOpening;
  co_await engine::Until([&opening] { return opening.Get() == nullptr || !opening.Get()->IsPlayingSequence(); });
  // Checked again after the wait: the card may have been deselected or locked while the sequence
  // was playing.
  if (m_Selected && !m_AnimPlayed) MakeHeroChoicesInteractable(true);
}

// Shows the hand only in a training match, in round 2, when the raid's tutorial config asks for
// the small first offer. Each missing link or record on the way ends the method without touching
// the hand.
void ItemCardHandler::ShowHandTutorial() {
  if (!GameUtils::IsGameplaySceneLoaded()) return;
  const fight::FightControllerLinks* game = ui::kit::Seated(m_Controller);
  const Raid::Simulator* simulator = game != nullptr ? game->MatchSimulator() : nullptr;
  if (simulator == nullptr || !simulator->HasConfig() || !simulator->Config().IsAnyTraining()) return;
  if (simulator->m_SimBoard == nullptr || simulator->m_SimBoard->m_CurrentRound != 2) return;
  const TutorialData* data = GameUtils::GameData().GetTutorialData();
  // A non-null simulator can only have come from a non-null game, so game needs no further check
  // here.
  const RaidDef* raidDef = game->FightRaid();
  const std::string raid = raidDef != nullptr ? raidDef->m_Id : std::string();
  const TutorialData::TutorialConfig* config = data != nullptr ? data->GetTutorialConfig(raid) : nullptr;
  if (config == nullptr || !config->m_SmallFirstOffer) return;
  fight::PowerOfferLinks* items = ui::kit::Seated(m_PowerOffer);
  ItemCardHandler* first = items != nullptr ? items->Card(0) : nullptr;
  fight::CardScreenLinks* screen = ui::kit::Seated(m_CardScreen);
  if (first == nullptr || screen == nullptr) return;
  engine::Vec3 target = first->GetObject().GetTransform().Position();
  const CharPowerSelector* portrait = first->m_ChoiceButtons.size() > 1 ? first->m_ChoiceButtons[1].Get() : nullptr;
  // With the card selected, the next click belongs on a hero, so the target moves from the first
  // card to its second portrait. Without that portrait the hand stays on the card.
  if (m_Selected && portrait != nullptr) target = portrait->GetObject().GetTransform().Position();
  // A target at (2, 1, 0) puts the hand at (2, 1.5, -1).
  screen->ShowHandClickingTarget(true, target + kHandOffset);
}

}  // namespace fight

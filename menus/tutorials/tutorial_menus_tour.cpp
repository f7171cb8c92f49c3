// The one-time tour of the hero details popup: the hero list, the deck,
// the skill book with a drag onto a slot, the perks with a drag onto a
// slot, and the hero's level-up.
#include <string>
#include <vector>

#include "core/utils/manager_access.h"
#include "core/utils/pointer_input.h"
#include "engine/core/engine.h"
#include "fight/tutorials/tutorial_hand_handler.h"
#include "menus/tutorials/tutorial_menus_manager.h"
#include "menus/tutorials/waiting_point_wait.h"

namespace {

using View = tutorials::CharacterDetailsTutorialView;
using Panel = View::MessagePanel;
using Part = View::Part;

// The Seconds values say how long the tour itself pauses at a step; the Movement values are handed
// to the hand's targeting task. The two are separate, so a change to one does not adjust the
// other.
constexpr float kHeroDragSeconds = 3.0f;
constexpr float kHeroDragMovement = 1.0f;
constexpr float kBeforeBookDragSeconds = 0.1f;
constexpr float kBookDragSeconds = 3.0f;
constexpr float kBookDragMovement = 1.5f;
constexpr float kPerkDragSeconds = 2.5f;
constexpr float kPerkDragMovement = 1.0f;
constexpr float kBeforeEndSeconds = 0.3f;
constexpr int kMaxHeroLevel = 10;

// Both tell about the current frame only, so a loop has to ask every frame. While input cannot be
// processed they are false, and a press or release in such a frame is lost to the tour.
bool Pressed() { return GameUtils::CanProcessInput() && GameUtils::WasPointerPressedThisFrame(0); }
bool Released() { return GameUtils::CanProcessInput() && GameUtils::WasPointerReleasedThisFrame(0); }

// The drag's end on the skill book: the equipped slot that does not already
// hold the dragged skill.
engine::Vec3 SkillSlotDragTarget(const View& view) {
  // Only slot 0 is compared with the first entry. If both are "skill_0005", the drag ends on slot
  // 1; if the entry is "skill_0001" and slot 0 holds another skill, it ends on slot 0. An empty
  // book also gives slot 0, but the tour does not ask then.
  const std::vector<std::string> entries = view.SkillbookEntries();
  const bool sameAsFirst = !entries.empty() && entries.front() == view.SelectorSlotSkill(0);
  return view.SelectorSlotPosition(sameAsFirst ? 1 : 0);
}

}  // namespace

// Sets the counter to 1 before TourStage, whose deck step waits while it is 1. The clean-up after
// it runs on the early return too, so the tutorial is ended even when the popup was missing.
engine::Task TutorialMenusManager::CharacterDetailsScreenTutorial() {
  m_TutorialStage = 1;
  co_await TourStage();
  if (View* view = m_CharacterDetails.Get()) view->SetHeroTutorialInProgress(false);
  EndTutorial(true);
}

// The popup can go away during any co_await, so the view is fetched again after each one instead
// of being kept. The deck and perk button steps wait on m_TutorialStage (1, then 2), which is
// moved from outside; the closing and level-up steps wait on the state of the popup's panels.
engine::Task TutorialMenusManager::TourStage() {
  View* view = m_CharacterDetails.Get();
  if (view == nullptr) {
    // Launched where the hero details are not open (the menus' own launch):
    // the tour waits for the popup's launch instead of being spent.
    GetEngine().GetJournal().Warning("tutorial", "hero details tour without the hero details popup");
    // The launch has already set this preference to 1, so it must go back to 0 here or the next
    // launch would pass the tour over.
    GetEngine().GetPrefs().SetInt(kHeroesTutorialMadePref, 0);
    co_return;
  }
  view->SetHeroTutorialInProgress(true);
  co_await DialogueSequence(m_DialogueHeroTutorial, 0, false, true);

  ShowDialogueStep(nullptr, BackgroundType::MENUS, false);
  ShowDialogueBackgrounds(false);
  // Unlike the view, the hand is fetched once and used up to the end of the perk drag, so it has
  // to live that long. A null hand is allowed: the messages and pauses then run without the
  // demonstration.
  fight::TutorialHandHandler* hand = m_TutorialHandHandler.Get();
  engine::TaskHandle handTask;
  // Shared by the three demonstrations. It holds handTask by reference, so it stops whichever task
  // was stored last, and it may be called when none was started.
  const auto stopHand = [this, &handTask, hand] {
    if (handTask.IsSet()) engine::StopTask(*this, handTask);
    if (hand != nullptr) hand->EnableContainer(false);
  };
  if (View* v = m_CharacterDetails.Get()) {
    if (hand != nullptr) {
      hand->SetTutorialHandOrigin(v->HeroDragOrigin());
      hand->EnableContainer(true);
    }
    v->ShowMessage(Panel::CENTER, "TUTORIALS/TID_COLLEC_TOUR_002");
    if (hand != nullptr)
      handTask = engine::StartTask(*hand, hand->TutorialHandTargeting(v->HeroDragEnd(), "", false, kHeroDragMovement));
    v->Highlight(Part::HEROES_SCROLL, true);
  }
  // No input is read during this pause, so taps cannot cut the demonstration short.
  co_await engine::Seconds(kHeroDragSeconds);

  stopHand();
  if (View* v = m_CharacterDetails.Get()) {
    v->ShowClickToContinue(true);
    v->ShowMessage(Panel::CENTER, "TUTORIALS/TID_COLLEC_TOUR_003");
  }
  // Lets a frame pass first, so that a release in the current frame does not count. Only a release
  // is needed: a finger already down when the message appears continues the tour when it lifts.
  co_await engine::NextFrame();
  while (!Released()) co_await engine::NextFrame();

  if (View* v = m_CharacterDetails.Get()) {
    v->Highlight(Part::HEROES_SCROLL, false);
    v->Highlight(Part::DECK, true);
    v->ShowClickToContinue(false);
    v->ShowMessage(Panel::CENTER, "TUTORIALS/TID_COLLEC_TOUR_004");
  }
  co_await WaitAtWaitingPoint([this] { return m_TutorialStage == 1; }, WaitingPointKey::EDIT_DECK,
                              [this]() -> const engine::RectNode* {
                                const View* v = m_CharacterDetails.Get();
                                return v != nullptr ? v->EditDeckButton() : nullptr;
                              },
                              tutorials::kShowArrowAlways);

  // Chosen once and used for two steps, closing the skill book and closing the perk panel, since
  // both point at the same close button.
  const WaitingPointKey closeKey =
      GameUtils::IsMobile() ? WaitingPointKey::CLOSE_SKILLBOOK : WaitingPointKey::CLOSE_SKILLBOOK_DESKTOP;
  if (View* v = m_CharacterDetails.Get()) {
    v->ShowMessage(Panel::CENTER, "");
    v->Highlight(Part::DECK, false);
    v->ShowMessage(Panel::SKILLBOOK, "TUTORIALS/TID_COLLEC_TOUR_005");
  }
  co_await engine::Seconds(kBeforeBookDragSeconds);
  // Remembers whether an entry was lifted, so that the pause and the undoing of the highlight
  // below happen only if the drag did.
  bool bookDrag = false;
  if (View* v = m_CharacterDetails.Get(); v != nullptr && !v->SkillbookEntries().empty()) {
    bookDrag = true;
    if (hand != nullptr) {
      hand->SetTutorialHandOrigin(v->SkillbookEntryPosition(0));
      hand->EnableContainer(true);
    }
    v->HighlightSkillbookEntry(0, true);
    if (hand != nullptr)
      handTask =
          engine::StartTask(*hand, hand->TutorialHandTargeting(SkillSlotDragTarget(*v), "", false, kBookDragMovement));
  } else {
    // A popup that has gone away also ends up here. The tour goes straight on to the close button.
    GetEngine().GetJournal().Warning("tutorial", "the skill book has no entry: its drag is left out");
  }
  if (bookDrag) co_await engine::Seconds(kBookDragSeconds);
  if (View* v = m_CharacterDetails.Get()) {
    v->ShowMessage(Panel::SKILLBOOK, "");
    if (bookDrag) v->HighlightSkillbookEntry(0, false);
  }
  stopHand();
  co_await WaitAtWaitingPoint(
      [this] {
        // If the player has closed the book during the drag, this is false on the first test and
        // the arrow never points at the close button. A missing popup ends the wait as well.
        const View* v = m_CharacterDetails.Get();
        return v != nullptr && v->IsSkillbookOpen();
      },
      closeKey,
      [this]() -> const engine::RectNode* {
        const View* v = m_CharacterDetails.Get();
        return v != nullptr ? v->SkillbookCloseButton() : nullptr;
      },
      tutorials::kShowArrowAlways);

  if (View* v = m_CharacterDetails.Get()) {
    // Held off while the text is read, so that the tap to continue cannot also open the perk
    // panel. It comes back on with the next message.
    v->SetEditPerkInteractable(false);
    v->ShowClickToContinue(true);
    v->Highlight(Part::PERKS, true);
    v->ShowMessage(Panel::CENTER, "");
    v->ShowMessage(Panel::PERK, "TUTORIALS/TID_COLLEC_TOUR_006");
  }
  // Asks for a whole tap, press and then release, so the release of the tap that closed the book
  // cannot skip this message.
  co_await engine::NextFrame();
  while (!Pressed()) co_await engine::NextFrame();
  while (!Released()) co_await engine::NextFrame();

  if (View* v = m_CharacterDetails.Get()) {
    v->ShowClickToContinue(false);
    v->ShowMessage(Panel::PERK, "TUTORIALS/TID_COLLEC_TOUR_007");
    v->SetEditPerkInteractable(true);
  }
  co_await WaitAtWaitingPoint([this] { return m_TutorialStage == 2; }, WaitingPointKey::OPEN_PERKS,
                              [this]() -> const engine::RectNode* {
                                const View* v = m_CharacterDetails.Get();
                                return v != nullptr ? v->EditPerkButton() : nullptr;
                              },
                              tutorials::kShowArrowAlways);

  if (View* v = m_CharacterDetails.Get()) {
    v->ShowMessage(Panel::PERK, "");
    v->ShowMessage(Panel::PERK_PANEL, "TUTORIALS/TID_COLLEC_TOUR_009");
    v->Highlight(Part::PERKS, false);
  }
  // The scroll is awaited before the entry's position is read below, as the drag has to start
  // where the entry comes to rest.
  if (View* v = m_CharacterDetails.Get()) co_await v->ScrollUpPerks();
  bool perkDrag = false;
  if (View* v = m_CharacterDetails.Get(); v != nullptr && v->PerkEntryCount() > 0) {
    perkDrag = true;
    if (hand != nullptr) {
      hand->SetTutorialHandOrigin(v->PerkEntryPosition(0));
      hand->EnableContainer(true);
      handTask =
          engine::StartTask(*hand, hand->TutorialHandTargeting(v->PerkSlotPosition(0), "", false, kPerkDragMovement));
    }
  } else {
    GetEngine().GetJournal().Warning("tutorial", "the perk panel has no entry: its drag is left out");
  }
  if (perkDrag) co_await engine::Seconds(kPerkDragSeconds);
  stopHand();
  if (View* v = m_CharacterDetails.Get()) v->ShowMessage(Panel::PERK_PANEL, "");
  co_await WaitAtWaitingPoint(
      [this] {
        const View* v = m_CharacterDetails.Get();
        return v != nullptr && v->IsPerkPanelOpen();
      },
      closeKey,
      [this]() -> const engine::RectNode* {
        const View* v = m_CharacterDetails.Get();
        return v != nullptr ? v->SkillbookCloseButton() : nullptr;
      },
      tutorials::kShowArrowAlways);

  const View* levelled = m_CharacterDetails.Get();
  // The level is read once. A hero at 9 gets the two level-up steps; one at 10 goes straight to
  // the closing dialogue.
  if (levelled != nullptr && levelled->HeroLevel() < kMaxHeroLevel) {
    if (View* v = m_CharacterDetails.Get()) {
      v->ShowMessage(Panel::HERO_LEVEL_UP, "TUTORIALS/TID_COLLEC_TOUR_010");
      v->Highlight(Part::LEVEL_UP_BUTTON, true);
    }
    co_await WaitAtWaitingPoint(
        [this] {
          const View* v = m_CharacterDetails.Get();
          // Negated, unlike the other panel waits: this step lasts while the panel is closed and
          // ends when it opens. The next wait then lasts until it closes, whether or not the hero
          // gained a level.
          return v != nullptr && !v->IsLevelUpPanelOpen();
        },
        WaitingPointKey::LEVEL_HERO,
        [this]() -> const engine::RectNode* {
          const View* v = m_CharacterDetails.Get();
          return v != nullptr ? v->LevelUpButton() : nullptr;
        },
        tutorials::kShowArrowAlways);
    if (View* v = m_CharacterDetails.Get()) {
      v->Highlight(Part::LEVEL_UP_BUTTON, false);
      v->ShowMessage(Panel::HERO_LEVEL_UP, "");
      v->ShowMessage(Panel::HERO_LEVEL_UP_PANEL, "TUTORIALS/TID_COLLEC_TOUR_011");
    }
    co_await WaitAtWaitingPoint(
        [this] {
          const View* v = m_CharacterDetails.Get();
          return v != nullptr && v->IsLevelUpPanelOpen();
        },
        WaitingPointKey::LEVEL_HERO,
        [this]() -> const engine::RectNode* {
          const View* v = m_CharacterDetails.Get();
          return v != nullptr ? v->LevelUpPanelButton() : nullptr;
        },
        tutorials::kShowArrowAlways);
    if (View* v = m_CharacterDetails.Get()) v->ShowMessage(Panel::HERO_LEVEL_UP_PANEL, "");
  }
  co_await engine::Seconds(kBeforeEndSeconds);
  co_await DialogueSequence(m_DialogueHeroTutorialEnd, 0, false, true);
}

// The hand card's pointer side: drag start, drag movement with its target
// feedback, release, interruption, the click that opens the details, and
// the tilt of the dragged card with its sound.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/defs/skill_def.h"
#include "core/audio/sound_id.h"
#include "core/settings/settings.h"
#include "core/text/translation.h"
#include "core/utils/manager_access.h"
#include "core/utils/scene_checks.h"
#include "core/utils/sound.h"
#include "engine/audio/audio.h"
#include "engine/core/engine.h"
#include "engine/core/journal.h"
#include "engine/core/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/ui_group.h"
#include "fight/cards/skill_handler.h"
#include "fight/cards/target_rules.h"
#include "fight/links/card_screen_links.h"
#include "fight/links/card_targeting_links.h"
#include "fight/links/chosen_cards_links.h"
#include "fight/links/fight_controller_links.h"
#include "fight/links/fight_playback_links.h"
#include "fight/links/fight_tutorial_links.h"
#include "fight/links/hand_mana_links.h"
#include "fight/links/hand_play_links.h"
#include "fight/links/input_phase_links.h"
#include "fight/links/prediction_links.h"
#include "fight/links/target_preview_links.h"
#include "fight/links/tutorial_rules_links.h"
#include "sim/combat/character.h"
#include "sim/combat/skill.h"
#include "ui/popups/popups_manager.h"
#include "ui/toolkit/animation/ui_animation_handler.h"

namespace fight {

namespace {

using ActionType = TutorialData::RoundActions::ActionType;

// What the card asks of the running fight besides the hand's play, each
// nothing (or "no") without one.
fight::ChosenCardsLinks* ChosenCards(const SkillServices& s) { return ui::kit::Seated(s.m_ChosenCards); }
fight::TargetPreviewLinks* TargetPreview(const SkillServices& s) { return ui::kit::Seated(s.m_TargetPreview); }

// An empty seat counts as a closed phase: no drag starts, an accepted update sends the card back,
// and a release is passed on as blocked.
bool WaitingForInput(const SkillServices& s) {
  const fight::InputPhaseLinks* phase = ui::kit::Seated(s.m_InputPhase);
  return phase != nullptr && phase->IsWaitingForPlayerInput();
}

bool ChoosingPower(const SkillServices& s) {
  const fight::InputPhaseLinks* phase = ui::kit::Seated(s.m_InputPhase);
  return phase != nullptr && phase->IsPlayerChoosingPower();
}

bool ControllingPlayer2(const SkillServices& s) {
  const fight::InputPhaseLinks* phase = ui::kit::Seated(s.m_InputPhase);
  return phase != nullptr && phase->IsControllingPlayer2();
}

// Without seated rules the answer is no for either kind of action, so OpenDetails then opens
// nothing.
bool TutorialAllows(const SkillServices& s, ActionType kind, const std::string& skillId) {
  const fight::TutorialRulesLinks* rules = ui::kit::Seated(s.m_TutorialRules);
  return rules != nullptr && rules->IsTutorialActionLegal(kind, skillId, {});
}

// Nothing comes back both when no controller is seated and when the controller has no tutorial, so
// callers test the pointer once for both cases.
fight::FightTutorialLinks* Tutorial(const SkillServices& s) {
  const fight::FightControllerLinks* game = ui::kit::Seated(s.m_Controller);
  return game != nullptr ? game->FightTutorial() : nullptr;
}

void ShowRefusal(const SkillServices& s, std::string_view textId) {
  if (fight::FightControllerLinks* game = ui::kit::Seated(s.m_Controller)) game->ShowRefusal(textId);
}

void CancelTargetChoice(const SkillServices& s) {
  if (fight::TargetPreviewLinks* targets = TargetPreview(s)) targets->CancelSkillAskingForTarget();
}

void HideTargetMarks(const SkillServices& s) {
  if (fight::TargetPreviewLinks* targets = TargetPreview(s)) targets->HideAllTargetSelectors(true);
}

fight::HandPlayLinks* Game(const SkillServices& s) { return ui::kit::Seated(s.m_HandPlay); }

// This can be nothing even while the hand's play is seated. TargetFeedback then shows nothing and
// JudgeDrop returns the card.
fight::CardTargetingLinks* Skills(const SkillServices& s) {
  fight::HandPlayLinks* game = Game(s);
  return game != nullptr ? game->FightSkills() : nullptr;
}

// The prediction answers a dragged card itself.
fight::PredictionLinks* Prediction(const SkillServices& s) { return ui::kit::Seated(s.m_Prediction); }

HandManaLinks* ManaBar(const SkillServices& s) {
  const fight::CardScreenLinks* screen = ui::kit::Seated(s.m_CardScreen);
  return screen != nullptr ? screen->ManaBar() : nullptr;
}

engine::Vec2 Point(const engine::PointerEvent& event) { return event.position; }

// A missing skill and a skill without a definition id both give the empty string, so journal
// entries can carry an empty card field.
std::string SkillId(const Raid::SkillPtr& skill) {
  return skill != nullptr ? skill->m_SkillDefId.value_or(std::string()) : std::string();
}

Raid::TargetType MainTargetType(const Raid::SkillPtr& skill) {
  return skill != nullptr ? SkillDef::GetMainTargetType(*skill) : Raid::TargetType::UNDEFINED;
}

// Which area an area card is judged on: the allies' area for an ally card,
// and for an enemy card the first player's side while the second player is
// controlled here.
bool AlliesAreaFor(Raid::TargetType type, bool controllingPlayer2) {
  // The comparison works as an exclusive or. ALL_ALLIES gives true for the first player and, with
  // the second player controlled, true != true, which is false: the enemies' area. An enemy area
  // card gives false for the first player and false != true, the allies' area, for the second.
  const bool allyType = type == Raid::TargetType::ALL_ALLIES || type == Raid::TargetType::RANDOM_ALLY;
  return allyType != controllingPlayer2;
}

// The result goes to the tilt's Volume as a whole number. No settings, no stored value or a value
// of another type all give 0.
int MasterVolume(const SkillServices& s) {
  Settings* settings = ui::kit::Seated(s.m_Settings);
  const std::optional<SettingValue> value =
      settings != nullptr ? settings->GetSettings(SettingId::MASTER_VOLUME) : std::nullopt;
  if (!value) return 0;
  if (const auto* number = std::get_if<std::int32_t>(&*value)) return *number;
  // A fractional value is reduced to off or on instead of being truncated: 0.4 gives 1, where a
  // cast to int would give 0 and silence the drag.
  if (const auto* real = std::get_if<float>(&*value)) return *real == 0.0f ? 0 : 1;
  return 0;
}

const char* OutcomeName(SkillHandler::DropOutcome outcome) {
  switch (outcome) {
    case SkillHandler::DropOutcome::Play:
      return "Play";
    case SkillHandler::DropOutcome::Refused:
      return "Refused";
    case SkillHandler::DropOutcome::Return:
      break;
  }
  return "Return";
}

}  // namespace

void SkillHandler::JournalRefusal(const char* reason) const {
  GetEngine().GetJournal().Info(kChannel, "drag refused", {{"card", SkillId(m_Skill)}, {"reason", reason}});
}

// ---- drag start ----

bool SkillHandler::OnSpellSelected(const engine::PointerEvent& event) {
  fight::HandPlayLinks* game = Game(*this);
  // The details mark lasts while the card's details show. A details popup
  // that closed without giving the hand its order back (as its close
  // does) must not keep the card from being played for the rest of the
  // fight.
  if (m_Clicked && game != nullptr) {
    // This runs before the blocking test because m_Clicked is read again below: a mark the hand
    // clears here no longer stops this same drag. Having no popups seated counts as having no
    // details open.
    const ui::PopupsManager* popups = ui::kit::Seated(m_Popups);
    if (popups == nullptr || !popups->IsPopupShown(ui::PopupKind::SKILL_DETAILS)) game->UpdateCardSorting();
  }
  // The null test stands first so that the later terms can use the game. It also makes a missing
  // game a blocked drag, and the unguarded uses of the game further down rely on TryBeginMainDrag
  // refusing whatever is blocked.
  const bool phaseBlocked =
      game == nullptr || !WaitingForInput(*this) || game->IsSelectingTarget() || game->IsHighlightingSkill();
  // The item offer is open: the player is told to choose, and the drag
  // goes on.
  if (game != nullptr && ChoosingPower(*this)) {
    ShowRefusal(*this, "GAMEPLAY/TID_MUST_CHOOSE_ITEM");
  }
  if (!GameUtils::TryBeginMainDrag(*this, event, phaseBlocked || m_Clicked)) {
    // The first cause that applies is the one logged: a right-button drag in a closed phase reads
    // "button", not "blocked". "main-drag" is left for a refusal that none of the known causes
    // explains.
    const char* reason = event.button != engine::PointerButton::Left ? "button"
                         : phaseBlocked                              ? "blocked"
                         : m_Clicked                                 ? "clicked"
                                                                     : "main-drag";
    JournalRefusal(reason);
    return false;
  }
  // Saved before the two refusals below, since OnSpellReleased also puts a card the tutorial
  // refuses back at this position. Every other way back to the hand uses it too.
  m_DragStartPosition = GetObject().GetTransform().Position();
  if (TutorialRefusesPlay()) {
    JournalRefusal("tutorial");
    if (fight::FightTutorialLinks* tutorial = Tutorial(*this))
      tutorial->Refused(TutorialData::RoundActions::ActionType::PLAY_SKILL);
    return false;
  }
  fight::ChosenCardsLinks* chosen = ChosenCards(*this);
  // A missing timeline refuses the card just as a failed validation does. Both are logged as
  // "blocked", the word the phase test also uses, so the journal does not tell them apart.
  if (chosen == nullptr || !chosen->ValidateSkillPlay(m_Skill.get(), true)) {
    JournalRefusal("blocked");
    return false;
  }
  // All refusals are behind this point. What follows changes shared state that the end of the drag
  // has to undo: hit catching, drawing order, the hand's dragging flag, the glows and the tilt
  // task. A new early return belongs above this line.
  s_LastSelectedCard = this;
  SetCatchesHits(false);
  OffsetCanvasSortingOrder(kDragOrderRaise);
  game->SetDraggingSkill(true, m_SkillDef != nullptr ? m_SkillDef->m_Id : SkillId(m_Skill));
  m_DragInterrupted = false;
  // The loop includes this card and skips empty slots. It puts out every glow for the drag;
  // TargetFeedback then lights this card's own glow again while it is over something it can reach,
  // and the release relights the hand.
  for (SkillHandler* card : game->AllHandCards()) {
    if (card->m_Skill != nullptr) card->PlayableGlowVisibility(false, true);
  }
  // The state stays NONE until the first accepted update, which uses it to do its one-time work.
  // InterruptDrag therefore does nothing between this start and that update.
  m_DragState = DragState::NONE;
  m_TargetLocked = false;
  hovered_.clear();
  // Built anew for each drag, so changes to the three tuning fields take effect at the next
  // pick-up. The sample of the present place has to be in before the task takes its first step.
  tilt_ = fight::DragTilt({m_RotationDegrees, m_RotationRestSeconds, m_RotationForceMultiplier});
  tilt_.Reset(TiltSample());
  // Must be set before the task starts, because TiltTask loops only while it holds. The old handle
  // is stopped first so that two tasks never step the same tilt.
  m_Tilting = true;
  GetEngine().StopTask(tiltTask_);
  tiltTask_ = engine::StartTask(*this, TiltTask());
  // Turns the resting order into a slot number counted from 0: order 3 gives slot 2, and order 0
  // is held at 0 instead of becoming -1.
  const int slot = std::max(0, m_BaseCanvasOrder - 1);
  GetEngine().GetJournal().Info(kChannel, "drag start", {{"card", SkillId(m_Skill)}, {"slot", std::to_string(slot)}});
  return true;
}

// ---- drag movement ----

void SkillHandler::OnSpellTargeting(const engine::PointerEvent& event) {
  fight::HandPlayLinks* game = Game(*this);
  if (game == nullptr) return;
  // The interrupted flag stays set until the next accepted start, so late updates of a drag that
  // was cut short are refused here. The dragging flag does the same after the card was sent back
  // below.
  const bool blocked = game->IsHighlightingSkill() || m_DragInterrupted || !game->IsDraggingSkill();
  if (!GameUtils::IsMainDragEvent(*this, event, blocked)) return;
  // The mana the card would spend, on every accepted update.
  if (HandManaLinks* bar = ManaBar(*this)) bar->OnSpellStartDrag(finalManaCost_);
  // The update ends after the mana bar has been told but before any targeting or movement, so a
  // card the tutorial refuses does not follow the pointer.
  if (TutorialRefusesPlay()) return;
  if (!WaitingForInput(*this)) {
    // The input phase closed under the drag: the card goes back.
    StopDragTilt();
    // The undoing is done here because the coming release meets the same closed phase and may
    // return before its own. Clearing the dragging flag at the end makes the following updates
    // stop at the blocked test above.
    SetCatchesHits(true);
    OffsetCanvasSortingOrder(0);
    GetObject().GetTransform().SetPosition(m_DragStartPosition);
    if (game->IsSelectingTarget()) CancelTargetChoice(*this);
    game->SetDraggingSkill(false, {});
    return;
  }
  if (m_DragState == DragState::NONE) {
    // Set before the target choice is asked for, so the choice is requested at most once per drag,
    // even if the hand refuses it.
    m_DragState = DragState::DRAGGING;
    if (m_RequiresTargeting && !game->IsSelectingTarget()) {
      if (!game->OnSkillButtonPressed(this)) {
        GetObject().GetTransform().SetPosition(m_DragStartPosition);
        return;
      }
    }
    game->SetDraggingSkill(true, SkillId(m_Skill));
  }
  TargetFeedback(event);
  // The flag is read again because the calls above reach into the fight and may have ended the
  // drag. The card moves in the plane z = 0 meanwhile; its own depth comes back with the saved
  // start position.
  if (game->IsDraggingSkill()) GetObject().GetTransform().SetPosition({event.position.x, event.position.y, 0.0f});
}

void SkillHandler::LockOn(bool found) {
  // The sound marks the change from no target to target, not each update: off, on, on, off, on
  // plays it twice.
  if (found && !m_TargetLocked) GameUtils::PlaySound(SoundId::CARD_ARROW_LOCK);
  m_TargetLocked = found;
}

// With a target choice open, the single character under the pointer is marked. Otherwise the
// card's main target type decides between an area and the caster with its neighbours; other types
// get no preview here. Each path also collects the reached ids, which serve only the journal. The
// caller has already tested the game, so only the other two links are tested here.
void SkillHandler::TargetFeedback(const engine::PointerEvent& event) {
  fight::HandPlayLinks* game = Game(*this);
  fight::CardTargetingLinks* skills = Skills(*this);
  fight::TargetPreviewLinks* targets = TargetPreview(*this);
  const bool secondPlayer = ControllingPlayer2(*this);
  fight::PredictionLinks* prediction = Prediction(*this);
  if (skills == nullptr || targets == nullptr) return;
  std::string hovered;
  if (game->IsSelectingTarget()) {
    const Raid::TargetType t = m_Skill != nullptr ? m_Skill->GetSelectableTargetType() : Raid::TargetType::UNDEFINED;
    if (t != Raid::TargetType::UNDEFINED) {
      const std::string id = skills->HandleCharacterHovering(Point(event), fight::IsAllyTargetType(t));
      PlayableGlowVisibility(!id.empty(), false);
      if (prediction != nullptr) {
        if (id.empty()) {
          prediction->StopPreview();
        } else {
          // Only this path names a target to the prediction. The area, self and neighbour previews
          // below pass an empty target id.
          prediction->PreviewSkill(m_Skill, GetCaster(), id);
        }
      }
      hovered = id;
    }
  } else {
    // Marks are wiped on each update and set again below, so a character the pointer has left does
    // not keep its mark.
    targets->HideAllHoveredIndicators();
    const Raid::TargetType t = MainTargetType(m_Skill);
    if (fight::IsAreaTargetType(t)) {
      const bool alliesArea = AlliesAreaFor(t, secondPlayer);
      const bool over = skills->IsAOEHovered(Point(event), alliesArea);
      PlayableGlowVisibility(over, false);
      targets->PreviewSkillTargets(m_Skill, false, over);
      std::vector<std::string> side = targets->SideCharacterIds(alliesArea);
      for (const std::string& id : side) targets->SetCharacterHovered(id, over);
      LockOn(over);
      if (prediction != nullptr) {
        if (over) {
          prediction->PreviewSkill(m_Skill, GetCaster(), std::string());
        } else {
          prediction->StopPreview();
        }
      }
      if (over) {
        // Joins the ids with commas and puts none before the first: "a" and "b" become "a,b".
        for (const std::string& id : side) hovered += (hovered.empty() ? "" : ",") + id;
      }
    } else if (t == Raid::TargetType::SELF || t == Raid::TargetType::ADJACENT_ALLIES) {
      // Asked with the same arguments as the drop of a card without an open choice in JudgeDrop,
      // so the feedback and the outcome agree. Keep the two calls alike.
      const std::string target = skills->GetTargetForSkill(Point(event), m_Skill, false);
      const bool found = !target.empty();
      targets->PreviewSkillTargets(m_Skill, false, found);
      PlayableGlowVisibility(found, false);
      if (t == Raid::TargetType::SELF) {
        if (found) {
          targets->SetCharacterHovered(target, true);
          hovered = target;
        }
      } else {
        // The side is the caster's own: the allies normally, the other side when the second player
        // is controlled. With no target found, every character on it is set to unmarked.
        for (const std::string& id : targets->SideCharacterIds(!secondPlayer)) {
          const bool adjacent = found && targets->CharactersAreAdjacent(GetCaster(), id);
          targets->SetCharacterHovered(id, adjacent);
          if (adjacent) hovered += (hovered.empty() ? "" : ",") + id;
        }
      }
      if (prediction != nullptr) {
        if (found) {
          prediction->PreviewSkill(m_Skill, GetCaster(), std::string());
        } else {
          prediction->StopPreview();
        }
      }
      LockOn(found);
    }
  }
  // Updates come far more often than the target changes, so only a change is logged. Leaving a
  // target clears the memory without an entry: over a, a, nobody, a gives two entries.
  if (hovered != hovered_) {
    hovered_ = hovered;
    if (!hovered.empty()) {
      GetEngine().GetJournal().Info(kChannel, "hover", {{"card", SkillId(m_Skill)}, {"characters", hovered}});
    }
  }
}

// ---- release ----

void SkillHandler::ClearTargeting() {
  fight::HandPlayLinks* game = Game(*this);
  if (game == nullptr) return;
  HideTargetMarks(*this);
  game->SetHighlightingSkill(false);
  game->SetSelectingTarget(false);
}

// Decides the outcome and leaves moving the card to the caller. `where` stays empty for Return;
// for Play and Refused it holds one "name=value" pair for the journal. The selecting flag is
// passed in as it stood when the card was let go.
SkillHandler::DropOutcome SkillHandler::JudgeDrop(const engine::PointerEvent& event, bool wasSelecting,
                                                  std::string& where) {
  fight::HandPlayLinks* game = Game(*this);
  fight::CardTargetingLinks* skills = Skills(*this);
  // An interrupted drag ends here whatever the pointer position, which is why InterruptDrag can
  // pass a made-up point.
  if (m_DragInterrupted || skills == nullptr) return DropOutcome::Return;
  const Raid::TargetType t = MainTargetType(m_Skill);
  if (fight::IsAreaTargetType(t)) {
    const bool alliesArea = AlliesAreaFor(t, ControllingPlayer2(*this));
    if (!skills->IsAOEHovered(Point(event), alliesArea)) return DropOutcome::Return;
    where = alliesArea ? "area=allies" : "area=enemies";
    // An open choice means the hand already accepted this card during the drag, so it is not
    // pressed a second time. A card without one is pressed only now, once it is known to be over
    // its area, and the hand may still refuse it.
    if (wasSelecting) return DropOutcome::Play;
    return game->OnSkillButtonPressed(this) ? DropOutcome::Play : DropOutcome::Refused;
  }
  if (wasSelecting) {
    const std::string target = skills->GetTargetForSkill(Point(event), nullptr, true);
    if (target.empty()) return DropOutcome::Return;
    where = "target=" + target;
    return DropOutcome::Play;
  }
  const std::string target = skills->GetTargetForSkill(Point(event), m_Skill, false);
  if (target.empty()) return DropOutcome::Return;
  where = "target=" + target;
  return game->OnSkillButtonPressed(this) ? DropOutcome::Play : DropOutcome::Refused;
}

void SkillHandler::OnSpellReleased(const engine::PointerEvent& event) {
  // Reset ahead of every early return, so even a release that is refused below leaves no DRAGGING
  // state for InterruptDrag to act on.
  m_DragState = DragState::NONE;
  fight::HandPlayLinks* game = Game(*this);
  const bool blocked = game == nullptr || !WaitingForInput(*this);
  // EndMainDrag is called before the null test on purpose: the shared drag bookkeeping must hear
  // of the release even when the fight is gone.
  if (!GameUtils::EndMainDrag(*this, event, blocked) || game == nullptr) return;
  if (HandManaLinks* bar = ManaBar(*this)) bar->OnSpellEndDrag(finalManaCost_, nullptr);
  if (TutorialRefusesPlay()) {
    game->SetHighlightingSkill(false);
    game->SetSelectingTarget(false);
    ResetToInitialPosition();
    HideTargetMarks(*this);
    CancelTargetChoice(*this);
    return;
  }
  StopDragTilt();
  SetCatchesHits(true);
  OffsetCanvasSortingOrder(0);
  // Both flags are read before the dragging flag is cleared on the next lines. Read afterwards,
  // wasDragging would be false and each drop would take the early way back.
  const bool wasDragging = game->IsDraggingSkill();
  const bool wasSelecting = game->IsSelectingTarget();
  game->SetDraggingSkill(false, {});
  for (SkillHandler* card : game->AllHandCards()) {
    if (card->m_Skill != nullptr) card->PlayableGlowVisibility(true, true);
  }
  // The fight already took the drag away, for example when OnSpellTargeting found the input phase
  // closed. The card goes home without being judged or logged as a drop.
  if (!wasDragging) {
    GetObject().GetTransform().SetPosition(m_DragStartPosition);
    ClearTargeting();
    return;
  }
  // With something lying over the board the drop is not judged at all, so a target underneath
  // cannot be hit. It is logged as a Return without a place.
  if (game->IsAnythingOverTheBoard()) {
    CancelTargetChoice(*this);
    if (fight::PredictionLinks* prediction = Prediction(*this)) prediction->ResetPredictions();
    GetObject().GetTransform().SetPosition(m_DragStartPosition);
    GetEngine().GetJournal().Info(kChannel, "drop", {{"card", SkillId(m_Skill)}, {"outcome", "Return"}});
    return;
  }
  std::string where;
  const DropOutcome outcome = JudgeDrop(event, wasSelecting, where);
  std::vector<engine::JournalField> fields{{"card", SkillId(m_Skill)}, {"outcome", OutcomeName(outcome)}};
  if (!where.empty()) {
    // Splits at the first equals sign: "area=allies" becomes the field area with the value allies.
    // An id that itself contains the sign stays whole in the value.
    const auto equals = where.find('=');
    fields.push_back({where.substr(0, equals), where.substr(equals + 1)});
  }
  GetEngine().GetJournal().Info(kChannel, "drop", std::move(fields));
  switch (outcome) {
    case DropOutcome::Return:
      if (wasSelecting) CancelTargetChoice(*this);
      if (fight::PredictionLinks* prediction = Prediction(*this)) prediction->ResetPredictions();
      ResetToInitialPosition();
      ClearTargeting();
      break;
    case DropOutcome::Refused:
      // Unlike a Return, a refusal neither cancels a target choice nor resets the predictions:
      // JudgeDrop gives Refused only when no choice was open at the release.
      ResetToInitialPosition();
      ClearTargeting();
      break;
    case DropOutcome::Play:
      if (HandManaLinks* bar = ManaBar(*this)) {
        const fight::ChosenCardsLinks* timeline = ChosenCards(*this);
        // Without a timeline the bar gets an empty list, not a null pointer. The list is local to
        // this block, so the bar must not keep the pointer after the call.
        const std::vector<Raid::SkillPtr> chosen =
            timeline != nullptr ? timeline->GetOrderedChosenSkills() : std::vector<Raid::SkillPtr>{};
        bar->OnSpellPlayed(finalManaCost_, &chosen);
      }
      if (ui::UIAnimationHandler* release = m_ReleaseAnimation.Get()) release->PlaySequence();
      game->SetHighlightingSkill(false);
      game->SetSelectingTarget(false);
      // Started after PlaySequence so that the task finds the sequence running; the other way
      // round it could see nothing playing and hide the card at once.
      engine::StartTask(*this, HideWhenReleased());
      break;
  }
}

engine::Task SkillHandler::HideWhenReleased() {
  if (ui::UIAnimationHandler* release = m_ReleaseAnimation.Get()) {
    // The wait spans frames in which the animation's object may be destroyed, so it holds a Ref
    // and ends when that becomes null. The reference capture is valid because the coroutine keeps
    // `running` alive while suspended. Without an animation there is no wait.
    engine::Ref<ui::UIAnimationHandler> running(release);
    co_await engine::Until([&running] { return running.Get() == nullptr || !running.Get()->IsPlayingSequence(); });
  }
  // Taken back from the timeline meanwhile: it stays in the hand.
  if (!m_InPlay) co_return;
  GetObject().GetTransform().SetPosition(m_DragStartPosition);
  SetBlocked(true);
}

// Runs the normal release with an invented left-button event, so an interruption gets the same
// cleanup as a drop. The flag must be set first, since JudgeDrop reads it to answer Return; it is
// not cleared here but at the next accepted drag.
void SkillHandler::InterruptDrag() {
  if (m_DragState != DragState::DRAGGING) return;
  m_DragInterrupted = true;
  engine::PointerEvent event;
  event.pointerId = -1;
  event.position = {0.0f, 0.0f};
  event.button = engine::PointerButton::Left;
  OnSpellReleased(event);
}

// Does more than the bare SetPosition used on other ways back: scale and hit handling are restored
// as well. The tilt angles are not touched; those are StopDragTilt's part.
void SkillHandler::ResetToInitialPosition() {
  engine::Transform& transform = GetObject().GetTransform();
  transform.SetLocalScale({1.0f, 1.0f, 1.0f});
  if (engine::UiGroup* group = m_Group.Get()) {
    group->SetBlocksHits(true);
    group->SetInteractable(true);
  }
  transform.SetPosition(m_DragStartPosition);
}

// ---- click ----

void SkillHandler::OpenDetails(const engine::PointerEvent& event) {
  if (event.button != engine::PointerButton::Left) return;
  if (!GameUtils::CanProcessInput() || !GameUtils::IsGameplaySceneLoaded()) return;
  if (m_Skill == nullptr || GetCaster().empty()) return;
  fight::HandPlayLinks* game = Game(*this);
  if (game == nullptr) return;
  const std::string id = SkillId(m_Skill);
  // Either permission is enough, so a card the tutorial asks the player to play can also be opened
  // for reading.
  if (!TutorialAllows(*this, ActionType::CLICK_SKILL, id) && !TutorialAllows(*this, ActionType::PLAY_SKILL, id)) {
    return;
  }
  // Looked up before the sound and the mark, so a card whose caster has left the fight stays
  // unmarked and can still be dragged.
  const Raid::CharacterPtr owner = GetRaidCharacter();
  if (owner == nullptr) return;
  GameUtils::PlaySound(SoundId::BUTTON_1);
  // Marked until the details close: its drag waits and the hand lowers it.
  m_Clicked = true;
  const Raid::CharacterStats base = owner->GetBaseStats();
  const Raid::CharacterStats changes = owner->GetTotalStatChanges();
  // The mark is already set even if no popups are seated. The next drag start sees that no details
  // are shown and asks the hand to sort its cards again.
  ui::PopupsManager* popups = ui::kit::Seated(m_Popups);
  if (popups != nullptr)
    popups->Show<ui::SkillDetailsSetup>(ui::PopupKind::SKILL_DETAILS, *m_Skill, base, changes, nullptr, false, false,
                                        true);
}

// ---- tilt ----

engine::Vec3 SkillHandler::TiltSample() const {
  // Without a card rectangle x and y stay 0, so only a change of depth reaches the tilt.
  const engine::RectNode* rect = m_CardRect.Get();
  const engine::Vec2 anchored = rect != nullptr ? rect->AnchoredPosition() : engine::Vec2{};
  return {anchored.x, anchored.y, GetObject().GetTransform().Position().z};
}

void SkillHandler::ApplyTilt() {
  // The tilt is added to the resting angles, not to the current ones, so it does not pile up: rest
  // 5 with tilt 3 gives 8 in every frame, not 8 and then 11. The z angle stays at rest.
  GetObject().GetTransform().SetLocalEulerAngles(
      {m_RestEulerAngles.x + tilt_.TiltX(), m_RestEulerAngles.y + tilt_.TiltY(), m_RestEulerAngles.z});
}

void SkillHandler::SetDragVolume(float volume) {
  fight::HandPlayLinks* game = Game(*this);
  const fight::FightPlaybackLinks* playback = game != nullptr ? ui::kit::Seated(m_Playback) : nullptr;
  if (engine::AudioPlayer* source = playback != nullptr ? playback->CardDraggingSound() : nullptr) {
    source->volume = volume;
  }
}

engine::Task SkillHandler::TiltTask() {
  while (m_Tilting) {
    // One step per frame, scaled by the frame's time. The master volume is read again each time,
    // so a change in the settings is heard during the drag.
    tilt_.Step(TiltSample(), GetEngine().GetTime().Delta());
    ApplyTilt();
    SetDragVolume(tilt_.Volume(MasterVolume(*this)));
    co_await engine::NextFrame();
  }
  // Reached only when the loop ends by its own condition. A task stopped from outside does not get
  // here, so StopDragTilt silences the sound itself.
  SetDragVolume(0.0f);
}

void SkillHandler::StopDragTilt() {
  m_Tilting = false;
  // The task is stopped before the angles are restored; a further step afterwards would tilt the
  // resting card again. The card returns to its own resting angles, which need not be zero.
  GetEngine().StopTask(tiltTask_);
  tilt_.Reset(TiltSample());
  GetObject().GetTransform().SetLocalEulerAngles(m_RestEulerAngles);
  SetDragVolume(0.0f);
}

}  // namespace fight

// The in-fight tutorial's rounds: set-up, the round-actions and dialogue
// tasks, the interruptions and the welcome panel.
#include "fight/tutorials/gameplay_tutorial_manager.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/audio/sound_id.h"
#include "core/log/tutorial_journal.h"
#include "core/text/translation.h"
#include "core/utils/pointer_input.h"
#include "core/utils/sound.h"
#include "engine/core/engine.h"
#include "fight/controller/autoplay_seat.h"
#include "fight/controller/game_manager.h"
#include "fight/links/fight_playback_links.h"
#include "fight/scene/character_handler.h"
#include "fight/scene/character_manager.h"
#include "fight/screen/fight_options.h"
#include "fight/screen/raid_ui_manager.h"
#include "fight/tutorials/tutorial_names.h"
#include "sim/combat/character.h"
#include "sim/combat/skill.h"
#include "sim/match/simulator.h"
#include "ui/popups/popups_manager.h"

namespace fight {

namespace {

// Delay before the first vulnerable attack's interruption shows its message.
constexpr float kVulnerablePauseSeconds = 0.5f;
// Delay between the vines interruption's message and the hand that points at the played card.
constexpr float kVinesHandDelaySeconds = 0.5f;

}  // namespace

// Looked up on each call instead of being kept in a member. The result can be null, so callers
// check it before use.
fight::GameManager* GameplayTutorialManager::Game() const { return fight::GameManager::Instance(); }

// Filling the slot is what makes this instance reachable through FightTutorialLinks.
void GameplayTutorialManager::OnCreate() { fight::FightTutorialSlot(GetEngine()).Fill(*this); }

void GameplayTutorialManager::OnDestroyed() {
  Slot<fight::FightTutorialLinks>& slot = fight::FightTutorialSlot(GetEngine());
  // Clears the slot only while it still holds this instance, so a late destruction cannot remove
  // another manager that has filled it since.
  if (slot.Get() == this) slot.Clear();
}

// Stores a copy of the script, which the other entries test through config_. Emptying
// m_RaisedInterruptions lets each kind be shown once again in the new fight. Running tasks are not
// stopped here; StartRound does that.
void GameplayTutorialManager::Setup(const TutorialData::TutorialConfig& config) {
  config_ = config;
  m_PendingInterruptions.clear();
  m_RaisedInterruptions.clear();
  m_Interruption = false;
  playerActionCounter_ = 0;
  messageCounter_ = 0;
  const fight::GameManager* game = Game();
  tutorial_journal::Step(
      GetEngine(), "start",
      {{"index", std::to_string(game != nullptr ? game->GetTutorialId() : 0)}, {"raid", config.m_RaidDefId}});
}

// Both old tasks are stopped before the new script is looked up, so a round without scripted
// actions ends the previous round's tasks and starts none. The tasks get their lists by value and
// therefore do not depend on config_ while suspended.
void GameplayTutorialManager::StartRound(int round) {
  if (!config_) return;
  GetEngine().StopTask(roundTask_);
  GetEngine().StopTask(dialogueTask_);
  const TutorialData::ActionsPerRound* script = config_->GetActionsForRound(round);
  if (script == nullptr) return;
  roundTask_ = engine::StartTask(*this, RoundActionsTask(script->m_Actions, round));
  dialogueTask_ = engine::StartTask(*this, RoundDialogueTask(script->m_Dialogue));
}

// Only drops the flag; the coroutine that waits on waiting_ sees it when it next checks and goes
// on from there.
void GameplayTutorialManager::NextAction() { waiting_ = false; }

void GameplayTutorialManager::Refused(ActionType kind) {
  tutorial_journal::Step(GetEngine(), "refused " + tutorial_names::ActionTypeName(kind));
}

// Dropping waiting_ releases the current wait, and readyClicked_ then makes RoundActionsTask leave
// its loop at the next pass.
void GameplayTutorialManager::ReadyClicked() {
  waiting_ = false;
  readyClicked_ = true;
}

void GameplayTutorialManager::AddInterruption(InterruptionType kind) {
  if (!config_) return;
  // The raised list is searched rather than the pending queue, because a kind leaves the queue
  // when it is shown but must still not be shown twice.
  if (std::find(m_RaisedInterruptions.begin(), m_RaisedInterruptions.end(), kind) != m_RaisedInterruptions.end())
    return;
  m_RaisedInterruptions.push_back(kind);
  m_PendingInterruptions.push_back(kind);
}

// Kinds other than PLAY_SKILL always count as playable. For a play, the first card with the skill
// id in a player character's hand decides through ValidateSkillPlay; further copies are not tried.
// No simulator or no such card gives false.
bool GameplayTutorialManager::IsPlayable(const RoundActions& action) const {
  if (action.m_ActionType != ActionType::PLAY_SKILL) return true;
  fight::GameManager* game = Game();
  if (game == nullptr || game->m_Simulator == nullptr) return false;
  for (const Raid::CharacterPtr& character : game->m_Simulator->m_StageCharacters) {
    if (character == nullptr || !character->m_IsPlayer) continue;
    for (const Raid::SkillPtr& skill : character->m_Hand) {
      if (skill != nullptr && skill->m_SkillDefId == action.m_SkillDefId)
        return game->ValidateSkillPlay(skill.get(), false);
    }
  }
  return false;
}

// Without a popups manager the answer is false, so a missing manager never holds back a tap.
bool GameplayTutorialManager::PopupShown() const {
  const ui::PopupsManager* popups = ui::kit::Seated(m_Popups);
  return popups != nullptr && popups->IsAnyPopupShown();
}

bool GameplayTutorialManager::SkillDetailsShown() const {
  const ui::PopupsManager* popups = ui::kit::Seated(m_Popups);
  return popups != nullptr && popups->IsPopupShown(ui::PopupKind::SKILL_DETAILS);
}

bool GameplayTutorialManager::PopupShownLastFrame() const {
  const ui::PopupsManager* popups = ui::kit::Seated(m_Popups);
  return popups != nullptr && popups->IsAnyPopupShownLastFrame();
}

bool GameplayTutorialManager::IsWaitingForTap() const {
  // The one-frame margin covers callers that run before the wait has asked again. Asked on frame
  // 100, this is true on frames 100 and 101 and false on 102. The initial -2 keeps it false at
  // frame 0.
  return tapAskedFrame_ + 1 >= GetEngine().GetTime().FrameCount();
}

// Besides answering, each call stamps tapAskedFrame_, which IsWaitingForTap reads. It must
// therefore be polled every frame of a wait, and not called outside one.
bool GameplayTutorialManager::ClickedToContinue() const {
  tapAskedFrame_ = GetEngine().GetTime().FrameCount();
  // A fight that plays itself without a player at the controls never
  // stops on a message.
  const fight::GameManager* game = Game();
  const bool tutorialPlayer = m_Options != nullptr && m_Options->tutorialPlayer;
  if (game != nullptr && game->m_Autoplay && !tutorialPlayer) return true;
  // A press made while a popup is up belongs to the popup and does not continue the tutorial.
  return GameUtils::WasAnyInputPressedThisFrame() && !PopupShown();
}

// Reads actionRound_ and actionIndex_, which must be set beforehand. The first action of round 2
// is written as "action 2.1" followed by its kind.
void GameplayTutorialManager::JournalAction(const RoundActions& action) {
  tutorial_journal::Step(GetEngine(),
                         "action " + std::to_string(actionRound_) + "." + std::to_string(actionIndex_) + " " +
                             tutorial_names::ActionTypeName(action.m_ActionType),
                         {{"skill", action.m_SkillDefId}, {"target", action.m_TargetDefId}});
}

// Runs the script in order: count, journal and track an action, wait for it in ActionTask, then
// show queued interruptions before the next one. The action is published in m_CurrentAction for
// just the length of its wait.
engine::Task GameplayTutorialManager::RoundActionsTask(std::vector<RoundActions> actions, int round) {
  // The round's script starts once its input phase has opened.
  co_await engine::NextFrame();
  fight::GameManager* game = Game();
  std::size_t index = 0;
  while (true) {
    // A ready press ends the round early. With four actions and ready pressed during the optional
    // second, index moves to 2 and the last two are skipped. The flag is cleared here so that it
    // does not end the next round as well.
    if (index >= actions.size() || readyClicked_) {
      readyClicked_ = false;
      if (game != nullptr) {
        game->RefreshAllTutorialSkillsHighlight();
        if (fight::RaidUIManager* screen = game->m_RaidUIManager.Get())
          screen->ShowHighlightArrow(false, static_cast<const engine::RectNode*>(nullptr));
      }
      co_return;
    }
    const RoundActions action = actions[index];
    const ActionType kind = action.m_ActionType;
    // Optional actions are left out of the counters, since they can be repeated or passed over.
    // READY is not counted either, because the ready button adds its own step through CountStep.
    if (!action.m_Optional) {
      if (kind != ActionType::READY) ++m_StepCount;
      if (kind == ActionType::MESSAGE) ++messageCounter_;
      if (kind == ActionType::PLAY_SKILL || kind == ActionType::SWAP_SKILLS || kind == ActionType::REMOVE_SKILL ||
          kind == ActionType::CLICK_SKILL)
        ++playerActionCounter_;
    }
    actionRound_ = round;
    actionIndex_ = static_cast<int>(index) + 1;
    const bool optionalKind = kind == ActionType::PLAY_SKILL || kind == ActionType::READY;
    // Required actions are offered without a check; an optional play depends on IsPlayable, and an
    // optional READY passes it every time.
    const bool offered = !(optionalKind && action.m_Optional) || IsPlayable(action);
    if (offered) JournalAction(action);
    TrackRoundAction(action, true);
    if (optionalKind && action.m_Optional) {
      if (game != nullptr) game->RefreshAllTutorialSkillsHighlight();
      if (offered) {
        // Set before the wait starts, since ShowHand and the SKILL highlight read the skill from
        // it.
        m_CurrentAction = action;
        waiting_ = true;
        co_await ActionTask(true);
        TrackRoundAction(action, false);
        // Reset before the interruptions run, because the vines interruption puts a click action
        // of its own in the same place.
        m_CurrentAction.reset();
        // An optional play is offered again until its card can no longer
        // be played.
        if (kind != ActionType::READY && !readyClicked_) --index;
      }
      // Reached even when the optional action was not offered, so interruptions queued meanwhile
      // do not wait for a later action.
      co_await HandleInterruptions();
    } else {
      m_CurrentAction = action;
      waiting_ = true;
      co_await ActionTask(false);
      TrackRoundAction(action, false);
      m_CurrentAction.reset();
      co_await HandleInterruptions();
    }
    ++index;
  }
}

// Shows the lines one after another, each for its own duration. A line whose speaker or screen is
// not found is journaled as skipped and takes no time, so the next follows at once.
engine::Task GameplayTutorialManager::RoundDialogueTask(std::vector<TutorialData::Dialogue> dialogue) {
  for (const TutorialData::Dialogue& line : dialogue) {
    GetEngine().GetJournal().Info("engine", "ACTION - Dialog Started");
    // Lines meant for the moment a skill is played show no bubble here; they just pass through the
    // log.
    if (!line.m_ShowWhenSkillIsPlayed) {
      std::string text = GameUtils::GetTranslation(line.m_Text);
      // Falls back to the raw text of the script when there is no translation, so the bubble is
      // not blank.
      if (text.empty()) text = line.m_Text;
      fight::GameManager* game = Game();
      CharacterManager* characters = game != nullptr ? game->m_CharacterManager.Get() : nullptr;
      const CharacterHandler* speaker = nullptr;
      if (characters != nullptr) {
        for (const CharacterManager::View& view :
             line.m_IsPlayer ? characters->m_PlayerViews : characters->m_EnemyViews) {
          const CharacterHandler* handler = view.handler.Get();
          // The speaker is matched by definition id on the line's own side, and the first match
          // wins if a hero appears twice.
          if (handler != nullptr && handler->m_DefId == line.m_HeroDefId) {
            speaker = handler;
            break;
          }
        }
      }
      fight::RaidUIManager* screen = game != nullptr ? game->m_RaidUIManager.Get() : nullptr;
      if (speaker != nullptr && screen != nullptr) {
        screen->ShowBubbleTextOverCharacter(*speaker, text);
        tutorial_journal::Step(GetEngine(), "bubble \"" + text + "\"", {{"hero", line.m_HeroDefId}});
        co_await engine::Seconds(line.m_Duration);
      } else {
        tutorial_journal::Step(GetEngine(), "bubble skipped", {{"hero", line.m_HeroDefId}});
      }
    }
    GetEngine().GetJournal().Info("engine", "ACTION - Dialog Ended");
  }
  fight::GameManager* game = Game();
  if (fight::RaidUIManager* screen = game != nullptr ? game->m_RaidUIManager.Get() : nullptr) screen->HideBubbleText();
}

// Starts the queue without waiting for the current action to end. If a run is already showing,
// nothing is started, as its loop picks up newly queued kinds itself.
void GameplayTutorialManager::ShowInterruptionsNow() {
  if (!m_Interruption) engine::StartTask(*this, HandleInterruptions());
}

// m_Interruption stays true across the whole queue, not per entry. Each kind is removed before it
// is shown, and the queue is checked again after it, so a kind added during the display is shown
// in the same run.
engine::Task GameplayTutorialManager::HandleInterruptions() {
  if (!config_) co_return;
  m_Interruption = true;
  while (!m_PendingInterruptions.empty()) {
    const InterruptionType kind = m_PendingInterruptions.front();
    m_PendingInterruptions.pop_front();
    co_await ShowInterruption(kind);
  }
  m_Interruption = false;
}

engine::Task GameplayTutorialManager::ShowInterruption(InterruptionType kind) {
  // A kind the script has no help for ends here without a message, although it has already been
  // taken off the queue.
  const HelpData* entry = config_->m_Interruptions.Find(kind);
  if (entry == nullptr) co_return;
  // Copied because the waits below suspend the coroutine, and Setup may replace config_ in the
  // meantime, which would leave the pointer dangling.
  const HelpData help = *entry;
  if (kind == InterruptionType::FIRST_VULNERABLE_ATTACK) co_await engine::Seconds(kVulnerablePauseSeconds);
  const std::string name = tutorial_names::InterruptionName(kind);
  tutorial_journal::Step(GetEngine(), "interruption " + name);
  ShowHelpMessage(help);
  HighlightFightElement(help.m_Highlight);
  fight::GameManager* game = Game();
  if (game != nullptr) game->TrackTutorialInterruption(name, true);
  const fight::FightPlaybackLinks* playback = game != nullptr ? ui::kit::Seated(m_Playback) : nullptr;
  // With visuals off there is nothing to read, so the wait is skipped; the tracking and the
  // clean-up below still run.
  if (playback == nullptr || !playback->IsNoVisuals()) {
    waiting_ = true;
    float clock = 0.0f;
    if (kind == InterruptionType::FIRST_VINES_TRAP_PLAYED) {
      // A made-up click action stands as the current one, so that code asking CurrentAction sees
      // the vines card as the thing to click. It is reset once the wait ends.
      RoundActions click;
      click.m_ActionType = ActionType::CLICK_SKILL;
      click.m_SkillDefId = kVinesSkillId;
      m_CurrentAction = click;
      co_await engine::Seconds(kVinesHandDelaySeconds);
      fight::RaidUIManager* screen = game != nullptr ? game->m_RaidUIManager.Get() : nullptr;
      const auto played = m_HighlightReferences.find(HighlightType::CARD_PLAYED);
      const TutorialHighlightHandler* element = played != m_HighlightReferences.end() ? played->second.Get() : nullptr;
      if (screen != nullptr && element != nullptr)
        screen->ShowHandClickingTarget(true, element->GetObject().GetTransform().Position());
      // Until the card's details have been opened and closed again; a fight
      // that plays itself reads nothing unless a tutorial player has the
      // controls of a scripted round, so its wait ends at once.
      bool opened = false;
      // opened remembers that the details were seen, since being closed alone is also the state
      // before they open. Details closed, open, open, closed ends the wait at the fourth check.
      // NextAction ends it too, by clearing waiting_.
      co_await engine::Until([this, &opened] {
        const fight::GameManager* playing = Game();
        if (playing != nullptr && fight::AutoplaysInput(*playing)) return true;
        const bool details = SkillDetailsShown();
        opened = opened || details;
        return !waiting_ || (opened && !details);
      });
      if (screen != nullptr) screen->ShowHandClickingTarget(false, {});
      m_CurrentAction.reset();
    } else {
      // A timer of 0 waits for a tap or NextAction without limit. With a timer of 2 and frames of
      // 0.5 seconds, the clock reaches 2.0 after four frames and the loop ends. A tap can end
      // either form sooner.
      while ((help.m_Timer == 0.0f || clock < help.m_Timer) && waiting_) {
        // Yielding before the tap is checked keeps the press that raised the interruption from
        // closing it in the same frame.
        co_await engine::NextFrame();
        if (help.m_Timer > 0.0f) clock += GetEngine().GetTime().Delta();
        if (ClickedToContinue()) waiting_ = false;
      }
    }
    // Needed when the timer ran out, as waiting_ is still true then and IsWaitingForAction would
    // go on reporting a wait.
    waiting_ = false;
  }
  if (game != nullptr) game->TrackTutorialInterruption(name, false);
  HideHelpMessage();
  UnhighlightFightElement(help.m_Highlight);
}

// Does nothing unless the script asks for the welcome. The panel is tracked as a step at its start
// and end, and closes on the same check as the messages, so a fight playing itself without a
// tutorial player needs no tap.
engine::Task GameplayTutorialManager::ShowRanWelcome() {
  if (!config_ || !config_->m_RanWelcome) co_return;
  GameUtils::PlaySound(SoundId::TUTORIAL_RAN_POPUP);
  std::string text = GameUtils::GetTranslation(config_->m_RanWelcomeText);
  // The script's raw text stands in for a missing translation.
  if (text.empty()) text = config_->m_RanWelcomeText;
  if (engine::Label* label = m_TextRanWelcome.Get()) label->SetText(text);
  if (engine::Object* panel = m_ContainerRanWelcome.Get()) panel->SetActive(true);
  tutorial_journal::Step(GetEngine(), "welcome \"" + text + "\"");
  fight::GameManager* game = Game();
  if (game != nullptr) game->TrackTutorialStep("Ran_Popup", 1, true, true, false);
  co_await engine::Until([this] { return ClickedToContinue(); });
  if (game != nullptr) game->TrackTutorialStep("Ran_Popup", 1, true, false, false);
  if (engine::Object* panel = m_ContainerRanWelcome.Get()) panel->SetActive(false);
}

}  // namespace fight

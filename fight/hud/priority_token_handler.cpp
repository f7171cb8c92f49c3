/*
 * Keeps the priority coin in step with the side that acts first and runs the opening toss as a
 * coroutine. InitializeCoin settles the side, starts a spawn sequence and waits frame by frame for
 * m_FirstAnimationFinished, which the end of the sequence, a missing sequence or PermanentHide
 * sets. From then on Refresh flips the coin when the side changes. m_Initialized divides the two
 * phases: the first successful refresh sets it and plays no flip.
 */
#include "fight/hud/priority_token_handler.h"

#include "core/audio/sound_id.h"
#include "core/text/translation.h"
#include "core/utils/pointer_input.h"
#include "core/utils/sound.h"
#include "engine/core/engine.h"
#include "engine/ui/ui_group.h"
#include "fight/cards/playback_visuals.h"
#include "fight/scene/raid_journal.h"
#include "ui/kit/controls.h"

namespace fight {

const char* ToString(PriorityTokenHandler::CoinAnim anim) {
  using A = PriorityTokenHandler::CoinAnim;
  switch (anim) {
    case A::SPAWN_1:
      return "SPAWN_1";
    case A::SPAWN_2:
      return "SPAWN_2";
    case A::FLIP_TO_1:
      return "FLIP_TO_1";
    case A::FLIP_TO_2:
      return "FLIP_TO_2";
  }
  return "UNKNOWN";
}

PriorityTokenHandler::PriorityTokenHandler() {
  // The sequences find their receivers by these strings, so a name changed here has to change
  // there too.
  RegisterCall("EndOfAnimation", &PriorityTokenHandler::EndOfAnimation);
  RegisterCall("AnimationEventMoveCoinToReady", &PriorityTokenHandler::AnimationEventMoveCoinToReady);
  RegisterCall("PlayCoinSound1st", &PriorityTokenHandler::PlayCoinSound1st);
  RegisterCall("PlayCoinSound2st", &PriorityTokenHandler::PlayCoinSound2st);
  RegisterCall("PlayCoinflipSound", &PriorityTokenHandler::PlayCoinflipSound);
}

void PriorityTokenHandler::Show(bool show, bool refresh) {
  if (m_PermanentlyHidden) return;
  // Hiding does not deactivate the object; it only lets the parent groups fade the token again.
  SetIgnoreParentGroups(show);
  if (show && refresh) Refresh();
}

void PriorityTokenHandler::Refresh() {
  // An inactive token stays uninitialised, so its first side is still read later.
  if (!GetObject().ActiveInTree()) return;
  const RaidWidgetLinks* fight = m_Fight.Get();
  // Remembered because m_Initialized is set below, while the last line still needs to know whether
  // this was the first refresh.
  const bool wasInitialized = m_Initialized;
  bool side = false;
  if (wasInitialized) {
    side = fight != nullptr && fight->ScreenPlayerActsFirst();
    // Without a change nothing replays. If the player was first and now is not, FLIP_TO_2 plays
    // and the glow at index 1 shows.
    if (side == m_PlayerFirst) return;
  } else {
    // The first side comes from the simulator, later ones from the screen's flag. With no fight
    // linked, it counts as the opponent's.
    side = fight != nullptr && fight->SimulatorPlayerHasPriority();
  }
  m_PlayerFirst = side;
  if (wasInitialized) PlayAnim(side ? CoinAnim::FLIP_TO_1 : CoinAnim::FLIP_TO_2);
  m_Initialized = true;
  ShowGlows();
  // A flip is already journalled by PlayAnim.
  if (!wasInitialized) Journal("none");
}

void PriorityTokenHandler::ShowGlows() {
  const std::size_t shown = m_PlayerFirst ? 0 : 1;
  for (std::size_t i = 0; i < m_Glows.size(); ++i) ui::kit::SetShown(m_Glows[i], m_Initialized && i == shown);
}

void PriorityTokenHandler::PermanentHide() {
  m_PermanentlyHidden = true;
  GetObject().SetActive(false);
  // Nothing waits for a toss that can no longer come.
  m_FirstAnimationFinished = true;
  Journal("none");
}

engine::Task PriorityTokenHandler::InitializeCoin() {
  if (m_Initialized) {
    // A token shown (and so refreshed) before its toss: the toss will not
    // run, so it counts as finished once.
    if (!m_FirstAnimationFinished) FinishToss();
    co_return;
  }
  ui::kit::SetShown(m_Background, true);
  // Has to precede Refresh, which ignores an inactive object; the caption and the toss below then
  // use the side it found.
  GetObject().SetActive(true);
  SetIgnoreParentGroups(true);
  Refresh();
  ui::kit::SetText(m_TextPlayFirst, GameUtils::GetTranslation(m_PlayerFirst ? "GAMEPLAY/TID_YOU_PLAY_FIRST"
                                                                            : "GAMEPLAY/TID_YOU_PLAY_SECOND"));
  co_await PlayCoinToss();
  // EndOfAnimation hides the backdrop too, but a toss that ended without its sequence only gets
  // here.
  ui::kit::SetShown(m_Background, false);
}

engine::Task PriorityTokenHandler::PlayCoinToss() {
  const CoinAnim anim = m_PlayerFirst ? CoinAnim::SPAWN_1 : CoinAnim::SPAWN_2;
  // Without its sequence the toss could never end: it counts as finished.
  if (!PlayAnim(anim)) {
    FinishToss();
  } else if (fight::PlaybackHasNoVisuals(GetEngine())) {
    // Without visuals the toss jumps to its end, its events run as there.
    CompleteToss(anim);
  }
  // The flag is tested before input and before waiting, so a toss already finished returns in the
  // same frame. A press jumps the sequence to its end, whose event sets the flag for the next
  // pass.
  for (;;) {
    if (m_FirstAnimationFinished) co_return;
    if (GameUtils::WasAnyInputPressedThisFrame()) CompleteToss(anim);
    co_await engine::NextFrame();
  }
}

void PriorityTokenHandler::CompleteToss(CoinAnim anim) {
  const engine::Ref<engine::Sequencer>* sequence = m_CoinAnims.Find(anim);
  if (sequence != nullptr && sequence->Get() != nullptr) sequence->Get()->CompleteNow(true);
}

// Refresh ignores the result: with a flip sequence missing, the side and glows still change and
// only the movement is lost.
bool PriorityTokenHandler::PlayAnim(CoinAnim anim) {
  const engine::Ref<engine::Sequencer>* sequence = m_CoinAnims.Find(anim);
  if (sequence == nullptr || sequence->Get() == nullptr) {
    GetEngine().GetJournal().Error("game", std::string("the priority coin has no sequence ") + ToString(anim));
    return false;
  }
  sequence->Get()->Play();
  Journal(ToString(anim));
  return true;
}

void PriorityTokenHandler::EndOfAnimation() {
  FinishToss();
  ui::kit::SetShown(m_Background, false);
}

// Sets the flag before journalling, so the line written here already reports the toss as finished.
// A missing fight link skips the reveal but still ends the wait.
void PriorityTokenHandler::FinishToss() {
  m_FirstAnimationFinished = true;
  if (RaidWidgetLinks* fight = m_Fight.Get()) {
    fight->ShowReadyButton(true);
    fight->ShowManaBar(true);
    fight->ShowManaBall(true);
  }
  Journal("none");
}

void PriorityTokenHandler::PlayCoinSound1st() { GameUtils::PlaySound(SoundId::START_MATCH_COIN); }

void PriorityTokenHandler::PlayCoinSound2st() { GameUtils::PlaySound(SoundId::START_MATCH_COIN_2ND); }

void PriorityTokenHandler::PlayCoinflipSound() { GameUtils::PlaySound(SoundId::MATCH_COINFLIP); }

// Without a UiGroup on the object this does nothing, and IgnoresParentGroups answers false.
void PriorityTokenHandler::SetIgnoreParentGroups(bool ignore) {
  if (engine::UiGroup* group = GetObject().Get<engine::UiGroup>()) group->SetIgnoreParentGroups(ignore);
}

bool PriorityTokenHandler::IgnoresParentGroups() const {
  const engine::UiGroup* group = GetObject().Get<engine::UiGroup>();
  return group != nullptr && group->IgnoreParentGroups();
}

// Writes the state as it stands at the call, so callers change their fields first.
void PriorityTokenHandler::Journal(const char* anim) const {
  fight::RaidJournal(GetEngine(), "coin",
                     {{"init", fight::Flag(m_Initialized)},
                      {"anim", anim},
                      {"side", m_PlayerFirst ? "1" : "2"},
                      {"finished", fight::Flag(m_FirstAnimationFinished)}});
}

}  // namespace fight

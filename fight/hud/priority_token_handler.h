// `PriorityTokenHandler`: the coin that shows which side acts first in the
// round. At the start of a fight it plays the coin toss (a backdrop, the
// coin coming in on the side that acts first, a caption), whose end reveals
// the ready button, the mana bar and the mana ball; later, whenever priority
// passes, the coin flips to the other side. Behind the coin glows the
// colour of the side that acts first (none before the first refresh).
// Shown, it ignores the parent
// groups (it stays visible while the interface is faded out); hidden, it
// follows them. The coin's sequences call its receivers by name, the
// misspelled `PlayCoinSound2st` included. Changes are journalled on
// "fight.raid".
#pragma once

#include <vector>

#include "core/base/serialized_dictionary.h"
#include "core/slots/slot.h"
#include "engine/anim/sequencer.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/task.h"
#include "engine/core/tracked.h"
#include "engine/ui/label.h"
#include "fight/hud/raid_widget_links.h"
#include "ui/kit/refs.h"

namespace fight {

// The handles its layout binds, in one value: a copy (a template's
// instance) copies every one of them.
struct PriorityTokenRefs : ui::kit::Refs<PriorityTokenRefs> {
  engine::Ref<engine::Object> m_CoinMesh;
  // One glow a side, by the coin's sides: the local player's first, then
  // the opponent's; the one of the side acting first shows.
  std::vector<engine::Ref<engine::Object>> m_Glows;
  engine::Ref<engine::Object> m_FinalPosition;
  engine::Ref<engine::Object> m_Background;
  engine::Ref<engine::Label> m_TextPlayFirst;
};

class PriorityTokenHandler : public engine::Component, public PriorityTokenRefs {
 public:
  // Side 1: the local player acts first; side 2: the opponent.
  enum class CoinAnim { SPAWN_1 = 0, SPAWN_2 = 1, FLIP_TO_1 = 2, FLIP_TO_2 = 3 };

  // The coin's sequences by animation.
  class CoinAnimsDictionary : public SerializedDictionary<CoinAnim, engine::Ref<engine::Sequencer>> {};

  PriorityTokenHandler();
  PriorityTokenHandler(const PriorityTokenHandler&) = default;

  // The raid screen's priority flag and mana ball, the simulator's
  // priority, and what the end of the toss reveals.
  Slot<RaidWidgetLinks> m_Fight;
  bool m_PlayerFirst = false;
  bool m_Initialized = false;
  bool m_PermanentlyHidden = false;
  bool m_CoinMovedToReady = false;
  bool m_FirstAnimationFinished = false;
  CoinAnimsDictionary m_CoinAnims;

  void Show(bool show, bool refresh);
  void Refresh();
  void PermanentHide();
  engine::Task InitializeCoin();
  // False (an error line) when the coin has no sequence for it.
  bool PlayAnim(CoinAnim anim);

  // ---- receivers of the coin's sequences ----
  void EndOfAnimation();
  void AnimationEventMoveCoinToReady() { m_CoinMovedToReady = true; }
  void PlayCoinSound1st();
  void PlayCoinSound2st();
  void PlayCoinflipSound();

  // Whether the token ignores its parent groups (shows through a hidden
  // interface).
  bool IgnoresParentGroups() const;

 private:
  void SetIgnoreParentGroups(bool ignore);
  // The glow of the side shown, none while uninitialised.
  void ShowGlows();
  engine::Task PlayCoinToss();
  // Jumps the toss's sequence to its end, its events included.
  void CompleteToss(CoinAnim anim);
  // The toss ends as its sequence would end it.
  void FinishToss();
  void Journal(const char* anim) const;
};

const char* ToString(PriorityTokenHandler::CoinAnim anim);

}  // namespace fight

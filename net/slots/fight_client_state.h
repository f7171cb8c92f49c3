// `FightClientState`: what the match requests ask of the fight client: whether
// it is posting a round's actions right now, and its silent re-check of the
// match, which it repeats on its own schedule.
#pragma once

class FightClientState {
 public:
  virtual ~FightClientState() = default;

  // The fight client's `m_SendingActions`.
  virtual bool IsSendingActions() const = 0;
  virtual void RepeatCheckMatchSilent(int retriesLeft) = 0;
};

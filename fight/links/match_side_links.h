// `MatchSideLinks`: what the fight's summary tab reads of the match manager:
// the match's data (the players' names, avatars and ranks) and whether the
// local player is player 1. The match manager answers it; the fight
// controller hands out the one it took its match from
// (`FightControllerLinks::FightMatchManager`), and the fight widgets' seats
// answer the one on the persistent root (`RaidWidgetSeats::m_MatchSide`).
// Answered by `MatchManager` (`fight/matchmaking/`).
#pragma once

namespace Raid {
class MatchData;
}  // namespace Raid

namespace fight {

class MatchSideLinks {
 public:
  virtual ~MatchSideLinks() = default;

  // Null before match data has arrived.
  virtual const Raid::MatchData* GetMatchData() const = 0;
  virtual bool LocalIsPlayer1() const = 0;

 protected:
  MatchSideLinks() = default;
  MatchSideLinks(const MatchSideLinks&) = default;
  MatchSideLinks& operator=(const MatchSideLinks&) = default;
};

}  // namespace fight

// The online match the local backend serves to a queued player, and
// what was played of it: the match document and first seeds it hands out,
// when the matchmaker finds it and when it starts, the generator of the
// seeds of rounds nobody scripted, and how the rewards of the played match
// are worked out. A stand-in: no game rule lives here.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace local_backend {

// One match as the backend saw it being played.
struct PlayedMatch {
  std::string matchId;
  // The match data handed out (its player 1 is the queued player).
  nlohmann::json matchData;
  // The three first seeds, then three per answered round.
  std::vector<std::int32_t> seeds;
  // The "m_RoundActions" of each answered round, in order.
  std::vector<nlohmann::json> rounds;
  // 1 or 2 once a side surrendered, else 0.
  std::int32_t surrenderIndex = 0;
};

struct ServedMatch {
  // A Raid.MatchData document.
  nlohmann::json matchData;
  std::vector<std::int32_t> firstSeeds{1, 2, 3};
  // The matchmaker's poke that finds the match (1: the first); a raid or a
  // friendly join finds it at once.
  int pokesToFind = 1;
  // The opponent check that starts the match; 0 starts it when its data is
  // fetched.
  int checksToStart = 0;
  // How long the queue's answer waits once the backend has queued (and, for
  // a raid, found) the match: its notification can reach the client first.
  std::int64_t queueAnswerDelayMs = 0;
  // Seeds the generator of the rounds nobody scripted.
  std::uint32_t roundSeed = 1;
  // The emote id (an AssetId document) the opponent sends once, as the
  // match's first round is answered; none sends nothing.
  std::optional<nlohmann::json> opponentEmote;
  // The rewards payload (a ValidateResponse) of the played match; none
  // answers an empty outcome.
  std::function<nlohmann::json(const PlayedMatch&)> rewards;
};

}  // namespace local_backend

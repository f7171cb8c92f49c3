/*
 * Reads the signed-in player's stored tutorial date and returns the whole text unchanged when its
 * leading time is recent enough. Each failed check ends in an empty string, so a caller can't tell
 * the cases apart.
 */
#include "core/utils/pending_tutorial_date.h"

#include <charconv>
#include <cstdint>
#include <string_view>

#include "core/paths/tracking_events.h"
#include "core/slots/player_view.h"
#include "core/time/server_now.h"
#include "core/utils/manager_access.h"
#include "engine/core/engine.h"

namespace GameUtils {

namespace {

// The first space-separated token as a whole number of milliseconds.
bool ParseFirstToken(std::string_view text, std::int64_t& value) {
  // Without a space, find gives npos and substr takes the whole text; a leading space gives an
  // empty token.
  const std::string_view token = text.substr(0, text.find(' '));
  if (token.empty()) return false;
  const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), value);
  // The number must fill the token: "12x" parses 12 but stops early and fails, as does a number
  // too large for 64 bits.
  return error == std::errc() && end == token.data() + token.size();
}

}  // namespace

std::string GetPendingNewTutorialDate() {
  engine::Engine* engine = engine::Engine::Current();
  const PlayerView* player = GetPlayerView();
  if (engine == nullptr || player == nullptr) return {};
  const std::string key = std::string(TrackingEvents::NewTutoDate) + player->GetPlayerId();
  const engine::Prefs& prefs = engine->GetPrefs();
  if (!prefs.HasKey(key)) return {};
  std::string stored = prefs.GetString(key);
  std::int64_t offeredMs = 0;
  if (!ParseFirstToken(stored, offeredMs)) return {};
  // Both bounds are inclusive: a time equal to either passes.
  if (offeredMs > ServerNowMs(*engine) || offeredMs < PreviousDayEpochMs(2)) return {};
  return stored;
}

}  // namespace GameUtils

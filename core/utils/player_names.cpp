/*
 * Chooses the text shown for a player and builds names that carry the backend target as a prefix.
 * The display name depends on the signed-in player only when the given name looks generated from
 * the id; the environment key asks the backend manager on each call.
 */
#include "core/utils/player_names.h"

#include <algorithm>

#include "core/slots/manager_slots.h"
#include "core/text/translation.h"
#include "core/utils/manager_access.h"

namespace GameUtils {

namespace {

constexpr std::size_t kGeneratedNameLength = 10;

// Changes ASCII letters only, so the bytes of multi-byte UTF-8 characters stay intact.
std::string Lowered(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
  return text;
}

// Counts UTF-8 characters by skipping continuation bytes (10xxxxxx): "é" is two bytes but counts
// once.
std::size_t CharacterCount(std::string_view text) {
  return static_cast<std::size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0u) != 0x80u; }));
}

}  // namespace

std::string GetPlayerDisplayName(std::string_view playerId, std::string_view name, bool lower) {
  std::string shown = lower ? Lowered(std::string(name)) : std::string(name);
  if (CharacterCount(shown) < kGeneratedNameLength || !playerId.starts_with(shown)) return shown;
  const PlayerView* player = GetPlayerView();
  // Without a player view nobody counts as local, so the text is the one for other players.
  const bool local = player != nullptr && player->GetPlayerId() == playerId;
  std::string text = GetTranslation(local ? "MISC/TID_YOU" : "POPUPS/TID_PLAYER");
  return lower ? Lowered(std::move(text)) : text;
}

std::string GetEnvironmentKey(std::string_view name) {
  const BackendTargetSource* source =
      RequireCurrent(&ManagerSlots::backendTarget, "backend manager", "GetEnvironmentKey");
  if (source == nullptr) return std::string(name);
  switch (source->GetBackendTarget()) {
    case BackendTarget::DEV:
      return "dev_" + std::string(name);
    case BackendTarget::STAGE:
      return "stage_" + std::string(name);
    case BackendTarget::DEMO:
      return "demo_" + std::string(name);
    case BackendTarget::PROD:
      return "prod_" + std::string(name);
  }
  // Reached only by a value outside the four cases.
  return std::string(name);
}

}  // namespace GameUtils

// The combat log's layout at the 1920 x 1080 reference: the log button, the
// phone log panel, the small desktop log, the last-card display, and the
// four entry templates (registered once in the engine's templates).
#pragma once

#include "engine/core/object.h"

namespace engine {
class Templates;
}

namespace fight {

class CombatLogManager;
struct CombatLogEntryServices;
struct CombatLogServices;

struct CombatLogControls {
  static constexpr const char* kRoot = "CombatLog";
  static constexpr const char* kLogButton = "LogButton";
  static constexpr const char* kLogPanel = "LogPanel";
  static constexpr const char* kLogList = "LogList";
  static constexpr const char* kSmallLog = "SmallLog";
  static constexpr const char* kSmallLogBackground = "SmallLogBackground";
  static constexpr const char* kSmallLogList = "SmallLogList";
  static constexpr const char* kCardPlayed = "LogCardPlayed";
  static constexpr const char* kEntryText = "Text";
  static constexpr const char* kEntryFrame = "Frame";
  static constexpr const char* kEntryPicture = "Picture";
  static constexpr const char* kEntryCancelled = "Cancelled";
  static constexpr const char* kEntryEffect = "Sparkle";

  static constexpr const char* kSkillEntry = "CombatLogSkillEntry";
  static constexpr const char* kPassiveEntry = "CombatLogPassiveEntry";
  static constexpr const char* kRoundEntry = "CombatLogRoundEntry";
  static constexpr const char* kCustomEntry = "CombatLogCustomEntry";
};

// The entries' templates, whose handlers are handed `services` (the first
// registration's stay).
void RegisterCombatLogEntryTemplates(engine::Templates& templates, const CombatLogEntryServices& services);

// Builds the log under `parent` and returns its manager (not yet set up),
// handed `services`.
CombatLogManager& BuildCombatLogLayout(engine::Object& parent, const CombatLogServices& services);

}  // namespace fight

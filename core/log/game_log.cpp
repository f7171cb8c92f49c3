#include "core/log/game_log.h"

#include <iostream>
#include <string>

#include "engine/core/engine.h"

namespace GameUtils::GameLog {

namespace {

constexpr std::string_view kChannel = "game";
constexpr std::string_view kStackTraceText = "Stack trace: not available (no stack trace support in this build)";

void WriteError(std::string_view text) {
  if (engine::Engine* engine = engine::Engine::Current()) {
    engine->GetJournal().Error(std::string(kChannel), std::string(text));
  } else {
    std::cerr << "[game] " << text << '\n';
  }
}

}  // namespace

void LogError(std::string_view message, bool withStackTrace) {
  WriteError(message);
  if (withStackTrace) WriteError(kStackTraceText);
}

}  // namespace GameUtils::GameLog

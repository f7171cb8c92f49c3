/*
 * Sends game errors to the engine's journal and the tracking service, and counts them for the
 * whole process. Exceptions take a separate path to the crash reporter and do not touch the count.
 */
#include "core/log/game_log.h"

#include <atomic>
#include <iostream>
#include <string>

#include "core/log/error_count.h"
#include "core/slots/manager_slots.h"
#include "engine/core/engine.h"

namespace GameUtils {

namespace {

constexpr std::string_view kChannel = "game";
constexpr std::string_view kStackTraceText = "Stack trace: not available (no stack trace support in this build)";

// Atomic so that reports from several threads are not lost; relaxed order is enough because no
// other data is published through it.
std::atomic<std::uint64_t> reported{0};

void Report(std::string_view text) {
  // Counted before the engine is looked up, so errors written to stderr count too.
  reported.fetch_add(1, std::memory_order_relaxed);
  engine::Engine* engine = engine::Engine::Current();
  if (engine == nullptr) {
    std::cerr << "[game] " << text << '\n';
    return;
  }
  engine->GetJournal().Error(std::string(kChannel), std::string(text));
  if (TrackingSink* tracking = SlotsOf(*engine).tracking.Get()) tracking->ErrorEvent(text);
}

}  // namespace

std::uint64_t GameLog::ErrorsReported() { return reported.load(std::memory_order_relaxed); }

void GameLog::LogError(std::string_view message, bool withStackTrace) {
  Report(message);
  // The second report raises the count again, so one call with the flag adds 2.
  if (withStackTrace) Report(kStackTraceText);
}

void LogException(std::exception_ptr error) {
  if (error == nullptr) return;
  ManagerSlots* slots = CurrentSlots();
  platform::CrashReporter* reporter =
      slots != nullptr ? slots->Require(slots->crashReporter, "crash reporter", "LogException") : nullptr;
  if (reporter != nullptr) reporter->LogException(std::move(error));
}

}  // namespace GameUtils

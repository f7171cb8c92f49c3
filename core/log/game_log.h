// The game log: the one logger of the game code. Information and warnings
// cost nothing and write nothing; errors go to the journal (channel "game")
// and, when a tracking service is in its slot, to its error events.
// Exceptions go to the crash reporter.
#pragma once

#include <exception>
#include <string_view>

namespace GameUtils {
namespace GameLog {

// The name the log file would have; nothing writes a file.
inline constexpr std::string_view kLogFileName = "tolkLogs.txt";

inline void Log(std::string_view /*message*/, bool /*flag*/ = false) {}
inline void LogWarning(std::string_view /*message*/, bool /*flag*/ = false) {}

// One journal error and one tracking error event with the message. With
// `withStackTrace`, a second of each stands for the stack trace: C++ has no
// portable way to print one.
void LogError(std::string_view message, bool withStackTrace = false);

}  // namespace GameLog

// Passes an exception (with the ones nested in it) to the crash reporter of
// the platform services; without one in its slot, a journal warning.
void LogException(std::exception_ptr error);

}  // namespace GameUtils

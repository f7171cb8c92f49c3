// Journal checks shared by the stand-in tests: that no entry carries a
// secret anywhere (text or field), and the thread errors of the engine.
#pragma once

#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "engine/core/journal.h"

namespace platform::test_support {

inline ::testing::AssertionResult JournalHides(const engine::Journal& journal, std::string_view secret) {
  for (const engine::JournalEntry& entry : journal.Entries()) {
    const std::string line = engine::Journal::Format(entry);
    bool leaked = entry.text.find(secret) != std::string::npos || line.find(secret) != std::string::npos;
    for (const auto& field : entry.fields) {
      leaked = leaked || field.key.find(secret) != std::string::npos || field.value.find(secret) != std::string::npos;
    }
    if (leaked) return ::testing::AssertionFailure() << "the journal shows the secret: " << line;
  }
  return ::testing::AssertionSuccess();
}

// Errors of the engine's one-thread check (object calls off the main thread).
inline std::size_t ThreadErrors(const engine::Journal& journal) { return journal.Count("thread"); }

}  // namespace platform::test_support

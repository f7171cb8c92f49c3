// The journal lines of the tutorials, the fight's and the menus' alike: the
// steps on "tutorial", what the player is shown (highlights, hand, arrow,
// overlay) on "tutorial.ui".
#pragma once

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/journal.h"
#include "engine/core/vector_math.h"

namespace tutorial_journal {

inline constexpr const char* kChannel = "tutorial";
inline constexpr const char* kUiChannel = "tutorial.ui";

// "x,y" rounded to whole pixels.
std::string Point(engine::Vec3 point);

inline void Step(engine::Engine& engine, std::string text, std::vector<engine::JournalField> fields = {}) {
  engine.GetJournal().Info(kChannel, std::move(text), std::move(fields));
}

inline void Ui(engine::Engine& engine, std::string text, std::vector<engine::JournalField> fields = {}) {
  engine.GetJournal().Info(kUiChannel, std::move(text), std::move(fields));
}

}  // namespace tutorial_journal

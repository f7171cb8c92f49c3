/*
 * Reports a shortfall twice: as a journal error and in the engine's RunShortfalls list.
 */
#include "tools/client/run_shortfalls.h"

#include "engine/core/engine.h"

namespace tools {

void NoteShortfall(engine::Engine& engine, const std::string& text) {
  engine.GetJournal().Error("client", text);
  engine.Facility<RunShortfalls>().missed.push_back(text);
}

}  // namespace tools

// `ContentLocator`: one per engine, set by the start-up, through which
// definitions reach what lives above them: the definition database (filled
// by its manager once it exists) and the counter of asset loads under way
// (the locator's own until the memory manager hands it its counter).
#pragma once

#include "content/locator/definition_database.h"
#include "content/locator/load_counter.h"
#include "core/slots/slot.h"

namespace engine {
class Engine;
}

class ContentLocator {
 public:
  explicit ContentLocator(engine::Engine& engine) : engine_(engine) {}

  Slot<DefinitionDatabase> database;

  // The counter in use: the one set, or the locator's own.
  LoadCounter& Counter() { return counter_ != nullptr ? *counter_ : ownCounter_; }
  // Null goes back to the locator's own counter. The counter must outlive
  // its place here, or be cleared first.
  void SetCounter(LoadCounter* counter) { counter_ = counter; }

  engine::Engine& GetEngine() const { return engine_; }

 private:
  engine::Engine& engine_;
  LoadCounter ownCounter_;
  LoadCounter* counter_ = nullptr;
};

// The locator of an engine.
ContentLocator& ContentOf(engine::Engine& engine);
// The locator of the current engine; null when no engine runs.
ContentLocator* CurrentContent();

/*
 * Gives access to the engine's content locator and counts asset loads under way. A PendingLoad
 * raises the counter when it is created and lowers it once, on Finish or at the latest on
 * destruction.
 */
#include "content/locator/content_locator.h"

#include "engine/core/engine.h"

ContentLocator& ContentOf(engine::Engine& engine) { return engine.Facility<ContentLocator>(); }

ContentLocator* CurrentContent() {
  engine::Engine* engine = engine::Engine::Current();
  return engine != nullptr ? &ContentOf(*engine) : nullptr;
}

PendingLoad::PendingLoad(LoadCounter& counter) : counter_(&counter), alive_(counter.alive_) { ++counter.m_Counter; }

PendingLoad::~PendingLoad() { Finish(); }

void PendingLoad::Finish() {
  // Makes a second call harmless, so an explicit Finish followed by the destructor lowers the
  // counter only once.
  if (finished_) return;
  finished_ = true;
  // The counter may be gone before the load ends; its expired token then keeps the pointer from
  // being used.
  if (!alive_.expired()) --counter_->m_Counter;
}

std::shared_ptr<PendingLoad> StartPendingLoad() {
  // Without a running engine there is no counter, so callers must expect null.
  ContentLocator* content = CurrentContent();
  if (content == nullptr) return nullptr;
  return std::make_shared<PendingLoad>(content->Counter());
}

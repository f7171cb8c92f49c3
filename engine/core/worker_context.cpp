/*
 * Counts nested scopes per thread, so leaving an inner one keeps Active true.
 */
#include "engine/core/worker_context.h"

namespace engine {

namespace {
thread_local int depth = 0;
}

WorkerContext::Scope::Scope() { ++depth; }
WorkerContext::Scope::~Scope() { --depth; }
bool WorkerContext::Active() { return depth > 0; }

}  // namespace engine

// The dispatch templates of pointer_event.h.
#pragma once

#include <exception>
#include <string>

#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"

namespace engine::events {

namespace detail {
void ReportHandlerFailure(Object& target, const char* what);
}

// Searches from `index` and leaves it at the component found, so a null result leaves it at or
// past the component count.
template <class H>
H* FirstHandler(const Object& target, std::size_t& index) {
  for (; index < target.ComponentCount(); ++index) {
    Component& c = target.ComponentAt(index);
    if (!c.IsActiveAndEnabled()) continue;
    if (auto* handler = dynamic_cast<H*>(&c)) return handler;
  }
  return nullptr;
}

template <class H, class F>
bool Execute(Object* target, F&& fn) {
  // An inactive target hears nothing, and the caller gets false as if it had no handler.
  if (target == nullptr || !target->ActiveInTree()) return false;
  bool handled = false;
  // A snapshot: handlers may add or remove components.
  std::vector<Ref<Component>> found;
  for (std::size_t i = 0; i < target->ComponentCount(); ++i) {
    Component& c = target->ComponentAt(i);
    if (c.IsActiveAndEnabled() && dynamic_cast<H*>(&c) != nullptr) found.emplace_back(c);
  }
  // The list holds tracked references, so a component destroyed by an earlier handler reads as
  // null here, and one disabled meanwhile is skipped.
  for (const Ref<Component>& ref : found) {
    Component* c = ref.Get();
    if (c == nullptr || !c->IsActiveAndEnabled()) continue;
    // Set before the call, so a handler that throws still counts as having handled the event, and
    // the remaining ones still run.
    handled = true;
    try {
      fn(*dynamic_cast<H*>(c));
    } catch (const std::exception& e) {
      detail::ReportHandlerFailure(*target, e.what());
    } catch (...) {
      detail::ReportHandlerFailure(*target, "unknown exception");
    }
  }
  return handled;
}

template <class H>
Object* HandlerOf(Object* start) {
  for (Object* o = start; o != nullptr; o = o->Parent()) {
    if (!o->ActiveInTree()) continue;
    std::size_t index = 0;
    if (FirstHandler<H>(*o, index) != nullptr) return o;
  }
  return nullptr;
}

// Stops at the nearest object with a handler; its parents are not told, even if the handler
// throws.
template <class H, class F>
Object* ExecuteUp(Object* start, F&& fn) {
  Object* target = HandlerOf<H>(start);
  if (target != nullptr) Execute<H>(target, fn);
  return target;
}

}  // namespace engine::events

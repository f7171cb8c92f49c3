/*
 * Implements a component's enabled flag and its table of calls by name, and hands out the type
 * numbers. AddCall keeps one entry per name, replacing the function on a repeat, so the lookups
 * can stop at the first match.
 */
#include "engine/core/component.h"

#include <atomic>

#include "engine/core/component_kind.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"

namespace engine {

namespace detail {

std::uint32_t NextComponentKind() {
  static std::atomic<std::uint32_t> next{0};
  // Relaxed order is enough: the numbers need only be distinct, and no other data is published
  // through them.
  return next.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace detail

Component::~Component() = default;

// object_ stays null in the copy. The copied calls still work because those built by RegisterCall
// take the component as an argument instead of capturing it.
Component::Component(const Component& other) : Tracked(other), enabled_(other.enabled_), calls_(other.calls_) {}

Engine& Component::GetEngine() const { return object_->GetEngine(); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  // Without an object there is no engine to ask, so before attachment only the flag changes.
  if (object_ != nullptr && !GetEngine().CheckMainThread("Component::SetEnabled")) return;
  enabled_ = enabled;
  if (object_ != nullptr) GetEngine().RefreshComponent(*this);
}

bool Component::CallByName(std::string_view name, const CallArg& arg) {
  for (const auto& call : calls_) {
    if (call.name == name) {
      // A copy: the call may register more calls and move the table.
      const CallFn fn = call.fn;
      fn(*this, arg);
      return true;
    }
  }
  return false;
}

bool Component::HasCall(std::string_view name) const {
  for (const auto& call : calls_) {
    if (call.name == name) return true;
  }
  return false;
}

void Component::AddCall(std::string name, CallFn fn) {
  for (auto& call : calls_) {
    if (call.name == name) {
      call.fn = std::move(fn);
      return;
    }
  }
  calls_.push_back(NamedCall{std::move(name), std::move(fn)});
}

}  // namespace engine

/*
 * Keeps calls aimed at a component or an object, plus plain listeners, and runs both from Invoke.
 * Each AddCall fills one of the two references and leaves the other empty; Invoke picks its branch
 * by testing the object reference. Targets are looked up again at each call, since they may have
 * died meanwhile.
 */
#include "engine/core/signal.h"

#include "engine/core/engine.h"

namespace engine {

void Signal::AddCall(Component& target, std::string name, CallArg arg) {
  calls_.push_back(Call{Ref<Component>(target), {}, std::move(name), std::move(arg)});
}

void Signal::AddCall(Object& target, std::string name, CallArg arg) {
  calls_.push_back(Call{{}, Ref<Object>(target), std::move(name), std::move(arg)});
}

void Signal::AddListener(std::function<void()> listener) {
  listeners_.push_back(std::make_shared<std::function<void()>>(std::move(listener)));
}

void Signal::Invoke() const {
  // Copies: a call may change this signal (add or clear listeners).
  const std::vector<Call> calls = calls_;
  for (const Call& call : calls) {
    if (call.object.IsSet()) {
      if (Object* o = call.object.Get()) {
        o->SendCall(call.name, call.arg);
      } else if (Engine* e = Engine::Current()) {
        e->GetJournal().Warning("engine", "Signal call '" + call.name + "' skipped: its target was destroyed");
      }
      continue;
    }
    Component* c = call.component.Get();
    if (c == nullptr) {
      // A dead target cannot lead to its engine, so the current one is asked; without one the skip
      // is silent.
      if (Engine* e = Engine::Current()) {
        e->GetJournal().Warning("engine", "Signal call '" + call.name + "' skipped: its target was destroyed");
      }
      continue;
    }
    if (!c->CallByName(call.name, call.arg)) {
      c->GetEngine().GetJournal().Warning(
          "engine", "No receiver for call '" + call.name + "' on '" + c->GetObject().Name() + "'");
    }
  }
  // Copied only after the calls ran, so a listener that a call adds runs now and one it clears
  // does not. The shared pointers keep a listener alive while it clears the list.
  const auto listeners = listeners_;
  for (const auto& listener : listeners) (*listener)();
}

}  // namespace engine

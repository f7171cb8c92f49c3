// `Button`: a focusable that raises its clicked signal when clicked with the
// primary button, or submitted while selected, and is interactable.
#pragma once

#include "engine/core/signal.h"
#include "engine/input/selection.h"

namespace engine {

class Button : public Focusable, public PointerClickHandler, public SubmitHandler {
 public:
  Button() = default;
  Button(const Button& other)
      : Focusable(other), PointerClickHandler(other), SubmitHandler(other), clicked_(other.clicked_) {}

  Signal& OnClick() { return clicked_; }

  void OnPointerClick(PointerEvent& event) override;
  void OnSubmit() override;
  // What a click does: raises the signal when active and interactable.
  void Press();

 private:
  Signal clicked_;
};

}  // namespace engine

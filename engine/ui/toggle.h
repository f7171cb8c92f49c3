// `Toggle`: an on flag flipped by a click or a submit; its check graphic is
// shown while on. Setting the flag raises the changed event unless set
// without notification.
#pragma once

#include "engine/input/selection.h"
#include "engine/ui/ui_event.h"

namespace engine {

class Graphic;

class Toggle : public Focusable, public PointerClickHandler, public SubmitHandler {
 public:
  Toggle() = default;
  Toggle(const Toggle& other);

  bool IsOn() const { return on_; }
  void SetIsOn(bool on) { Set(on, true); }
  void SetIsOnWithoutNotify(bool on) { Set(on, false); }
  ValueEvent<bool>& OnValueChanged() { return changed_; }
  // The graphic shown while on (its renderer tint's alpha follows the flag).
  void SetCheckGraphic(Graphic* graphic);
  Graphic* CheckGraphic() const;

  void OnPointerClick(PointerEvent& event) override;
  void OnSubmit() override;
  void OnEnabled() override;

 private:
  void Set(bool on, bool notify);
  void ShowCheck();

  bool on_ = false;
  Ref<Graphic> check_;
  ValueEvent<bool> changed_;
};

}  // namespace engine

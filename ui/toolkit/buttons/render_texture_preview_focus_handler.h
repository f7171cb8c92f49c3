// `RenderTexturePreviewFocusHandler`: runs a designer event when its object
// becomes the selected UI object and another when it stops being it.
#pragma once

#include <optional>

#include "engine/core/component.h"
#include "engine/core/signal.h"

namespace ui {

class RenderTexturePreviewFocusHandler : public engine::Component {
 public:
  // Either may be missing; a missing one is skipped.
  std::optional<engine::Signal> m_OnSelect;
  std::optional<engine::Signal> m_OnDeSelect;

  void OnSelected() override {
    if (m_OnSelect) m_OnSelect->Invoke();
  }
  void OnDeselected() override {
    if (m_OnDeSelect) m_OnDeSelect->Invoke();
  }
};

}  // namespace ui

// `UIFader`: fades a UI subtree's canvas group to a target alpha after a
// delay. Fades are not merged: each call runs until it ends.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/task.h"

namespace engine {
class UiGroup;
}

namespace ui {

class UIFader : public engine::Component {
 public:
  // Set when the component starts, from its own object.
  engine::Ref<engine::UiGroup> m_CanvasGroup;

  // Pointer blocking follows the target at once (off for 0 or less); the
  // alpha moves after `delay` over `animTime` (at once for 0 or less).
  void FadeToAlpha(float alpha, float animTime, float delay);

  void OnStart() override;

 private:
  engine::Task Fade(float alpha, float animTime, float delay);
  engine::Task LerpAlpha(float delay, engine::Ref<engine::UiGroup> group, float start, float end, float lerpTime);
};

}  // namespace ui

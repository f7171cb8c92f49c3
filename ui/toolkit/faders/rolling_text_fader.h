// `RollingTextFader`: fades a rich-text label out character by character in
// a rolling wave about `m_RolloverCharacterSpread` characters wide; when the
// last visible character has vanished the label is rebuilt whole again.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/task.h"

namespace engine {
class Label;
}

namespace ui {

class RollingTextFader : public engine::Component {
 public:
  int m_RolloverCharacterSpread = 10;
  // Seconds of game time a tick.
  float m_BetweenCharsDelay = 0.05f;

  // Starts the rolling fade on this component; completes when it does.
  engine::Task FadeOff();

  void OnStart() override;

 private:
  engine::Task RollingFade();

  engine::Ref<engine::Label> label_;
};

}  // namespace ui

// `ScreenFader`: fades the graphic on its object (a full-screen cover or a
// panel) in and out. Each fade waits its delay in game time, then starts the
// graphic's own alpha cross-fade in real time, so that a paused game still
// fades. Fades are not merged: a later one takes over from the alpha then
// current.
#pragma once

#include "engine/core/component.h"
#include "engine/core/task.h"
#include "engine/core/tracked.h"

namespace engine {
class Graphic;
}

class ScreenFader : public engine::Component {
 public:
  ScreenFader();

  float m_SolidAlpha = 1.0f;
  float m_ClearAlpha = 0.0f;
  float m_Delay = 0.0f;
  float m_TimeToFade = 1.0f;
  // The graphic on the same object; found when the component starts.
  engine::Ref<engine::Graphic> m_Graphic;

  void FadeOn();
  void FadeOff();

  void OnStart() override;

 private:
  void StartFade(float alpha);
  engine::Task FadeTo(float alpha);
};

// `CameraShakeManager`: shakes the view during fights. It sits on the main
// camera and drives the amplitude of the noise stage of the virtual camera
// the camera's brain now shows, falling linearly to 0 over the duration. A
// request during a shake cuts the running one on its next frame and then
// runs in full: the last request wins. The setting CAMERA_SHAKE switches
// requests off.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/task.h"

namespace engine {
struct NoiseStage;
}

namespace shell {

class CameraShakeManager : public engine::Component {
 public:
  static constexpr float kFrequencyGain = 5.0f;

  // The noise profile of a stage the manager has to add.
  std::string m_CameraShakeNoiseSettings;
  bool m_IsShaking = false;
  bool m_InterruptShake = false;

  void CameraShake(float duration, float magnitude);

 private:
  engine::Task RequestShake(float duration, float magnitude);
  engine::Task Shake(float duration, float magnitude);
  engine::NoiseStage* FindNoiseStage();
  static bool ShakeIsOn();
};

}  // namespace shell

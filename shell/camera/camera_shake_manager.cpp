/*
 * Turns each shake request into a task that fades a noise stage's amplitude frame by frame. The
 * tasks share two flags: one marks a running shake, the other asks it to stop. A request that
 * finds a shake running raises the second flag and waits until that shake, on its way out, clears
 * both; then it starts its own.
 */
#include "shell/camera/camera_shake_manager.h"

#include <algorithm>
#include <variant>

#include "core/log/game_log.h"
#include "core/slots/manager_slots.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/render/virtual_camera.h"

namespace shell {

bool CameraShakeManager::ShakeIsOn() {
  const Settings* settings = FindCurrent(&ManagerSlots::settings);
  if (settings == nullptr) return true;  // the setting's default
  const std::optional<SettingValue> value = settings->GetSettings(SettingId::CAMERA_SHAKE);
  const bool* on = value.has_value() ? std::get_if<bool>(&*value) : nullptr;
  // A missing value or one that is not a bool counts as on.
  return on == nullptr || *on;
}

void CameraShakeManager::CameraShake(float duration, float magnitude) {
  if (!ShakeIsOn()) return;
  engine::StartTask(*this, RequestShake(duration, magnitude));
}

engine::Task CameraShakeManager::RequestShake(float duration, float magnitude) {
  if (m_IsShaking) {
    m_InterruptShake = true;
    GameUtils::GameLog::Log("Waiting to interrupt shake");
    co_await engine::While([this] { return m_InterruptShake; });
  }
  m_IsShaking = true;
  co_await Shake(duration, magnitude);
}

engine::NoiseStage* CameraShakeManager::FindNoiseStage() {
  auto* brain = GetObject().Get<engine::CameraBrain>();
  engine::VirtualCamera* camera = brain != nullptr ? brain->ActiveVirtualCamera() : nullptr;
  if (camera == nullptr) return nullptr;
  if (engine::NoiseStage* noise = camera->Noise()) return noise;
  engine::NoiseStage& added = camera->AddNoise();
  added.profile = m_CameraShakeNoiseSettings;
  return &added;
}

engine::Task CameraShakeManager::Shake(float duration, float magnitude) {
  GameUtils::GameLog::Log("Starting Shake. Duration: " + std::to_string(duration) +
                          " Magnitude: " + std::to_string(magnitude));
  engine::NoiseStage* noise = FindNoiseStage();
  if (noise != nullptr) {
    noise->frequencyGain = kFrequencyGain;
    noise->amplitudeGain = magnitude;
  }
  float remaining = duration;
  while (remaining > 0.0f && !m_InterruptShake) {
    // Time is taken off before the amplitude is set, so the first frame is already below full: 0.4
    // s at magnitude 2 with 0.1 s frames starts at 2 * 0.3 / 0.4 = 1.5. The loop is entered only
    // with a duration above 0, which keeps the division below valid.
    remaining -= GetEngine().GetTime().Delta();
    // Looked up each frame: the brain may show another camera by now.
    noise = FindNoiseStage();
    if (noise != nullptr) noise->amplitudeGain = magnitude * std::clamp(remaining / duration, 0.0f, 1.0f);
    co_await engine::NextFrame();
  }
  noise = FindNoiseStage();
  if (noise != nullptr) noise->amplitudeGain = 0.0f;
  // No co_await separates this line from the next, so a waiting request cannot see one flag
  // cleared without the other.
  m_IsShaking = false;
  m_InterruptShake = false;
  GameUtils::GameLog::Log("Shake ended");
}

}  // namespace shell

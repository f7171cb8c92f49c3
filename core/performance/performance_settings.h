// `PerformanceSettings`: the persistent manager that applies the stored
// graphics quality at start-up, keeps the frame-rate read-out of
// development builds (F8 shows or hides it in every build) and offers the
// repair action that wipes everything stored on the device.
#pragma once

#include <cstdint>
#include <string>

#include "core/base/manager.h"
#include "engine/core/tracked.h"
#include "engine/core/vector_math.h"

namespace engine {
class Engine;
class Label;
}  // namespace engine

class PerformanceSettings : public Manager {
 public:
  // Whether the read-out shows; in a release build Setup turns it off.
  bool m_ShowFPS = false;
  // Seconds between two measurements.
  float m_FPSRefreshInterval = 1.0f;
  // The read-out's text element, when the scene has one.
  engine::Ref<engine::Label> m_DisplayFPSText;
  std::string m_FPSText;
  std::string m_AverageFPSText;
  std::string m_FrameTimeText;
  // The immediate-mode interface is laid out 1 / m_ReductionFactor units
  // wide (1000 by default).
  float m_ReductionFactor = 0.001f;
  // The running average of the smoothed frame time, a time despite the
  // name; one per manager rather than one per process, so that engines do
  // not share it.
  float m_AverageFPS = 0.0f;

  engine::Task Setup() override;

  void OnStart() override;
  void OnUpdate() override;
  void OnGui() override;

  // The read-out text as the interface shows it.
  std::string ReadOutText();

  // Asks whether to wipe the stored state; confirming runs
  // RepairInstallationBehaviour.
  static void RepairInstallation(engine::Engine& engine);
  // Deletes every stored preference (saved at once, so the wipe survives a
  // restart) and quits.
  static void RepairInstallationBehaviour(engine::Engine& engine);
  // The immediate-mode interface's scale for a layout of the given size.
  static engine::Vec2 AutoResize(const engine::Engine& engine, float referenceWidth, float referenceHeight);

  // The texts of one measurement of a smoothed frame time (seconds); a
  // frame time of 0 reads 0 frames per second.
  static std::string FpsText(float smoothedFrameTime);
  static std::string FrameTimeText(float smoothedFrameTime);

 private:
  engine::Task Measure();
  void TakeMeasurement();

  // The frame time (its bits) and decimal separator m_FrameTimeText was
  // last formatted with: exact formatting is dear, and a steady frame time
  // reads the same every time.
  std::uint32_t formattedFrameTime_ = 0;
  std::string formattedSeparator_;
  bool formatted_ = false;
};

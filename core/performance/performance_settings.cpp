/*
 * Applies the stored graphics quality once and turns engine frame times into a text read-out. The
 * set-up task loads the quality, while a separate measuring task, begun in OnStart, refreshes
 * three cached strings at intervals. Drawing joins those strings on demand, so between two
 * measurements only the render-frame figure can change. The repair action is static and shares
 * none of this state: it leads from a confirmation popup to wiping the preferences and quitting.
 */
#include "core/performance/performance_settings.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <string>

#include "core/settings/settings.h"
#include "core/slots/manager_slots.h"
#include "core/utils/pointer_input.h"
#include "engine/core/engine.h"
#include "engine/render/device_settings.h"
#include "engine/render/render_pipeline.h"
#include "engine/text/culture.h"
#include "engine/ui/label.h"

namespace {

constexpr std::string_view kCaller = "PerformanceSettings";
// Where the read-out stands in the immediate-mode layout (1000 units wide).
constexpr engine::Rect kReadOutRect{10.0f, 10.0f, 400.0f, 90.0f};

// With no tracking manager in its slot the event is dropped and set-up goes on.
void Track(ManagerSlots& slots) {
  if (TrackingSink* tracking = slots.tracking.Get()) {
    tracking->TrackEvent(GameUtils::TrackingEvents::PerformanceSettingsManager,
                         GameUtils::TrackingEvents::Category::Managers, 1);
  }
}

// Frames per second for a frame time, rounded half to even; 0 for a time
// of 0 (no frame measured yet).
long FramesPerSecond(float frameTime) {
  // The negated comparison sends NaN here too, along with zero and negative times, so the division
  // below gets a positive time.
  if (!(frameTime > 0.0f)) return 0;
  return std::lrint(1.0 / static_cast<double>(frameTime));
}

}  // namespace

engine::Task PerformanceSettings::Setup() {
  ManagerSlots& slots = SlotsOf(GetEngine());
  Track(slots);
  m_ShowFPS = m_ShowFPS && GetEngine().GetDevice().development;
  if (Settings* settings = slots.Require(slots.settings, "settings manager", kCaller)) {
    const std::optional<SettingValue> quality = settings->GetSettings(SettingId::QUALITY);
    // A missing value, or one of another type, leaves the engine's quality level as it is.
    if (quality && std::holds_alternative<std::int32_t>(*quality)) {
      GetEngine().Facility<engine::DeviceSettings>().SetQualityLevel(std::get<std::int32_t>(*quality));
    }
  }
  // Set before the one-frame wait, so code polling m_IsLoaded can go on while the second tracking
  // event is still to come.
  m_IsLoaded = true;
  co_await engine::NextFrame();
  Track(slots);
}

void PerformanceSettings::OnStart() { engine::StartTask(*this, Measure()); }

// The wait comes first, so the three texts stay unset until one interval has passed. The interval
// is read anew each round, so a change to it counts from the next wait.
engine::Task PerformanceSettings::Measure() {
  for (;;) {
    co_await engine::Seconds(m_FPSRefreshInterval);
    TakeMeasurement();
  }
}

void PerformanceSettings::TakeMeasurement() {
  const float smoothed = GetEngine().GetTime().SmoothDelta();
  m_FPSText = FpsText(smoothed);
  // Made before the average takes in this measurement, so it lags by one. At a steady 1/60 s the
  // first text reads 0; the average then becomes 0.2 / 60 = 0.00333 s and the second text reads
  // 300.
  m_AverageFPSText = "AVG " + FpsText(m_AverageFPS);
  const auto bits = std::bit_cast<std::uint32_t>(smoothed);
  const std::string& separator = engine::CurrentCulture().decimalSeparator;
  // formatted_ forces the first formatting: a first frame time of 0 has the same bits as the
  // initial formattedFrameTime_ and could pass for already formatted.
  if (!formatted_ || bits != formattedFrameTime_ || separator != formattedSeparator_) {
    m_FrameTimeText = FrameTimeText(smoothed);
    formattedFrameTime_ = bits;
    formattedSeparator_ = separator;
    formatted_ = true;
  }
  // Each measurement closes a fifth of the gap: starting from 0, a steady frame time is reached to
  // 20, 36 and then 49 percent.
  m_AverageFPS += (smoothed - m_AverageFPS) * 0.2f;
}

std::string PerformanceSettings::FpsText(float smoothedFrameTime) {
  return "FPS: " + std::to_string(FramesPerSecond(smoothedFrameTime));
}

std::string PerformanceSettings::FrameTimeText(float smoothedFrameTime) {
  return "MS: " + engine::FormatNumber(static_cast<double>(smoothedFrameTime) * 1000.0, "F1");
}

void PerformanceSettings::OnUpdate() {
  if (GameUtils::WasKeyPressedThisFrame(engine::Key::F8)) m_ShowFPS = !m_ShowFPS;
}

std::string PerformanceSettings::ReadOutText() {
  engine::Engine& engine = GetEngine();
  const int target = engine.Facility<engine::DeviceSettings>().TargetFrameRate();
  // Without a target rate the engine renders every frame it runs.
  const long renderFrames = target > 0 ? target : FramesPerSecond(engine.GetTime().UnscaledDelta());
  return "RENDER FRAMES: " + std::to_string(renderFrames) + " " + m_FPSText + "\n" + m_AverageFPSText + "\n" +
         m_FrameTimeText;
}

void PerformanceSettings::OnGui() {
  engine::Engine& engine = GetEngine();
  const float width = static_cast<float>(engine.GetScreen().width);
  const float height = static_cast<float>(engine.GetScreen().height);
  const float layoutWidth = m_ReductionFactor * width;
  // On a 1920 x 1080 screen with the default factor, layoutWidth is 1.92 and the reference size
  // 1000 x 562.5, so both scales come out as 1.92 and the read-out keeps its proportions. A layout
  // width of 0 skips the divisions and uses scale 1.
  const engine::Vec2 scale =
      layoutWidth > 0.0f ? AutoResize(engine, width / layoutWidth, height / layoutWidth) : engine::Vec2{1.0f, 1.0f};
  // Must come before the early return, or hiding the read-out would leave the label's last text
  // standing in the scene.
  if (engine::Label* label = m_DisplayFPSText.Get()) label->SetEnabled(m_ShowFPS);
  if (!m_ShowFPS) return;
  const std::string text = ReadOutText();
  if (engine::Label* label = m_DisplayFPSText.Get()) label->SetText(text);
  engine.Facility<engine::RenderPipeline>().Label(
      engine::Rect{kReadOutRect.x * scale.x, kReadOutRect.y * scale.y, kReadOutRect.width * scale.x,
                   kReadOutRect.height * scale.y},
      text);
}

engine::Vec2 PerformanceSettings::AutoResize(const engine::Engine& engine, float referenceWidth,
                                             float referenceHeight) {
  if (!(referenceWidth > 0.0f) || !(referenceHeight > 0.0f)) return {1.0f, 1.0f};
  return {static_cast<float>(engine.GetScreen().width) / referenceWidth,
          static_cast<float>(engine.GetScreen().height) / referenceHeight};
}

void PerformanceSettings::RepairInstallation(engine::Engine& engine) {
  ManagerSlots& slots = SlotsOf(engine);
  Popups* popups = slots.Require(slots.popups, "popups manager", "PerformanceSettings::RepairInstallation");
  if (popups == nullptr) return;
  ConfirmationPopup popup;
  popup.titleId = "POPUPS/TID_TEXT_WARNING";
  popup.textId = "POPUPS/TID_CONFIRM_REPAIR";
  popup.acceptId = "MISC/TID_BUTTON_CONFIRM";
  popup.cancelId = "MISC/TID_BUTTON_CANCEL";
  // Nothing is deleted until this handler runs. It holds the engine by reference, so the engine
  // has to outlive the popup.
  popup.onAccept = [&engine] { RepairInstallationBehaviour(engine); };
  popups->ShowPopupConfirmation(std::move(popup));
}

void PerformanceSettings::RepairInstallationBehaviour(engine::Engine& engine) {
  engine.GetPrefs().DeleteAll();
  engine.GetPrefs().Save();
  engine.Quit(0);
}

/*
 * Switches the game into and out of its loading state: device settings, input block, cameras and
 * screen objects change together, while coroutines on the component run the splash and the tips.
 * ShowScreen and HideScreen wrap the direct switches with a request that waits until the component
 * is enabled. The tip rotation watches the default screen's active flag, so hiding that screen
 * ends it without an explicit stop.
 */
#include "ui/loading/loading_screen_manager.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "core/slots/manager_slots.h"
#include "core/utils/scene_checks.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/render/device_settings.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "ui/kit/controls.h"
#include "ui/tooltips/table_text.h"

namespace ui {

namespace {

using ui::kit::SetShown;

constexpr const char* kChannel = "loading";

// A handle without an object counts as hidden, which also ends the tip loop.
bool IsShown(const engine::Ref<engine::Object>& object) {
  const engine::Object* o = object.Get();
  return o != nullptr && o->ActiveSelf();
}

}  // namespace

void LoadingScreenManager::OnCreate() { LoadingScreenSlot(GetEngine()).Fill(*this); }

void LoadingScreenManager::OnEnabled() {
  if (!pendingShow_.has_value()) return;
  const bool splash = *pendingShow_;
  // Cleared before the screen turns on, so a later enable does not show it again.
  pendingShow_.reset();
  TurnOnScreen(splash);
}

void LoadingScreenManager::ShowScreen(bool splash) {
  if (!IsActiveAndEnabled()) {
    // Only the latest waiting request is kept: a splash request followed by a plain one turns on
    // without the splash.
    pendingShow_ = splash;
    return;
  }
  TurnOnScreen(splash);
}

void LoadingScreenManager::HideScreen() {
  // Drops a waiting show as well; otherwise the next enable would bring up a screen already told
  // to hide.
  pendingShow_.reset();
  TurnOffScreen();
}

void LoadingScreenManager::Journal(std::string text) const { GetEngine().GetJournal().Info(kChannel, std::move(text)); }

void LoadingScreenManager::TurnOnScreen(bool splash) {
  engine::DeviceSettings& device = GetEngine().Facility<engine::DeviceSettings>();
  device.SetLoadingPriority("High");
  if (InputControl* input = SlotsOf(GetEngine()).input.Get()) input->HardBlockInput(true);
  device.SetCollectorMode("Manual");
  Journal(splash ? "TurnOnScreen splash" : "TurnOnScreen");
  if (splash) {
    engine::StartTask(*this, ShowSplashRoutine());
    SetLoadingText({}, false);
  } else if (engine::Object* screen = m_DefaultLoadingScreen.Get(); screen != nullptr && !screen->ActiveSelf()) {
    // Has to be active before the tips start, because the rotation checks this flag at once and
    // would end on a hidden screen.
    screen->SetActive(true);
    SetLoadingText({}, false);
  }
  SwitchCameras(false, true);
}

void LoadingScreenManager::TurnOffScreen() {
  engine::DeviceSettings& device = GetEngine().Facility<engine::DeviceSettings>();
  // Collects before the default screen is hidden, so a pause falls while it still covers the game.
  device.CollectGarbage();
  device.SetCollectorMode("Enabled");
  device.SetLoadingPriority("BelowNormal");
  // The menus draw their own interface through the main camera.
  SwitchCameras(true, !GameUtils::IsMenusSceneLoaded());
  if (InputControl* input = SlotsOf(GetEngine()).input.Get()) input->HardBlockInput(false);
  Journal("TurnOffScreen");
  // The splash is left out: its own routine hides it when its seconds are over, so an early
  // turn-off does not cut it short.
  if (IsShown(m_DefaultLoadingScreen)) SetShown(m_DefaultLoadingScreen, false);
  // Puts the animated bar back, so the next load does not open on the last one's real bar and
  // text.
  SetFakeLoading();
  CancelUpdateGPUMsg();
}

void LoadingScreenManager::SwitchCameras(bool on, bool uiToo) {
  const Cameras* cameras = SlotsOf(GetEngine()).cameras.Get();
  if (cameras == nullptr) return;
  // With `uiToo` false the UI camera keeps its present state; it is not set to the opposite of
  // `on`.
  if (engine::Camera* ui = cameras->GetUICamera(); ui != nullptr && uiToo) ui->GetObject().SetActive(on);
  if (engine::Camera* main = cameras->GetMainCamera()) main->GetObject().SetActive(on);
}

// The fill is a share from 0 to 1: 3 of 4 gives 0.75, while 5 of 4 is held at 1.
void LoadingScreenManager::SetRealLoading(std::string_view text, float current, float total) {
  SetShown(m_ContainerRealProgressBar, true);
  SetShown(m_RealLoadingText, true);
  SetShown(m_ContainerFakeProgressBar, false);
  if (engine::Label* label = m_RealLoadingText.Get()) label->SetText(std::string(text));
  // A zero total fills nothing rather than dividing by it.
  const float fill = total > 0.0f ? std::clamp(current / total, 0.0f, 1.0f) : 0.0f;
  if (engine::Image* bar = m_ImageRealLoadingBar.Get()) bar->SetFillAmount(fill);
  char value[32];
  std::snprintf(value, sizeof value, "%g", static_cast<double>(fill));
  GetEngine().GetJournal().Info(kChannel, "SetRealLoading " + std::string(text), {{"fill", value}});
}

void LoadingScreenManager::SetFakeLoading() {
  SetShown(m_ContainerRealProgressBar, false);
  SetShown(m_RealLoadingText, false);
  SetShown(m_ContainerFakeProgressBar, true);
  Journal("SetFakeLoading");
}

void LoadingScreenManager::SetLoadingText(const std::string& /*text*/, bool /*flag*/) {
  if (m_TipsRoutine.IsRunning()) return;
  m_TipsRoutine = engine::StartTask(*this, ShowTipsRoutine());
}

bool LoadingScreenManager::IsLoadingScreenActive() const {
  return IsShown(m_DefaultLoadingScreen) || IsShown(m_SplashLoadingScreen);
}

void LoadingScreenManager::CancelUpdateGPUMsg() {
  if (!m_UpdateGPUMsgRoutine.IsSet()) return;
  engine::StopTask(*this, m_UpdateGPUMsgRoutine);
  m_UpdateGPUMsgRoutine = {};
  m_UpdateGPUMsgShown = false;
}

engine::Task LoadingScreenManager::ShowSplashRoutine() {
  SetShown(m_SplashLoadingScreen, true);
  co_await engine::Seconds(kSplashSeconds);
  SetShown(m_SplashLoadingScreen, false);
}

// Draws from a working copy and removes each tip, so every entry has its turn before the copy is
// refilled. The range for a tip's time moves up with `step`: 5 to 10 seconds, then 10 to 15, then
// 15 to 20.
engine::Task LoadingScreenManager::ShowTipsRoutine() {
  engine::Label* label = m_LoadingText_Base.Get();
  const engine::Ref<engine::Object> screen = m_DefaultLoadingScreen;
  std::vector<std::string> tips = m_FlavorTids;
  float step = 0.0f;
  engine::Engine& e = GetEngine();
  while (IsShown(screen) && !m_UpdateGPUMsgShown) {
    if (tips.empty()) tips = m_FlavorTids;
    // Without any tip there is nothing to rotate.
    if (tips.empty()) break;
    const int index = e.GetRandom().Int(0, static_cast<int>(tips.size()));
    const auto at = tips.begin() + index;
    // Read before the erase, which invalidates `at`.
    const std::string text = ui::TableText(e, *at);
    tips.erase(at);
    if (label != nullptr) label->SetText(text);
    float remaining = e.GetRandom().Float(step + kTipWindowStep, step + 2.0f * kTipWindowStep);
    // Waiting frame by frame, not for the whole time at once, lets the rotation notice soon that
    // the screen was hidden.
    do {
      co_await engine::NextFrame();
      remaining -= e.GetTime().Delta();
    } while (remaining > 0.0f && IsShown(screen) && !m_UpdateGPUMsgShown);
    step += kTipWindowStep;
  }
  m_TipsRoutine = {};
}

}  // namespace ui

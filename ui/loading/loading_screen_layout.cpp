#include "ui/loading/loading_screen_layout.h"

#include "engine/assets/asset_sprite.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_fitter.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/ui_group.h"
#include "ui/kit/layout_kit.h"
#include "ui/loading/loading_screen_manager.h"
#include "ui/toolkit/progress/tolk_progress_bar.h"

namespace ui {

namespace {

// Above the popups, the settings and the invalid-action banner: nothing is
// drawn over the loading screen.
constexpr int kLoadingSortingOrder = 50;
constexpr engine::Vec2 kScreen{1920.0f, 1080.0f};
constexpr engine::Vec2 kBarSize{1200.0f, 24.0f};
constexpr engine::Vec2 kBarAt{0.0f, -400.0f};
constexpr engine::Vec2 kStripeSize{300.0f, 24.0f};
// World units a second: a pass over the bar takes about 2.5 seconds.
constexpr int kStripeSpeed = 600;

// A full-screen face of the screen: its picture over the whole canvas.
engine::Object& AddFace(engine::Object& parent, const char* name, const char* sprite) {
  engine::Object& face = parent.GetEngine().CreateObject(name, &parent);
  auto& node = face.Add<engine::RectNode>();
  node.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  node.SetSizeDelta({0.0f, 0.0f});
  auto& image = face.Add<engine::Image>();
  image.SetSprite(engine::Sprite::Make(sprite, kScreen.x, kScreen.y));
  // The hard input block stops the taps while the screen is up.
  image.SetRaycastTarget(false);
  return face;
}

// The indeterminate bar's animation: a stripe that enters at the bar's left
// end, slides out at its right end and starts over, clipped to the bar.
void AddIndeterminateStripe(engine::Object& bar) {
  bar.Add<engine::RectClip>();
  engine::Image& stripe = kit::Image(bar, "Stripe", {0.0f, 0.0f}, kStripeSize);
  stripe.SetSprite(engine::Sprite::Make("LoadingBarStripe", kStripeSize.x, kStripeSize.y));
  engine::Object& start = kit::Panel(bar, "StartPoint", {-0.5f * kBarSize.x, 0.0f}, {0.0f, 0.0f});
  engine::Object& end = kit::Panel(bar, "EndPoint", {0.5f * (kBarSize.x + kStripeSize.x), 0.0f}, {0.0f, 0.0f});
  auto& slide = bar.Add<TolkProgressBar>();
  slide.m_BarTransform = &stripe.GetObject();
  slide.m_StartPoint = &start;
  slide.m_EndPoint = &end;
  slide.m_SizeX = static_cast<int>(0.5f * kStripeSize.x);
  slide.m_MoveSpeed = kStripeSpeed;
}

}  // namespace

void BuildLoadingScreenLayout(engine::Object& persistentRoot, LoadingScreenManager& manager) {
  engine::Object& canvasObject = persistentRoot.GetEngine().CreateObject("LoadingScreenCanvas", &persistentRoot);
  canvasObject.Add<engine::Canvas>().SetSortingOrder(kLoadingSortingOrder);
  canvasObject.Add<engine::UiScaler>().SetReferenceResolution(kScreen);

  engine::Object& screen = AddFace(canvasObject, "DefaultLoadingScreen", "LoadingBackground");
  engine::Object& fake = kit::Panel(screen, "FakeProgressBar", kBarAt, kBarSize);
  kit::Image(fake, "Bar", {0.0f, 0.0f}, kBarSize)
      .SetSprite(engine::Sprite::Make("LoadingBarIndeterminate", kBarSize.x, kBarSize.y));
  AddIndeterminateStripe(fake);
  engine::Object& real = kit::Panel(screen, "RealProgressBar", kBarAt, kBarSize, false);
  engine::Image& fill = kit::Image(real, "Fill", {0.0f, 0.0f}, kBarSize);
  fill.SetType(engine::ImageType::Filled);
  fill.SetFillMethod(engine::FillMethod::Horizontal);
  fill.SetFillAmount(0.0f);
  engine::Label& realText = kit::TextLine(screen, "RealLoadingText", {0.0f, -360.0f}, {1200.0f, 40.0f}, 28.0f);
  realText.GetObject().SetActive(false);
  engine::Label& tip = kit::CentredLabel(screen, "LoadingTip", "", {0.0f, -460.0f}, {1400.0f, 80.0f}, 30.0f);

  engine::Object& splash = AddFace(canvasObject, "SplashLoadingScreen", "Splash");
  splash.SetActive(false);

  manager.m_DefaultLoadingScreen = &screen;
  manager.m_SplashLoadingScreen = &splash;
  manager.m_ContainerFakeProgressBar = &fake;
  manager.m_ContainerRealProgressBar = &real;
  manager.m_ImageRealLoadingBar = &fill;
  manager.m_RealLoadingText = &realText;
  manager.m_LoadingText_Base = &tip;
}

}  // namespace ui

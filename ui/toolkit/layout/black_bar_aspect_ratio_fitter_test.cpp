#include "ui/toolkit/layout/black_bar_aspect_ratio_fitter.h"

#include <gtest/gtest.h>

#include "core/slots/manager_slots.h"
#include "engine/testing/ui_test_support.h"
#include "engine/ui/layout_fitter.h"

namespace ui {

namespace {

// A persistent UI manager that only follows the screen.
class ScreenFollower : public PersistentUi {
 public:
  std::shared_ptr<engine::Material> GetDesaturateMaterial() const override { return nullptr; }
  engine::Vec2 GetResolution() const override { return resolution; }
  engine::Event<engine::Vec2>* GetScreenSizeChangeEvent() override { return &changed; }

  void Resize(float width, float height) {
    resolution = {width, height};
    changed.Invoke(resolution);
  }

  engine::Vec2 resolution{1920.0f, 1080.0f};
  engine::Event<engine::Vec2> changed;
};

struct FitterFixture : engine::testing::UiFixture {
  FitterFixture() {
    engine::Object& o = engine::testing::MakeNode(*canvasObject, "Scene").GetObject();
    fitter = &o.Add<engine::AspectFitter>();
    fitter->SetAspectRatio(1.5f);
    bars = &o.Add<BlackBarAspectRatioFitter>();
  }
  // The manager goes before the engine that destroys the fitter: the slot
  // must not hand it out then.
  ~FitterFixture() { SlotsOf(e).persistentUi.Clear(); }
  engine::AspectFitter* fitter = nullptr;
  BlackBarAspectRatioFitter* bars = nullptr;
  ScreenFollower manager;
};

TEST(BlackBarAspectRatioFitter, NeverNarrowerThanSixteenByNine) {
  struct Case {
    float width, height, ratio;
  };
  const Case cases[] = {
      {2048, 1536, 1.8518518f}, {2400, 1080, 2.2222223f}, {1944, 1080, 1.8f}, {1920, 1080, 1.7777778f}};
  FitterFixture f;
  SlotsOf(f.e).persistentUi.Fill(f.manager);
  f.h.Step();
  EXPECT_EQ(f.fitter->Mode(), engine::AspectMode::FitInParent);
  for (const Case& c : cases) {
    f.manager.Resize(c.width, c.height);
    EXPECT_EQ(f.fitter->AspectRatio(), c.ratio) << c.width << " x " << c.height;
  }
}

TEST(BlackBarAspectRatioFitter, WaitsForTheManagerAndLetsGoWhenDestroyed) {
  FitterFixture f;
  f.h.Step(3);
  EXPECT_EQ(f.fitter->AspectRatio(), 1.5f);
  f.manager.resolution = {2400.0f, 1080.0f};
  SlotsOf(f.e).persistentUi.Fill(f.manager);
  f.h.Step();
  EXPECT_EQ(f.fitter->AspectRatio(), 2.2222223f);
  EXPECT_EQ(f.manager.changed.Count(), 1u);

  f.e.Destroy(f.bars->GetObject());
  f.h.Step();
  EXPECT_EQ(f.manager.changed.Count(), 0u);

  // Destroyed after the manager is gone: nothing to let go of, no fault.
  FitterFixture g;
  SlotsOf(g.e).persistentUi.Fill(g.manager);
  g.h.Step();
  SlotsOf(g.e).persistentUi.Clear();
  g.e.Destroy(g.bars->GetObject());
  g.h.Step();
  EXPECT_EQ(g.manager.changed.Count(), 1u);
  // A later size change finds the fitter gone and reaches nothing.
  g.manager.Resize(2048.0f, 1536.0f);
}

}  // namespace

}  // namespace ui

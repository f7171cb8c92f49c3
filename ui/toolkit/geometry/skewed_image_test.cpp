#include "ui/toolkit/geometry/skewed_image.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/testing/ui_test_support.h"

namespace ui {

namespace {

struct Skew {
  float rx = 0, ry = 0, lx = 0, ly = 0;
  bool fromLeft = false;
  bool doubleSided = false;
};

struct Point {
  float x, y;
};

// The drawn vertex positions of a 100 x 50 skewed image centred on its
// object, sorted so cases can list them in any order.
std::vector<Point> Drawn(const Skew& skew, engine::Vec2 size = {100.0f, 50.0f}, float fill = 1.0f) {
  engine::testing::UiFixture f;
  engine::RectNode& node = engine::testing::MakeNode(*f.canvasObject, "Skewed", size);
  SkewedImage& image = node.GetObject().Add<SkewedImage>();
  image.m_SkewRX = skew.rx;
  image.m_SkewRY = skew.ry;
  image.m_SkewLX = skew.lx;
  image.m_SkewLY = skew.ly;
  image.m_FromLeft = skew.fromLeft;
  image.m_DoubleSided = skew.doubleSided;
  if (fill < 1.0f) {
    image.SetType(engine::ImageType::Filled);
    image.SetFillMethod(engine::FillMethod::Horizontal);
    image.SetFillAmount(fill);
  }
  f.h.Step();
  const engine::DrawItem* item = f.Draw().First("Skewed");
  std::vector<Point> points;
  if (item == nullptr || item->mesh == nullptr) return points;
  for (const engine::UiVertex& v : item->mesh->vertices) points.push_back({v.position.x, v.position.y});
  std::sort(points.begin(), points.end(), [](Point a, Point b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
  points.erase(std::unique(points.begin(), points.end(), [](Point a, Point b) { return a.x == b.x && a.y == b.y; }),
               points.end());
  return points;
}

void ExpectPoints(const std::vector<Point>& got, const std::vector<Point>& expected, const char* name) {
  ASSERT_EQ(got.size(), expected.size()) << name;
  for (std::size_t i = 0; i < got.size(); ++i) {
    EXPECT_FLOAT_EQ(got[i].x, expected[i].x) << name << " vertex " << i;
    EXPECT_FLOAT_EQ(got[i].y, expected[i].y) << name << " vertex " << i;
  }
}

TEST(SkewedImage, ShearsTheChosenHalves) {
  struct Case {
    const char* name;
    Skew skew;
    std::vector<Point> expected;  // sorted by x, then y
  };
  const std::vector<Point> base{{-50, -25}, {-50, 25}, {50, -25}, {50, 25}};
  const Case cases[] = {
      {"parallelogram", {10, 0, 10, 0, false, true}, {{-55, -25}, {-45, 25}, {45, -25}, {55, 25}}},
      {"right edge lifted", {0, 10, 0, 0, false, false}, {{-50, -25}, {-50, 25}, {50, -5}, {50, 45}}},
      {"all amounts zero", {0, 0, 0, 0, true, false}, base},
      {"double-sided ignores the side flag", {10, 0, 10, 0, true, true}, {{-55, -25}, {-45, 25}, {45, -25}, {55, 25}}},
      {"single-sided right never reads the left pair",
       {0, 10, 99, -99, false, false},
       {{-50, -25}, {-50, 25}, {50, -5}, {50, 45}}},
      {"single-sided left", {99, 99, 0, 10, true, false}, {{-50, -45}, {-50, 5}, {50, -25}, {50, 25}}},
      // y' is computed from the incoming x, so the horizontal amount does not
      // change the vertical shift.
      {"both amounts of a half", {10, 10, 0, 0, false, false}, {{-50, -25}, {-50, 25}, {45, -5}, {55, 45}}},
  };
  for (const Case& c : cases) ExpectPoints(Drawn(c.skew), c.expected, c.name);
}

TEST(SkewedImage, AVertexOnTheCentreLineCountsAsLeft) {
  // A horizontal fill of a half ends on the centre line x = 0, at (0, 25)
  // on the top edge.
  auto has = [](const std::vector<Point>& points, Point p) {
    return std::any_of(points.begin(), points.end(), [p](Point q) { return q.x == p.x && q.y == p.y; });
  };
  const std::vector<Point> rightOnly = Drawn({10, 0, 0, 0, false, false}, {100, 50}, 0.5f);
  EXPECT_TRUE(has(rightOnly, {0, 25}));
  const std::vector<Point> leftOnly = Drawn({0, 0, 10, 0, true, false}, {100, 50}, 0.5f);
  EXPECT_TRUE(has(leftOnly, {5, 25}));
  EXPECT_FALSE(has(leftOnly, {0, 25}));
}

TEST(SkewedImage, DegenerateInputsStayFinite) {
  EXPECT_TRUE(Drawn({10, 10, 10, 10, false, true}, {100, 50}, 0.0f).empty());
  // A zero-height rectangle leaves the horizontal shear (which divides by
  // the half height) at 0 instead of infinity.
  for (const Point& p : Drawn({10, 10, 10, 10, false, true}, {100, 0})) {
    EXPECT_TRUE(p.x == 50.0f || p.x == -50.0f) << p.x;
  }
}

}  // namespace

}  // namespace ui

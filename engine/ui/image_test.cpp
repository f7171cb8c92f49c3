/*
 * Checks the geometry and the draw-list entries of images and canvas meshes on a test canvas. The
 * fixture builds a fresh image node for each test. Calls such as `Geometry()` and
 * `RendererColor()` read the component directly, while checks on `Draw()` come after an
 * `h.Step()`, so that a frame has recorded the current state. The expected image positions rest on
 * a node of 100 by 100 units around its centre, with edges at -50 and 50.
 */
#include <gtest/gtest.h>

#include "engine/render/material.h"
#include "engine/testing/ui_test_support.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_mesh.h"

namespace engine {
namespace {

using testing::MakeNode;

class Images : public ::testing::Test, protected testing::UiFixture {
 protected:
  // The fixture base is constructed before this initialiser runs, so `canvasObject` already exists
  // here. The reference does not own the component.
  Image& image = MakeNode(*canvasObject, "Image").GetObject().Add<Image>();

  // The outline a fill draws: the fan's vertices after the centre.
  std::vector<Vec2> Outline() {
    std::vector<Vec2> points;
    const auto mesh = image.Geometry();
    // Starts at 1 to skip the centre; a mesh without vertices gives an empty outline.
    for (std::size_t i = 1; i < mesh->vertices.size(); ++i) {
      const Vec3 p = mesh->vertices[i].position;
      // Rounded (and -0 made 0) so that the table can list plain numbers.
      points.push_back({std::round(p.x * 1000.0f) / 1000.0f + 0.0f, std::round(p.y * 1000.0f) / 1000.0f + 0.0f});
    }
    return points;
  }
};

// An outline starts at the middle of the origin's edge, takes in each corner the sweep passes and
// ends where it stops. A quarter clockwise from the top gives (0, 50), the corner (50, 50), then
// (50, 0). An eighth from the bottom turns 45 degrees and ends exactly on the corner (-50, -50),
// so no further point follows.
TEST_F(Images, RadialFillSweepsFromItsOriginInItsDirection) {
  struct Case {
    float amount;
    bool clockwise;
    int origin;
    std::vector<Vec2> outline;
  };
  const Case cases[] = {
      {0.25f, true, 2, {{0, 50}, {50, 50}, {50, 0}}},
      {0.5f, true, 2, {{0, 50}, {50, 50}, {50, -50}, {0, -50}}},
      {0.25f, false, 2, {{0, 50}, {-50, 50}, {-50, 0}}},
      {0.125f, true, 0, {{0, -50}, {-50, -50}}},
  };
  image.SetType(ImageType::Filled);
  image.SetFillMethod(FillMethod::Radial360);
  // Amount, direction and origin are all set again for each case, so no case depends on the one
  // before.
  for (const Case& c : cases) {
    image.SetFillAmount(c.amount);
    image.SetFillClockwise(c.clockwise);
    image.SetFillOrigin(c.origin);
    EXPECT_EQ(Outline(), c.outline) << c.amount << (c.clockwise ? " clockwise" : " anticlockwise") << " from "
                                    << c.origin;
    const auto mesh = image.Geometry();
    EXPECT_EQ(mesh->vertices[0].position, (Vec3{0, 0, 0})) << "a fan from the centre";
    // A centre with n outline points makes n - 1 triangles: the half fill has 5 vertices, so 3
    // triangles and 9 indices.
    EXPECT_EQ(mesh->indices.size(), 3 * (mesh->vertices.size() - 2));
  }
}

TEST_F(Images, FillAmountIsClampedAndEmptyOrFullAreTheEdgeCases) {
  image.SetType(ImageType::Filled);
  image.SetFillAmount(1.5f);
  EXPECT_EQ(image.FillAmount(), 1.0f);
  EXPECT_EQ(image.Geometry()->vertices.size(), 4u) << "a full fill is the whole quad";
  image.SetFillAmount(-0.2f);
  EXPECT_EQ(image.FillAmount(), 0.0f);
  EXPECT_TRUE(image.Geometry()->vertices.empty());
  h.Step();
  // An image with nothing to fill still gets a draw item, which reports the clamped amount.
  EXPECT_EQ(Draw().First("Image")->fill, "radial360 0");

  image.SetFillMethod(FillMethod::Horizontal);
  image.SetFillAmount(0.3f);
  image.SetFillOrigin(1);
  const auto mesh = image.Geometry();
  // 0.3 of the 100 unit width is 30, so the quad runs from 50 - 30 = 20 to 50. Vertices 0 and 2
  // are opposite corners.
  EXPECT_FLOAT_EQ(mesh->vertices[0].position.x, 20.0f) << "filled from the right";
  EXPECT_FLOAT_EQ(mesh->vertices[2].position.x, 50.0f);
}

TEST_F(Images, NativeSizeAndPreservedAspectFollowTheSprite) {
  image.SetSprite(Sprite::Make("banner", 200.0f, 100.0f));
  image.SetPreserveAspect(true);
  // The sprite is twice as wide as high, so the width of 100 is the limit and the height becomes
  // 50, centred from -25 to 25.
  EXPECT_EQ(image.DrawnRect(), (Rect{-50.0f, -25.0f, 100.0f, 50.0f}));
  h.Step();
  EXPECT_EQ(Draw().First("Image")->screen, (Rect{910.0f, 515.0f, 100.0f, 50.0f}));

  image.SetNativeSize();
  EXPECT_EQ(image.Node().Size(), (Vec2{200.0f, 100.0f}));
  EXPECT_EQ(image.LayoutInput(Axis::Vertical).preferred, 100.0f);
}

TEST_F(Images, FadesMoveTheRendererTintOverScaledOrRealTime) {
  h.SetFrameTime(0.1f);
  image.SetColor({1.0f, 1.0f, 1.0f, 0.5f});
  image.FadeAlpha(0.0f, 0.5f, false);
  EXPECT_EQ(image.RendererColor().a, 1.0f) << "nothing happens inside the call";
  h.Step();
  // One step of 0.1 s is a fifth of the 0.5 s fade from 1 to 0, which leaves 0.8; the colour's own
  // alpha of 0.5 then makes 0.4 in the draw list.
  EXPECT_FLOAT_EQ(image.RendererColor().a, 0.8f);
  EXPECT_FLOAT_EQ(Draw().First("Image")->color.a, 0.4f) << "colour alpha times the tint";
  h.SetTimeScale(0.0f);
  h.Step(3);
  EXPECT_FLOAT_EQ(image.RendererColor().a, 0.8f) << "scaled fades hold at time scale 0";
  image.FadeColor({1.0f, 0.0f, 0.0f, 1.0f}, 0.2f, true);
  // Two frames of 0.1 s complete the 0.2 s fade although the time scale is still 0.
  h.Step(2);
  EXPECT_EQ(image.RendererColor(), (Color{1.0f, 0.0f, 0.0f, 1.0f})) << "an unscaled fade runs on";
  EXPECT_FALSE(image.IsFading());
  image.FadeAlpha(0.25f, 0.0f, false);
  EXPECT_EQ(image.RendererColor().a, 0.25f) << "no duration: at once";
}

// Moves every vertex right of the centre up by 10.
class LiftRight final : public GeometryModifier {
 public:
  // Works on a copy of the triangles, with one vertex per triangle corner, so a corner shared by
  // two triangles is lifted in both places.
  void ModifyMesh(VertexBuilder& builder) override {
    std::vector<UiVertex> stream = builder.TriangleStream();
    for (UiVertex& v : stream) {
      if (v.position.x > 0.0f) v.position.y += lift;
    }
    // The old quad must go before the stream is added, or both would be drawn.
    builder.Clear();
    builder.AddTriangleStream(stream);
  }
  float lift = 10.0f;
};

TEST_F(Images, GeometryModifiersRewriteTheRecordedVertices) {
  auto& lift = image.GetObject().Add<LiftRight>();
  h.Step();
  const auto& mesh = *Draw().First("Image")->mesh;
  ASSERT_EQ(mesh.vertices.size(), 6u) << "rewritten as a triangle list";
  std::vector<float> rightHeights;
  for (const UiVertex& v : mesh.vertices) {
    if (v.position.x > 0.0f) rightHeights.push_back(v.position.y);
  }
  // The quad's top right lies on both triangles, so 50 + 10 = 60 appears twice; the bottom right
  // gives -50 + 10 = -40 once.
  EXPECT_EQ(rightHeights, (std::vector<float>{60.0f, 60.0f, -40.0f})) << "top right twice, bottom right once";
  lift.SetEnabled(false);
  h.Step();
  EXPECT_EQ(Draw().First("Image")->mesh->vertices.size(), 4u);
}

TEST_F(Images, MeshRenderersRecordTheirVerticesAndStencilProperties) {
  auto& mesh = MakeNode(*canvasObject, "Frame").GetObject().Add<CanvasMesh>();
  VertexBuilder triangle;
  triangle.AddVertex({-10.0f, 0.0f, 0.0f}, Color32{255, 0, 0, 255}, {0.0f, 0.0f});
  triangle.AddVertex({0.0f, 10.0f, 0.0f}, Color32{255, 0, 0, 255}, {0.5f, 1.0f});
  triangle.AddVertex({10.0f, 0.0f, 0.0f}, Color32{255, 0, 0, 255}, {1.0f, 0.0f});
  triangle.AddTriangle(0, 1, 2);
  mesh.SetMesh(triangle.Take());
  auto shared = std::make_shared<Material>(e.Facility<ShaderLibrary>().Find(kUiDefaultShader), "Frame");
  shared->SetTexture("_MainTex", std::make_shared<Texture>("frame_epic", 4, 4));
  // The copy holds its own property values, so the stencil settings below leave `shared`
  // unchanged.
  auto copy = std::make_shared<Material>(*shared);
  copy->SetInt("_Stencil", 1);
  copy->SetInt("_StencilComp", 8);
  copy->SetFloat("_StencilOp", 2.0f);  // stencil values set as floats show as whole numbers
  copy->SetInt("_ColorMask", 0);
  copy->SetColor("_StencilReadMask", Color::White());  // not a stencil value: left out
  mesh.SetMaterial(copy);
  h.Step();

  const DrawItem& item = *Draw().First("Frame");
  EXPECT_EQ(item.kind, "Mesh");
  // The whole string is compared, so the order of the parts counts as well as their values.
  EXPECT_EQ(item.style, "vertices=3 texture=frame_epic _Stencil=1 _StencilComp=8 _StencilOp=2 _ColorMask=0");
  ASSERT_EQ(item.mesh->vertices.size(), 3u);
  EXPECT_EQ(item.mesh->vertices[1].position, (Vec3{0.0f, 10.0f, 0.0f}));
  EXPECT_FALSE(shared->HasProperty("_Stencil")) << "the copy is the renderer's own";

  mesh.Clear();
  h.Step();
  EXPECT_TRUE(Draw().First("Frame")->mesh->vertices.empty());
}

}  // namespace
}  // namespace engine

/*
 * Checks the renderer through what reaches the canvas mesh, the draw list and the journal.
 * MeshFixture builds an inactive object with a 2:1 quad, each test adjusts the renderer's fields,
 * and Activate then lets the enable and start callbacks see the finished setup. Fitting, live
 * updates, stencil modes, missing parts and disabling are covered in turn.
 */
#include "ui/toolkit/geometry/ui_mesh_renderer.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/journal.h"
#include "engine/testing/ui_test_support.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_mesh.h"

namespace ui {

namespace {

using engine::testing::MakeNode;

// Takes half extents and centres the quad on the origin, so Quad(2, 1) is 4 wide and 2 high; its
// two triangles share the diagonal from vertex 0 to vertex 2.
std::shared_ptr<const engine::Mesh> Quad(float ex, float ey) {
  auto mesh = std::make_shared<engine::Mesh>();
  mesh->name = "Quad";
  mesh->vertices = {{-ex, -ey, 0.0f}, {-ex, ey, 0.0f}, {ex, ey, 0.0f}, {ex, -ey, 0.0f}};
  mesh->indices = {0, 1, 2, 0, 2, 3};
  return mesh;
}

// Holds one renderer on a 100 x 100 element, with the raw pointers owned by the engine's object.
// Tests must set the fields before calling Activate, since changing a public field does not
// refresh anything by itself.
struct MeshFixture : engine::testing::UiFixture {
  MeshFixture() {
    object = &MakeNode(*canvasObject, "Frame", {100.0f, 100.0f}).GetObject();
    // Deactivated before the components are added, so that they are not enabled with a half-filled
    // renderer.
    object->SetActive(false);
    canvasMesh = &object->Add<engine::CanvasMesh>();
    renderer = &object->Add<UIMeshRenderer>();
    renderer->Material =
        std::make_shared<engine::Material>(e.Facility<engine::ShaderLibrary>().Find(engine::kUiDefaultShader));
    renderer->mesh = Quad(2.0f, 1.0f);
  }
  void Activate() {
    object->SetActive(true);
    h.Step();
  }
  // The extent of the drawn geometry, read from the draw list.
  engine::Vec2 Span() {
    const engine::DrawItem* item = Draw().First("Frame");
    // An element that draws nothing yields a zero span, which fails a size comparison instead of
    // crashing.
    if (item == nullptr || item->mesh == nullptr || item->mesh->vertices.empty()) return {};
    // The limits start far outside any expected position, so the first vertex replaces all four.
    float loX = 1e9f, hiX = -1e9f, loY = 1e9f, hiY = -1e9f;
    for (const engine::UiVertex& v : item->mesh->vertices) {
      loX = std::min(loX, v.position.x);
      hiX = std::max(hiX, v.position.x);
      loY = std::min(loY, v.position.y);
      hiY = std::max(hiY, v.position.y);
    }
    return {hiX - loX, hiY - loY};
  }
  engine::Object* object = nullptr;
  engine::CanvasMesh* canvasMesh = nullptr;
  UIMeshRenderer* renderer = nullptr;
};

// The square rectangle makes the limiting axis easy to see: a 2:1 mesh keeps the full width and
// gets half the height, while a 1:4 mesh keeps the full height and gets a quarter of the width.
TEST(UIMeshRenderer, FitsTheMeshToTheRectangle) {
  struct Case {
    const char* name;
    float ex, ey;
    bool preserveAspect;
    engine::Vec2 span;
  };
  const Case cases[] = {
      {"kept proportions", 2.0f, 1.0f, true, {100.0f, 50.0f}},
      {"stretched", 2.0f, 1.0f, false, {100.0f, 100.0f}},
      {"equal proportions", 1.0f, 1.0f, true, {100.0f, 100.0f}},
      {"tall", 1.0f, 4.0f, true, {25.0f, 100.0f}},
  };
  for (const Case& c : cases) {
    MeshFixture f;
    f.renderer->mesh = Quad(c.ex, c.ey);
    f.renderer->preserveAspect = c.preserveAspect;
    f.Activate();
    const engine::Vec2 span = f.Span();
    EXPECT_FLOAT_EQ(span.x, c.span.x) << c.name;
    EXPECT_FLOAT_EQ(span.y, c.span.y) << c.name;
  }
}

// With zero extents the aspect step is skipped, as it would divide by ey = 0, and both fit factors
// fall back to 1. The vertices therefore stay at 0 rather than becoming NaN, and all four are
// still emitted.
TEST(UIMeshRenderer, FlatBoundsStayFinite) {
  MeshFixture f;
  f.renderer->mesh = Quad(0.0f, 0.0f);
  f.renderer->preserveAspect = true;
  f.Activate();
  for (const engine::UiVertex& v : f.canvasMesh->Mesh().vertices) {
    EXPECT_EQ(v.position.x, 0.0f);
    EXPECT_EQ(v.position.y, 0.0f);
  }
  EXPECT_EQ(f.canvasMesh->Mesh().vertices.size(), 4u);
}

// The mesh and material are checked straight after an update, without a step, because the update
// methods refresh synchronously. The draw list is only read after a step.
TEST(UIMeshRenderer, ColourAndTextureUpdatesShowAtOnce) {
  MeshFixture f;
  f.renderer->Texture = std::make_shared<engine::Texture>("frame_rare", 4, 4);
  f.Activate();
  f.h.Step();
  EXPECT_NE(f.Draw().First("Frame")->style.find("vertices=4 texture=frame_rare"), std::string::npos);

  f.renderer->UpdateColor({1.0f, 0.0f, 0.0f, 1.0f});
  // Every vertex carries the same tint, with the float channel 1.0 stored as the byte 255.
  for (const engine::UiVertex& v : f.canvasMesh->Mesh().vertices) {
    EXPECT_EQ(v.color.r, 255);
    EXPECT_EQ(v.color.g, 0);
  }
  f.renderer->UpdateTexture(nullptr);
  EXPECT_EQ(f.renderer->Texture, nullptr);
  // A null texture must overwrite the earlier one in the material, not be skipped.
  EXPECT_EQ(f.renderer->Material->GetTexture("_MainTex"), nullptr);
  f.renderer->UpdateTexture(std::make_shared<engine::Texture>("frame_epic", 4, 4));
  f.h.Step();
  EXPECT_NE(f.Draw().First("Frame")->style.find("texture=frame_epic"), std::string::npos);
}

// One row pairs the three mode flags with the integers expected on the drawn material, and says
// whether the child images should get a masked material.
struct StencilCase {
  const char* name;
  bool mask, showMaskGraphic, maskable;
  int stencil, comp, op, colorMask, readMask, writeMask;
  bool imagesMasked;
};

// Walks the flag combinations with three children: a plain image, one that refuses masking and one
// on an inactive object. In the plain row no stencil property is set, so the zeros are what GetInt
// gives for an unset property.
TEST(UIMeshRenderer, StencilModes) {
  const StencilCase cases[] = {
      {"mask drawn", true, true, false, 1, 8, 2, 15, 0, 0, true},
      {"mask hidden", true, false, false, 1, 8, 2, 0, 0, 0, true},
      {"masked", false, false, true, 1, 3, 0, 0, 1, 0, false},
      {"both: only the mask", true, true, true, 1, 8, 2, 15, 0, 0, true},
      {"plain", false, false, false, 0, 0, 0, 0, 0, 0, false},
  };
  for (const StencilCase& c : cases) {
    MeshFixture f;
    engine::Image& child = MakeNode(*f.object, "Child").GetObject().Add<engine::Image>();
    engine::Image& unmaskable = MakeNode(*f.object, "Unmaskable").GetObject().Add<engine::Image>();
    unmaskable.SetMaskable(false);
    engine::Image& hidden = MakeNode(*f.object, "Hidden").GetObject().Add<engine::Image>();
    hidden.GetObject().SetActive(false);
    f.renderer->mask = c.mask;
    f.renderer->showMaskGraphic = c.showMaskGraphic;
    f.renderer->maskable = c.maskable;
    // The children must exist by now, because the refresh during activation is what collects them.
    f.Activate();
    const engine::MaterialRef& drawn = f.canvasMesh->Material();
    ASSERT_NE(drawn, nullptr) << c.name;
    EXPECT_EQ(drawn->GetInt("_Stencil"), c.stencil) << c.name;
    EXPECT_EQ(drawn->GetInt("_StencilComp"), c.comp) << c.name;
    EXPECT_EQ(drawn->GetInt("_StencilOp"), c.op) << c.name;
    EXPECT_EQ(drawn->GetInt("_ColorMask"), c.colorMask) << c.name;
    EXPECT_EQ(drawn->GetInt("_StencilReadMask"), c.readMask) << c.name;
    EXPECT_EQ(drawn->GetInt("_StencilWriteMask"), c.writeMask) << c.name;
    // Without a stencil mode the renderer's own material is drawn; otherwise it has to be a
    // different object, which shows that the shared one was copied.
    EXPECT_EQ(drawn == f.renderer->Material, c.stencil == 0) << c.name;

    const engine::MaterialRef& childMaterial = child.Material();
    ASSERT_EQ(childMaterial != nullptr, c.imagesMasked) << c.name;
    if (c.imagesMasked) {
      EXPECT_EQ(childMaterial->GetShader()->name, "UI/Default") << c.name;
      EXPECT_EQ(childMaterial->GetInt("_StencilComp"), 3) << c.name;
      EXPECT_EQ(childMaterial->GetInt("_StencilReadMask"), 1) << c.name;
      EXPECT_EQ(childMaterial->GetInt("_StencilOp"), 0) << c.name;
      // The two are Child and Unmaskable: the inactive image is not collected, and the unmaskable
      // one is collected but keeps its null material, as checked below.
      EXPECT_EQ(f.renderer->MaskedChildImages().size(), 2u) << c.name;
    }
    EXPECT_EQ(unmaskable.Material(), nullptr) << c.name;
    EXPECT_EQ(hidden.Material(), nullptr) << c.name;
  }
}

// Covers mask mode with no images below, then a renderer whose object has a rectangle but no
// canvas mesh.
TEST(UIMeshRenderer, MaskWithoutImagesAndMissingParts) {
  MeshFixture f;
  f.renderer->mask = true;
  f.Activate();
  EXPECT_TRUE(f.renderer->MaskedChildImages().empty());

  engine::Object& bare = MakeNode(*f.canvasObject, "Bare").GetObject();
  UIMeshRenderer& lone = bare.Add<UIMeshRenderer>();
  lone.mesh = Quad(1.0f, 1.0f);
  // This refresh fails in FindParts, and the step that follows lets the start callback try again,
  // so a single error shows that repeats are suppressed.
  lone.UpdateColor({0.0f, 1.0f, 0.0f, 1.0f});
  f.h.Step();
  int errors = 0;
  for (const engine::JournalEntry& entry : f.e.GetJournal().Entries()) {
    // Matching the object's name keeps errors about other objects out of the count.
    errors += entry.level == engine::Level::Error && entry.text.find("Bare") != std::string::npos;
  }
  EXPECT_EQ(errors, 1);
}

// No step follows either SetEnabled call, so clearing, culling and rebuilding must happen inside
// the callbacks. The four vertices at the end prove that enabling rebuilds the geometry and does
// not just lift the culling.
TEST(UIMeshRenderer, DisablingDrawsNothing) {
  MeshFixture f;
  f.Activate();
  ASSERT_EQ(f.canvasMesh->Mesh().vertices.size(), 4u);
  f.renderer->SetEnabled(false);
  EXPECT_TRUE(f.canvasMesh->Mesh().vertices.empty());
  EXPECT_TRUE(f.canvasMesh->Culled());
  f.renderer->SetEnabled(true);
  EXPECT_FALSE(f.canvasMesh->Culled());
  EXPECT_EQ(f.canvasMesh->Mesh().vertices.size(), 4u);
}

}  // namespace

}  // namespace ui

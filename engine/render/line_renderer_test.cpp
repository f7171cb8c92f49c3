/*
 * Steps a headless engine and checks what a line renderer leaves in the frame record, then checks
 * that a skinned mesh renderer keeps its own material apart from the shared one. The first test
 * sets fields, steps once so that the pipeline copies them, and reads the record back. The second
 * needs no step, since the material calls take effect at once.
 */
#include "engine/render/line_renderer.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/harness.h"
#include "engine/render/render_pipeline.h"

namespace engine {
namespace {

TEST(LineRenderers, ActiveLinesAreInTheFrameRecordAsTheyStand) {
  Harness h;
  auto material = std::make_shared<Material>(nullptr, "DebugLine");
  Object& shown = h->CreateObject("Shown");
  LineRenderer& line = shown.Add<LineRenderer>();
  line.SetSharedMaterial(material);
  line.positions = {{0, 0, 0}, {1, 2, 3}};
  line.startWidth = 0.1f;
  line.endWidth = 0.2f;
  line.endColor = Color{1, 0, 0, 1};
  line.castShadows = false;
  line.sortingLayerName = "Particles";
  Object& hidden = h->CreateObject("Hidden");
  hidden.Add<LineRenderer>();
  // The object is deactivated before the step, so its line is left out; were it recorded, the
  // count below would be 2.
  hidden.SetActive(false);
  h.Step();

  // This refers into the pipeline's last record, whose contents the next Step replaces, so the
  // checks on it come first.
  const std::vector<LineRecord>& lines = h->Facility<RenderPipeline>().LastFrame().lines;
  ASSERT_EQ(lines.size(), 1u) << "an inactive line is not drawn";
  EXPECT_EQ(lines[0].object, "Shown");
  EXPECT_EQ(lines[0].positions, (std::vector<Vec3>{{0, 0, 0}, {1, 2, 3}}));
  EXPECT_EQ(lines[0].startWidth, 0.1f);
  EXPECT_EQ(lines[0].endWidth, 0.2f);
  EXPECT_EQ(lines[0].startColor, Color::White());
  EXPECT_EQ(lines[0].endColor, (Color{1, 0, 0, 1}));
  EXPECT_FALSE(lines[0].castShadows);
  EXPECT_EQ(lines[0].material, "DebugLine");
  EXPECT_EQ(lines[0].sortingLayer, "Particles");

  // Disables the component while its object stays active, the other way for a line to drop out.
  line.SetEnabled(false);
  h.Step();
  EXPECT_TRUE(h->Facility<RenderPipeline>().LastFrame().lines.empty());
}

TEST(LineRenderers, SkinnedMeshRenderersAreRenderersWithTheirOwnMaterialColour) {
  Harness h;
  auto shared = std::make_shared<Material>(nullptr, "Skin");
  shared->SetMainColor(Color{0.5f, 0.5f, 0.5f, 1});
  Object& body = h->CreateObject("Body");
  SkinnedMeshRenderer& skin = body.Add<SkinnedMeshRenderer>();
  skin.SetSharedMaterial(shared);
  EXPECT_EQ(body.Get<Renderer>(), &skin);
  // GetMaterial makes the copy here, so alpha 0.25 lands on it while the shared material keeps
  // alpha 1.
  skin.GetMaterial()->SetMainColor(Color{0.5f, 0.5f, 0.5f, 0.25f});
  EXPECT_EQ(skin.DrawnMaterial()->GetMainColor(), (Color{0.5f, 0.5f, 0.5f, 0.25f}));
  EXPECT_EQ(skin.DrawnMaterial()->GetColor("_Color"), (Color{0.5f, 0.5f, 0.5f, 0.25f}));
  EXPECT_EQ(shared->GetMainColor().a, 1.0f) << "the shared material is untouched";
}

}  // namespace
}  // namespace engine

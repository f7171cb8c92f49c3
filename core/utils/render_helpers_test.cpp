/*
 * Checks the fading of skinned meshes by the materials the renderers draw with, and the debug
 * lines by the object tree and the records of a rendered frame. Each test builds its own harness
 * and objects, so nothing carries over between them.
 */
#include "core/utils/render_helpers.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/harness.h"
#include "engine/core/object.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/render_pipeline.h"

namespace {

TEST(RenderHelpersTest, SkinnedMeshAlphaFadesEverySkinnedMeshBelowAndNothingElse) {
  engine::Harness h;
  auto skin = std::make_shared<engine::Material>(nullptr, "Skin");
  skin->SetMainColor(engine::Color{0.2f, 0.4f, 0.6f, 1});
  engine::Object& hero = h->CreateObject("Hero");
  engine::SkinnedMeshRenderer& body = h->CreateObject("Body", &hero).Add<engine::SkinnedMeshRenderer>();
  // The three renderers with a material start from the same one; the fade must give each skinned
  // mesh its own copy, or the sword and the original would change too.
  body.SetSharedMaterial(skin);
  engine::Object& cape = h->CreateObject("Cape", &hero);
  engine::SkinnedMeshRenderer& capeSkin = cape.Add<engine::SkinnedMeshRenderer>();
  capeSkin.SetSharedMaterial(skin);
  // Inactive before the fade, so the search has to include inactive objects.
  cape.SetActive(false);
  engine::Renderer& sword = h->CreateObject("Sword", &hero).Add<engine::Renderer>();
  sword.SetSharedMaterial(skin);
  // No material is set here: the fade has to pass over this renderer.
  h->CreateObject("Shadow", &hero).Add<engine::SkinnedMeshRenderer>();

  GameUtils::SetSkinnedMeshAlpha(hero, 0.25f);
  EXPECT_EQ(body.DrawnMaterial()->GetMainColor(), (engine::Color{0.2f, 0.4f, 0.6f, 0.25f}));
  EXPECT_EQ(capeSkin.DrawnMaterial()->GetMainColor().a, 0.25f) << "inactive meshes too";
  EXPECT_EQ(sword.DrawnMaterial()->GetMainColor().a, 1.0f) << "a plain renderer is no skinned mesh";
  EXPECT_EQ(skin->GetMainColor().a, 1.0f) << "each renderer fades its own copy";
}

TEST(RenderHelpersTest, DebugLinesShareOneContainerAndAreRecordedWhite) {
  engine::Harness h;
  auto material = std::make_shared<engine::Material>(nullptr, "DebugLine");
  engine::Object& board = h->CreateObject("Board");
  engine::Object& first = GameUtils::DrawDebugLine(board, {0, 0, 0}, {1, 0, 0}, material);
  engine::Object& second = GameUtils::DrawDebugLine(board, {0, 1, 0}, {0, 2, 0}, material);

  // The second call must find the first call's container; a second container would make this 2.
  ASSERT_EQ(board.ChildCount(), 1u);
  engine::Object& container = board.Child(0);
  EXPECT_EQ(container.Name(), "LineRendererContainer");
  ASSERT_EQ(container.ChildCount(), 2u);
  EXPECT_EQ(&container.Child(0), &first);
  EXPECT_EQ(&container.Child(1), &second);
  EXPECT_EQ(first.Name(), "SingleLineRendererContainer");

  // The line records belong to a rendered frame, so one step has to run before they are read.
  h.Step();
  const std::vector<engine::LineRecord>& lines = h->Facility<engine::RenderPipeline>().LastFrame().lines;
  // Stops the test on a wrong count, because lines[0] and lines[1] are read below.
  ASSERT_EQ(lines.size(), 2u);
  for (const engine::LineRecord& line : lines) {
    EXPECT_EQ(line.object, "SingleLineRendererContainer");
    EXPECT_EQ(line.startWidth, 0.1f);
    EXPECT_EQ(line.endWidth, 0.1f);
    EXPECT_EQ(line.startColor, engine::Color::White());
    EXPECT_EQ(line.endColor, engine::Color::White());
    EXPECT_FALSE(line.castShadows);
    EXPECT_EQ(line.material, "DebugLine");
    EXPECT_EQ(line.sortingLayer, "Particles");
  }
  // Records are expected in the order the lines were drawn.
  EXPECT_EQ(lines[0].positions, (std::vector<engine::Vec3>{{0, 0, 0}, {1, 0, 0}}));
  EXPECT_EQ(lines[1].positions, (std::vector<engine::Vec3>{{0, 1, 0}, {0, 2, 0}}));
}

}  // namespace

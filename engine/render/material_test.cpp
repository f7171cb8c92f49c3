/*
 * Checks property access by name and by id, and that editing one renderer's material leaves the
 * shared one as it was.
 */
#include "engine/render/material.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/harness.h"

namespace engine {
namespace {

TEST(Materials, PropertiesByNameOrIdCopiesAndRendererInstances) {
  Harness h;
  ShaderLibrary& shaders = h->Facility<ShaderLibrary>();
  EXPECT_EQ(shaders.Find("Missing"), nullptr);
  shaders.Register(Shader{"Character", {}, 2000});
  auto shared = std::make_shared<Material>(shaders.Find("Character"));
  shared->SetFloat("Progress_", 1.0f);
  shared->SetColor(Material::PropertyToId("_HitColor"), Color{1, 1, 1, 0});
  shared->EnableKeyword("GLOW_ON");
  EXPECT_EQ(Material::PropertyToId("Progress_"), Material::PropertyToId("Progress_"));
  EXPECT_EQ(shared->GetColor("_HitColor"), (Color{1, 1, 1, 0}));
  // The value was stored as 1.0f, so a converting getter would give 1 here.
  EXPECT_EQ(shared->GetInt("Progress_"), 0) << "a float is not an int";

  Renderer& a = h->CreateObject("A").Add<Renderer>();
  Renderer& b = h->CreateObject("B").Add<Renderer>();
  a.SetSharedMaterial(shared);
  b.SetSharedMaterial(shared);
  // Only a gets a copy; b has none, so it still draws the shared material with 1.0.
  a.GetMaterial()->SetFloat("Progress_", 0.0f);
  EXPECT_EQ(a.DrawnMaterial()->GetFloat("Progress_"), 0.0f);
  EXPECT_EQ(b.DrawnMaterial()->GetFloat("Progress_"), 1.0f) << "the instance is a copy";
  EXPECT_TRUE(a.DrawnMaterial()->IsKeywordEnabled("GLOW_ON"));
  // The shader pointer belongs to the copy as well, so clearing it does not reach the shared
  // material.
  a.GetMaterial()->SetShader(nullptr);
  EXPECT_NE(shared->GetShader(), nullptr);
}

}  // namespace
}  // namespace engine

/*
 * Sets up a gameplay scene on the sample assets and adds character views to it on request. The
 * constructor fills the slots before building the scene, then gives the fight controller its
 * playback and steps the engine once. The static helpers read back what a view's first renderer
 * draws with.
 */
#include "fight/testing/battle_view_fixture.h"

#include <filesystem>

#include "engine/assets/assets.h"

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/scenes.h"
#include "engine/render/material.h"
#include "fight/scene/character_view_template.h"

namespace fight_testing {

BattleViewFixture::BattleViewFixture() {
  // The asset catalogue is read once, at the first load: the sample
  // content's folder, wherever the test runs from.
  h->Facility<engine::Assets>().SetRoot(std::filesystem::path(SKARNHOLD_SOURCE_DIR) / "assets");
  slots.orientation.mobile = false;
  slots.FillAll(h.GetEngine());
  scene = BuildGameplayScene(h.GetEngine());
  playback = &scene.game->GetObject().Add<fight::VisualizationManager>(
      fight::FindVisualizationServices(scene.game->GetObject().GetEngine()));
  scene.game->m_VisualizationManager = playback;
  h.Step();
}

fight::CharacterHandler& BattleViewFixture::AddView(const std::string& id, bool isPlayer, bool isHero) {
  engine::Scene* active = h->GetScenes().Active();
  engine::Object& root = active->CreateRoot("Character " + id);
  // Inactive until the id and flags are set, so that whatever runs on activation finds them filled
  // in.
  root.SetActive(false);
  fight::BuildCharacterView(root, fight::FindCharacterViewServices(root.GetEngine()));
  fight::CharacterHandler& view = *root.Get<fight::CharacterHandler>();
  view.m_Id = id;
  view.m_IsPlayer = isPlayer;
  view.m_IsHero = isHero;
  root.SetActive(true);
  return view;
}

// The result does not own the material, so it should not be kept beyond the renderer's use of it.
engine::Material* BattleViewFixture::FirstMaterial(const fight::CharacterHandler& view) {
  const fight::AnimationController* controller = view.m_AnimationController.Get();
  if (controller == nullptr || controller->m_RendererObjects.empty()) return nullptr;
  const engine::Object* object = controller->m_RendererObjects.front().Get();
  if (object == nullptr) return nullptr;
  const engine::Renderer* renderer = object->Get<engine::Renderer>();
  if (renderer == nullptr) return nullptr;
  return renderer->DrawnMaterial().get();
}

float BattleViewFixture::MaterialFloat(const fight::CharacterHandler& view, const char* property) {
  const engine::Material* material = FirstMaterial(view);
  // -1 stands for a missing material; a property that really holds -1 reads the same.
  return material != nullptr ? material->GetFloat(property) : -1.0f;
}

}  // namespace fight_testing

/*
 * Builds the objects the card export runs on: a canvas holding two copies of the export card, a
 * renderer wired to each copy, and a manager pointing at both renderers. The two cards lie in the
 * same corner of the same canvas. Their pictures stay apart because each renderer's texture names
 * its own card as root, and a save keeps the items under that root. Wiring finds the card's parts
 * by control name and leaves a reference empty when the part is missing, which the renderer checks
 * before it uses one.
 */
#include "tools/image_export/export_scene.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "fight/cards/card_layouts.h"
#include "fight/cards/skill_visuals_handler.h"
#include "tools/image_export/image_creator.h"
#include "tools/image_export/image_creator_manager.h"

namespace tools {

namespace {

// The level frame's own colour; the renderer tints it, keeping its alpha.
constexpr engine::Color kLevelFrameColour{1.0f, 1.0f, 1.0f, 0.85f};

ImageCreator& Renderer(engine::Scene& scene, engine::Object& canvas, const char* name, bool large) {
  engine::Engine& engine = scene.GetEngine();
  const engine::Object* original = engine.GetTemplates().Get(fight::CardTemplates::kExportCard);
  engine::Object& holder = scene.CreateRoot(name);
  ImageCreator& creator = holder.Add<ImageCreator>();
  creator.large = large;
  // Without the registered template the renderer comes back unwired, with an empty root and a
  // texture of 0 by 0.
  if (original == nullptr) return creator;
  engine::Object& card = engine.Instantiate(*original, &canvas);
  card.SetName(std::string(name) + "Card");
  if (engine::RectNode* node = card.Get<engine::RectNode>()) {
    // With anchors, pivot and position at zero, the card's own bottom left corner lies on the
    // canvas corner.
    node->SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    node->SetPivot({0.0f, 0.0f});
    node->SetAnchoredPosition({0.0f, 0.0f});
  }
  WireExportCard(creator, card);
  return creator;
}

}  // namespace

void WireExportCard(ImageCreator& creator, engine::Object& card) {
  creator.renderTexture = {kExportCardWidth, kExportCardHeight, engine::Ref<engine::Object>(&card)};
  creator.skillHandler = engine::Ref<fight::SkillVisualsHandler>(card.Get<fight::SkillVisualsHandler>());
  const std::string levelText = std::string(fight::CardControls::kLevel) + "/" + fight::CardControls::kLevelText;
  if (engine::Object* text = card.FindChild(levelText)) {
    creator.skillLevel = engine::Ref<engine::Label>(text->Get<engine::Label>());
  }
  if (engine::Object* badge = card.FindChild(fight::CardControls::kLevel)) {
    // The card's level badge has no picture of its own: the frame behind
    // the level label is put on it here, so the rarity's tint is drawn.
    engine::Image* frame = badge->Get<engine::Image>();
    // A picture the badge already has keeps its colour; the 0.85 alpha is given to an added one.
    if (frame == nullptr) {
      frame = &badge->Add<engine::Image>();
      frame->SetColor(kLevelFrameColour);
      frame->SetRaycastTarget(false);
    }
    creator.skillLevelFrame = engine::Ref<engine::Image>(frame);
  }
  if (engine::Object* values = card.FindChild(fight::CardControls::kCombatValue)) {
    // The card face shows and hides its combat values itself; the renderer
    // hides the container around them, which the face never touches.
    engine::Object* parent = values->Parent();
    engine::Object& container = card.GetEngine().CreateObject(kCombatValuesContainer, parent);
    container.Add<engine::RectNode>().Stretch();
    // The container takes the values' index among the siblings while they still hold it. Moving
    // them under the container first would lose the index, and with it their place in the draw
    // order.
    container.SetSiblingIndex(values->SiblingIndex());
    values->SetParent(&container, true);
    creator.combatValueContainer = engine::Ref<engine::Object>(&container);
  }
}

void BuildExportScene(engine::Scene& scene) {
  engine::Object& canvas = scene.CreateRoot("ExportCanvas");
  canvas.Add<engine::Canvas>();
  ImageCreator& innerPage = Renderer(scene, canvas, "InnerPageImageCreator", false);
  ImageCreator& thumbnail = Renderer(scene, canvas, "ThumbnailImageCreator", true);
  ImageCreatorManager& manager = scene.CreateRoot("ImageCreatorManager").Add<ImageCreatorManager>();
  manager.spellInnerPageImageCreator = engine::Ref<ImageCreator>(&innerPage);
  manager.spellThumbnailImageCreator = engine::Ref<ImageCreator>(&thumbnail);
}

void RegisterExportScene(engine::Engine& engine) {
  engine::Scenes& scenes = engine.GetScenes();
  if (!scenes.IsRegistered(kExportScene)) scenes.Register(kExportScene, kExportScene, BuildExportScene);
}

}  // namespace tools

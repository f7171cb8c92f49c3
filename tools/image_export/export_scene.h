// The scene of the skill card image export: a canvas with one export card
// per renderer, each pinned to the screen's bottom left corner so that its
// render texture (the card's size) covers it, the two renderers (the inner
// page image, the thumbnail as the large image) and their manager.
#pragma once

namespace engine {
class Engine;
class Object;
class Scene;
}  // namespace engine

namespace tools {

class ImageCreator;
class ImageCreatorManager;

// The size of the export card and so of the saved images.
inline constexpr int kExportCardWidth = 480;
inline constexpr int kExportCardHeight = 660;

// The container the renderer hides around the card's combat values.
inline constexpr const char* kCombatValuesContainer = "CombatValues";

// Points the renderer at the card: its face, level label and frame, combat
// value container, and a render texture of the card's size over it.
void WireExportCard(ImageCreator& creator, engine::Object& card);

// The scene's address and name.
inline constexpr const char* kExportScene = "SpellImageExport";

// Builds the scene's objects (the card templates must be registered); its
// manager writes under ".." until told another folder.
void BuildExportScene(engine::Scene& scene);
// Registers the scene under its address.
void RegisterExportScene(engine::Engine& engine);

}  // namespace tools

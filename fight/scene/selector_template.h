// The target selector's tree, built in code on a spawn point's selector
// object: the base ring and the icon layer with their animators, the icon
// particle and the hover column, and the icon sprites and colours. The icon
// layer's hide clip calls `HideIcon` when it ends.
#pragma once

namespace engine {
class Engine;
class Object;
}  // namespace engine

namespace fight {

class SelectorVFXAnimators;

struct SelectorControls {
  static constexpr const char* kBase = "BaseRing";
  static constexpr const char* kParticle = "IconParticle";
  static constexpr const char* kHoverColumn = "HoverColumn";
  static constexpr const char* kTemplate = "Fight/TargetSelector";
};

// The selector's states: "hidden", "shown", "hover" and "selected".
inline constexpr float kSelectorHideSeconds = 0.25f;

SelectorVFXAnimators& FillTargetSelector(engine::Object& root);
// Registers the template above (once).
void RegisterSelectorTemplate(engine::Engine& engine);

}  // namespace fight

// The battle character views of the sample content, made in code: a root
// with the `CharacterHandler` (and its override table), the hit curve, a
// shadow, a trail, the status effects' display and the camera timelines of
// skills with a camera effect; under it the holder with
// `DetectChildrenChange`, the character's root point and the model, two
// levels below the root, with its animator, capsule, `AnimationController`
// and renderers whose materials carry the dissolve, hit and tint
// properties.
#pragma once

#include <string>

namespace engine {
class Assets;
class Object;
}  // namespace engine

namespace fight {

inline constexpr const char* kBattleShader = "Skarnhold/Character";
inline constexpr const char* kBattleAlphaShader = "Skarnhold/CharacterAlpha";
// The status effects' display under the view's root, and how many effects
// it shows at once.
inline constexpr const char* kStatusEffects = "StatusEffects";
inline constexpr int kStatusEffectParticles = 3;

// Builds a view under `root` (the template's root object).
void BuildCharacterView(engine::Object& root);
// A view template under each model address of the sample heroes and enemies.
void RegisterCharacterViewTemplates(engine::Assets& assets);

}  // namespace fight

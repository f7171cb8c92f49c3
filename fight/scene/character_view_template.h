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

#include "fight/scene/character_handler.h"
#include "fight/scene/character_status_effect_handler.h"

namespace engine {
class Assets;
class Engine;
class Object;
}  // namespace engine

namespace fight {

inline constexpr const char* kBattleShader = "Skarnhold/Character";
inline constexpr const char* kBattleAlphaShader = "Skarnhold/CharacterAlpha";
// The status effects' display under the view's root, and how many effects
// it shows at once.
inline constexpr const char* kStatusEffects = "StatusEffects";
inline constexpr int kStatusEffectParticles = 3;

// What a view's parts use of the rest of the game: every view made from a
// template has what its registration handed in.
struct CharacterViewServices {
  CharacterHandlerServices m_Handler;
  CharacterStatusEffectServices m_StatusEffects;
};

// Builds a view under `root` (the template's root object), its parts
// handed `services`.
void BuildCharacterView(engine::Object& root, const CharacterViewServices& services);
// A view template under each model address of the sample heroes and
// enemies, its views handed `services`.
void RegisterCharacterViewTemplates(engine::Assets& assets, const CharacterViewServices& services);
// The views' services: the engine's seats of the fight controller, its
// playback, the fight screen's faces, the character viewer and the
// settings.
CharacterViewServices FindCharacterViewServices(engine::Engine& engine);

}  // namespace fight

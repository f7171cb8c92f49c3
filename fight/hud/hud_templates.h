// The fight HUD's templates, built in code and registered under their
// addresses: the character HUD, the floating combat text, the speech bubble
// and the soul of a dropped chest.
#pragma once

#include <string>

#include "engine/core/vector_math.h"

namespace engine {
class Engine;
class Object;
}  // namespace engine

namespace fight {

struct DropSoulServices;
class StatusEffectHandler;

struct HudTemplates {
  static constexpr const char* kCharacterHud = "Fight/CharacterHUD";
  static constexpr const char* kFloatingText = "Fight/FloatingCombatText";
  static constexpr const char* kSpeechBubble = "Fight/SpeechBubble";
  static constexpr const char* kDropSoul = "Fight/DropSoul";
  static constexpr const char* kStatusIcon = "Fight/StatusIcon";
};

inline constexpr float kStatusIconSide = 44.0f;

// Registers every template above (once; a second call does nothing).
void RegisterHudTemplates(engine::Engine& engine);

// The floating text's tree under `root`: fade group, splash, label and the
// animated root that its motion grows from zero.
void BuildFloatingText(engine::Object& root);

// The status icon's parts on `object`.
StatusEffectHandler& FillStatusIcon(engine::Object& object);
// The speech bubble (hidden until a line) and the soul of a dropped chest,
// handed `services`.
void BuildSpeechBubble(engine::Object& root);
void BuildDropSoul(engine::Object& root, const DropSoulServices& services);

// A status icon under `parent`: picture, guaranteed frame and amount, with
// the prediction material.
StatusEffectHandler& BuildStatusIcon(engine::Object& parent, const std::string& id, engine::Vec2 at);

}  // namespace fight

// Readers of the placeholder records that stand for the clips and effects
// definitions name by address: "AudioClip" records (a length in seconds)
// become engine::AudioClip, "SkillVFX" records the effect recipes of
// skill_vfx.h. Pictures are the engine's own "Sprite" records.
#pragma once

namespace engine {
class Assets;
}

void RegisterPlaceholderReaders(engine::Assets& assets);

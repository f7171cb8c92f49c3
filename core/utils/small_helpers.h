// Small helpers of the shared utilities: identifiers, shuffling, rounding,
// two-key gradients, image alpha and a slider animation.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/curve.h"
#include "engine/core/color.h"
#include "engine/core/task.h"

namespace engine {
class Image;
class Slider;
}  // namespace engine

namespace GameUtils {

// Only 0-9, A-Z, a-z and '_' are kept (tutorial step names).
std::string SanitizeIdentifier(std::string_view text);
// For each index i from 0, swaps element i with one at a random index in
// [i, count) (the engine's random source).
void Shuffle(std::vector<int>& list);
// The value itself when step is 0 or the value is a multiple of it; else
// value + step - (value mod step).
int RoundUpToMultiple(int value, int step);
// The colour at 0 and opaque black at 1, opaque throughout.
engine::Gradient CreateTwoKeyGradient(const engine::Color& color);
void SetImageAlpha(engine::Image& image, float alpha);
// Each frame t += frame time / seconds and the slider shows
// from + clamp(t, 0, 1) x (to - from); ends after the frame in which t
// exceeds 1. Start it on a component.
engine::Task AnimateSlider(engine::Slider& slider, float seconds, float from, float to);
// Creates `target`, copies every file of `source` into it (overwriting) and
// recurses into every folder. False, with `error` set, when it cannot.
bool CopyDirectory(const std::filesystem::path& source, const std::filesystem::path& target, std::string& error);
// folder + name + extension (no separator is added before the name). Unless
// `absolute`, the folder is first put under the user's data folder
// (`persistent`) or the folder the game's assets are read from.
std::string BuildFilePath(const std::string& folder, const std::string& name, const std::string& extension,
                          bool persistent, bool absolute);
// Captures the screen to folder/name.png, creating the folder when missing.
// False, with `error` set, when the folder cannot be made.
bool SaveScreenshot(const std::string& name, const std::filesystem::path& folder, std::string& error);

}  // namespace GameUtils

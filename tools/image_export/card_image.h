// A card's image as the export saves it. The headless engine draws no
// pixels, so a render texture's picture is the UI draw list under the
// texture's root rasterised at the texture's size; the list's text dump is
// written beside each PNG ("x.png" gets "x.txt").
#pragma once

#include <filesystem>

#include "engine/core/tracked.h"
#include "engine/ui/draw_list.h"

namespace engine {
class Journal;
class Object;
}  // namespace engine

namespace tools {

// What the tool's camera draws into: the items under `root`, at this size.
struct CardRenderTexture {
  int width = 0;
  int height = 0;
  engine::Ref<engine::Object> root;
};

// The list's items under the root (all of them for none), in draw order.
engine::DrawList ItemsUnder(const engine::DrawList& list, const engine::Object* root);

// Writes the PNG and its dump, replacing existing files. False, with an
// error line on "tools", when either cannot be written.
bool WriteCardImage(const engine::DrawList& card, const CardRenderTexture& texture, const std::filesystem::path& path,
                    engine::Journal& journal);

}  // namespace tools

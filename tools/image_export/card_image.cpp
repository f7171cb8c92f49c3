/*
 * Cuts one card out of a recorded UI draw list and saves it as a PNG with a text dump of the same
 * items. The picture is written first, so when it fails no dump is attempted, while a failed dump
 * leaves the finished PNG in place.
 */
#include "tools/image_export/card_image.h"

#include <fstream>
#include <string>

#include "engine/core/journal.h"
#include "engine/core/object.h"
#include "platform/image/draw_list_raster.h"
#include "platform/image/png_encoder.h"

namespace tools {

engine::DrawList ItemsUnder(const engine::DrawList& list, const engine::Object* root) {
  engine::DrawList out;
  out.frame = list.frame;
  for (const engine::DrawItem& item : list.items) {
    const engine::Object* object = item.object.Get();
    // An item whose object resolves to null lies under no root, so it is kept only when no root is
    // given.
    if (root == nullptr || (object != nullptr && (object == root || object->IsDescendantOf(*root)))) {
      out.items.push_back(item);
    }
  }
  return out;
}

bool WriteCardImage(const engine::DrawList& card, const CardRenderTexture& texture, const std::filesystem::path& path,
                    engine::Journal& journal) {
  platform::RasterOptions options;
  options.width = texture.width;
  options.height = texture.height;
  const platform::Result<void> written = platform::WritePngFile(path, platform::RasterizeDrawList(card, options));
  if (!written.Ok()) {
    journal.Error("tools", "ImageCreator: " + written.GetError().message);
    return false;
  }
  const std::filesystem::path dumpPath = std::filesystem::path(path).replace_extension(".txt");
  std::ofstream dump(dumpPath, std::ios::binary | std::ios::trunc);
  dump << engine::DumpDrawList(card);
  // Closing flushes the buffer, so the check below also catches a write that fails late.
  dump.close();
  if (!dump) {
    journal.Error("tools", "ImageCreator: could not write " + dumpPath.string());
    return false;
  }
  return true;
}

}  // namespace tools

/*
 * Takes the items under the render texture's root from the UI screen's current record, writes them
 * as one image, and logs success only once that write has worked.
 */
#include "tools/image_export/simple_image_creator.h"

#include "engine/core/engine.h"
#include "engine/core/journal.h"
#include "engine/ui/ui_screen.h"

namespace tools {

bool SimpleImageCreator::SaveRenderTexture() {
  engine::Engine& engine = GetEngine();
  const engine::DrawList card = ItemsUnder(engine.Facility<engine::UiScreen>().Record(), renderTexture.root.Get());
  if (!WriteCardImage(card, renderTexture, exportRoot / "Render.png", engine.GetJournal())) return false;
  engine.GetJournal().Info("tools", "Done!");
  return true;
}

}  // namespace tools

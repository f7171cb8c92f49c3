/*
 * Starts both renderers on the same list of cards and waits, frame by frame, until neither works.
 * It then either reports how far a stopped renderer got, or logs the time taken and hands over to
 * the converter. `running_` spans the whole run and refuses a second one, as the renderers' queues
 * and counters serve one run at a time.
 */
#include "tools/image_export/image_creator_manager.h"

#include <sstream>
#include <string>
#include <system_error>

#include "content/lookup/game_data_lookup.h"
#include "engine/core/engine.h"
#include "engine/core/journal.h"
#include "engine/render/device_settings.h"
#include "tools/image_export/image_creator.h"

namespace tools {

namespace {

constexpr const char* kChannel = "tools";

bool Working(const engine::Ref<ImageCreator>& creator) {
  const ImageCreator* c = creator.Get();
  return c != nullptr && c->working;
}

}  // namespace

bool ImageCreatorManager::CreateAllSpellImages() {
  return CreateSpellImages(BuildExportOperations(GameUtils::GameData().GetAllSkills()));
}

bool ImageCreatorManager::CreateSpellImages(const std::vector<ExportOperation>& operations) {
  engine::Journal& journal = GetEngine().GetJournal();
  if (running_) {
    journal.Warning(kChannel, "ImageCreatorManager: an export is already running");
    return false;
  }
  const std::filesystem::path images = exportRoot / "SpellImages";
  // The parent comes first because create_directory makes a single level; `exportRoot` itself must
  // exist already. A folder left by an earlier run is no error, but a plain file in its place is.
  for (const std::filesystem::path& folder : {images, images / "Originals", images / "Results"}) {
    std::error_code error;
    std::filesystem::create_directory(folder, error);
    if (error) {
      journal.Error(kChannel, "ImageCreatorManager: cannot make " + folder.string() + ": " + error.message());
      return false;
    }
  }
  // Set before the tasks start: with an empty list they run to their end inside the calls below,
  // and setting it afterwards would leave the manager running for good.
  running_ = true;
  failed_ = false;
  cards_ = operations.size();
  for (const engine::Ref<ImageCreator>& creator : {spellInnerPageImageCreator, spellThumbnailImageCreator}) {
    if (ImageCreator* c = creator.Get()) {
      c->outputFolder = images / "Originals";
      engine::StartTask(*c, c->ProcessOperations(operations));
    }
  }
  // Started after the renderers, so their `working` flags are already up when the wait first looks
  // at them.
  engine::StartTask(*this, WaitAndConvert());
  return true;
}

engine::Task ImageCreatorManager::WaitAndConvert() {
  engine::Engine& engine = GetEngine();
  engine.GetJournal().Info(kChannel, "Process started! This may take some times");
  startTime = engine.GetTime().SinceStart();
  // An unset renderer counts as idle.
  while (Working(spellInnerPageImageCreator) || Working(spellThumbnailImageCreator)) {
    co_await engine::NextFrame();
  }
  // Both are checked without stopping at the first, so each failed renderer gets its own line.
  for (const engine::Ref<ImageCreator>& creator : {spellInnerPageImageCreator, spellThumbnailImageCreator}) {
    const ImageCreator* c = creator.Get();
    if (c == nullptr || !c->failed) continue;
    engine.GetJournal().Error(kChannel, "ImageCreatorManager: the export stopped after " + std::to_string(c->written) +
                                            " of " + std::to_string(cards_) + " cards");
    failed_ = true;
  }
  if (failed_) {
    running_ = false;
    co_return;
  }
  const float seconds = engine.GetTime().SinceStart() - startTime;
  std::ostringstream done;
  done << "Done with the image generation! Until now the process took " << seconds << "s";
  engine.GetJournal().Info(kChannel, done.str());
  engine.GetJournal().Info(kChannel,
                           "The conversion has started! This process will end once the terminal is closed (remember "
                           "that if you don't have python this process will be skipped)");
  StartWebpConversion();
  running_ = false;
}

void ImageCreatorManager::StartWebpConversion() {
  GetEngine().Facility<engine::DeviceSettings>().StartProcess(kConverterCommand);
}

}  // namespace tools

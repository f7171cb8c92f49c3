// `ImageCreatorManager`: the skill card image export. It builds the list of
// cards (every collectable hero skill, level 0 and each level it can have),
// runs its two renderers (the inner-page image and the thumbnail) side by
// side over it, and once both are idle logs the time taken and starts the
// external image converter, which is only recorded, never run, here.
#pragma once

#include <filesystem>

#include "engine/core/component.h"
#include "engine/core/task.h"
#include "engine/core/tracked.h"
#include "tools/image_export/export_operation.h"

namespace tools {

class ImageCreator;

class ImageCreatorManager : public engine::Component {
 public:
  static constexpr const char* kConverterCommand =
      "CMD.exe /C py ./Assets/Editor/ImageCreator/webpConverter.py ../SpellImages/Originals/ "
      "../SpellImages/Results/ .png";

  engine::Ref<ImageCreator> spellInnerPageImageCreator;
  engine::Ref<ImageCreator> spellThumbnailImageCreator;
  float startTime = 0.0f;
  // The folder holding "SpellImages" (one level above the working folder).
  std::filesystem::path exportRoot = "..";

  // Starts a full export over every skill definition. Refused with a
  // warning while one runs; false, with an error line, when the folders
  // cannot be made.
  bool CreateAllSpellImages();
  // The same over the given list, in its order.
  bool CreateSpellImages(const std::vector<ExportOperation>& operations);
  engine::Task WaitAndConvert();
  void StartWebpConversion();

  // A run is under way: a renderer works or the wait has not ended.
  bool Running() const { return running_; }
  // The last run stopped on a card it could not write: it reports the cards
  // written of all as an error line, not as done.
  bool Failed() const { return failed_; }

 private:
  bool running_ = false;
  bool failed_ = false;
  std::size_t cards_ = 0;
};

}  // namespace tools

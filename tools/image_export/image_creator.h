// `ImageCreator`: renders skill cards one after the other and saves each as
// PNG files (see card_image.h). Per card it lays the card view out, lets a
// frame draw it, then saves the render texture.
#pragma once

#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/task.h"
#include "engine/core/tracked.h"
#include "tools/image_export/card_image.h"
#include "tools/image_export/export_operation.h"

class SkillDef;
namespace fight {
class SkillVisualsHandler;
}  // namespace fight

namespace engine {
class Image;
class Label;
class Object;
}  // namespace engine

namespace tools {

class ImageCreator : public engine::Component {
 public:
  CardRenderTexture renderTexture;
  engine::Ref<fight::SkillVisualsHandler> skillHandler;
  engine::Ref<engine::Image> skillLevelFrame;
  engine::Ref<engine::Label> skillLevel;
  engine::Ref<engine::Object> manaContainer;  // no operation reads it
  engine::Ref<engine::Object> combatValueContainer;
  // One "_large" image per card instead of the normal and portrait ones.
  bool large = false;
  // The folder the images go to (the export's "SpellImages/Originals").
  std::filesystem::path outputFolder;

  bool working = false;
  std::deque<ExportOperation> operations;
  // Cards of the last routine written, and whether it stopped on one it
  // could not write.
  std::size_t written = 0;
  bool failed = false;

  // Works through a copy of the list, one card each two frames. A file that
  // cannot be written ends the routine with an error line (`working` false).
  engine::Task ProcessOperations(std::vector<ExportOperation> incomingOperations);
  // Lays out one card; nothing is saved. An unknown id is an error line.
  void SetUpTest(const std::string& skillId, int level);
  void SetUpCard(const SkillDef& skill, int level);
  // The files written for the name: "{name}_large.png", or "{name}.png" and
  // "{name}_portrait.png", each with a ".txt" dump beside it. False, with an
  // error line, when one cannot be written.
  bool SaveRenderTexture(const CardRenderTexture& texture, const std::string& name);

  std::vector<std::string> FileNames(const std::string& name) const;
};

}  // namespace tools

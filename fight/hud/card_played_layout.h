// The card-played panel's template at the 1920 x 1080 reference: the card
// face, the border, the cancel and retarget texts, the side's trail and
// particles, three target rows per side and the panel's spawn and vanish
// animations, with a picture for each custom card kind.
#pragma once

namespace engine {
class Engine;
class Object;
}  // namespace engine

namespace fight {

class CardPlayedHandler;

struct CardPlayedControls {
  static constexpr const char* kTemplate = "Fight/CardPlayed";
  static constexpr const char* kBorder = "Border";
  static constexpr const char* kFace = "Face";
  static constexpr const char* kCancelled = "Cancelled";
  static constexpr const char* kCancelledText = "CancelledText";
  static constexpr const char* kRetargetText = "RetargetText";
  static constexpr const char* kExtendedLog = "ExtendedLog";
  static constexpr const char* kAllyRow = "AllyRow";
  static constexpr const char* kEnemyRow = "EnemyRow";
  static constexpr const char* kRowContent = "Content";
  static constexpr const char* kPortrait = "Portrait";
  static constexpr const char* kPortraitFrame = "PortraitFrame";
  static constexpr const char* kTexts = "Texts";
};

inline constexpr int kTargetRowsPerSide = 3;

// The panel under `root` (hidden until its first set-up).
CardPlayedHandler& BuildCardPlayedPanel(engine::Object& root);
// Registers the template above (once), with the card faces it uses.
void RegisterCardPlayedTemplate(engine::Engine& engine);

}  // namespace fight

// The ultimate-played banner's tree, built in code: a band across the
// screen with the side's background, a border and an effect strip around
// the hero's face; the yellow tint over the board
// that stays while the ultimate plays; the marker the handler raises
// while the banner shows; and the banner's intro and outro. None of it
// takes a press.
#pragma once

namespace engine {
class Object;
}

namespace fight {

class UltimateVisualizationHandler;

struct UltimatePlayedControls {
  static constexpr const char* kRoot = "UltimatePlayed";
  static constexpr const char* kBanner = "Banner";
  static constexpr const char* kBackground = "Background";
  static constexpr const char* kBorder = "Border";
  static constexpr const char* kEffect = "Effect";
  static constexpr const char* kHeroFace = "HeroFace";
  static constexpr const char* kTint = "YellowTint";
  static constexpr const char* kInterrupt = "Interrupt";
  static constexpr const char* kIntro = "Intro";
  static constexpr const char* kOutro = "Outro";
};

// The banner under `parent`, hidden until an ultimate is played.
UltimateVisualizationHandler& BuildUltimatePlayed(engine::Object& parent);

}  // namespace fight

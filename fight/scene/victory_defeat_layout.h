// The end-of-match overlays' tree, built in code for each battle map: the
// result text, both players' names and each side's row of skulls (as many
// as a side can score, the first three standing in the row from the start,
// every picture hidden until its skull is shown or animated).
#pragma once

namespace engine {
class Object;
}

namespace fight {

class VictoryDefeatController;

struct VictoryDefeatControls {
  static constexpr const char* kResult = "ResultText";
  static constexpr const char* kPlayerName = "PlayerName";
  static constexpr const char* kEnemyName = "EnemyName";
  static constexpr const char* kSkullsPlayer = "SkullsPlayer";
  static constexpr const char* kSkullsEnemy = "SkullsEnemy";
  static constexpr const char* kSkull = "Skull";  // followed by its place from 0
  static constexpr const char* kSkullImage = "Image";
};

// Skulls per row: a side can kill the other's three heroes twice over when
// they are brought back.
inline constexpr int kOverlaySkullsPerRow = 6;

// One overlay, inactive, under `canvas` (which the builder makes a canvas
// when it is none yet); `name` is its object's name.
VictoryDefeatController& BuildVictoryDefeatOverlay(engine::Object& canvas, const char* name);

}  // namespace fight

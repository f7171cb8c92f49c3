// The building blocks of the card templates: a skill face laid out in a
// rectangle (tall or square, with the parts a card kind has), the combat
// value badge, the level badge, the keyword effect card, and the sprites
// a layout itself assigns (mana gem, instant mark, badge icons, markers).
#pragma once

#include <string>

#include "engine/assets/asset_sprite.h"
#include "engine/core/vector_math.h"

namespace engine {
class Label;
class Object;
class RectNode;
}  // namespace engine

namespace fight {

class EffectCardHandler;
class SkillVisualsHandler;
class SkillVisualsLevel;

struct FaceLayout {
  engine::Vec2 size{240.0f, 330.0f};
  // The square look (timeline and summary); no level or description.
  bool square = false;
  bool gameplayTrail = false;
  bool clickToOpenDetails = false;
  bool combatValues = true;
  bool level = true;
  // The level badge writes "Level N" (the large card shows the number on
  // its banner instead).
  bool levelText = true;
  bool description = true;
  bool keywords = false;
  // Keyword effect cards beside the card (0: no tooltip container).
  int effectCards = 0;
  bool desaturate = false;
};

void BuildFace(engine::Object& root, SkillVisualsHandler& face, const FaceLayout& layout);
// The effect card on `root`, 220 × 110.
EffectCardHandler& BuildEffectCard(engine::Object& root);
// The face's tooltip container: `count` hidden effect cards stacked from the
// top, beside the right edge of a face of `faceSize` drawn on `root`.
engine::Object& BuildEffectTooltips(engine::Object& root, SkillVisualsHandler& face, engine::Vec2 faceSize, int count);
SkillVisualsLevel& BuildLevelBadge(engine::Object& parent, engine::Vec2 at, engine::Vec2 size, bool withText,
                                   float fontSize);
// A label of the cards: centred, the given size, no caption.
engine::Label& CardLabel(engine::Object& parent, const std::string& id, engine::Vec2 at, engine::Vec2 size,
                         float fontSize);
// The column beside a card where its keyword effect cards stack from the
// top: a panel named `name` of `size` at `at`, holding the list
// "EffectCards" of the same size.
struct EffectColumn {
  engine::Object* column = nullptr;
  // The column's rectangle (the card's control column) and the list's.
  engine::RectNode* pivot = nullptr;
  engine::RectNode* list = nullptr;
  // The effect card template the list is filled from.
  engine::Object* prefab = nullptr;
};
EffectColumn BuildEffectColumn(engine::Object& root, const std::string& name, engine::Vec2 at, engine::Vec2 size,
                               bool active);
// A sprite a layout assigns, by name and size.
engine::SpritePtr LayoutSprite(const std::string& name, float width, float height);

}  // namespace fight

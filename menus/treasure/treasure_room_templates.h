// The treasure room's authored content, built in code: a chest model per
// chest kind (collider, animator with its "hover" bool and "opening" state,
// a landing clip ending in `End`, clips asking for named effects), the
// reward pot, the soul that flies to it, the currency piles and the
// opening timeline with its chest markers and camera track.
#pragma once

#include <memory>
#include <string>

#include "engine/anim/timeline.h"

class ChestDef;

namespace engine {
class Engine;
class Object;
}  // namespace engine

namespace menus {

struct ChestItemServices;
struct TreasureRoomUIServices;

struct TreasureRoomTemplates {
  // The chest model of a chest kind is this prefix and its model address.
  static constexpr const char* kChestPrefix = "TreasureRoom/";
  static constexpr const char* kPot = "TreasureRoom/RewardPot";
  // The rarities' own pots: this prefix and the rarity's name.
  static constexpr const char* kPotPrefix = "TreasureRoom/RewardPot/";
  static constexpr const char* kSoul = "TreasureRoom/RewardSoul";
  static constexpr const char* kSoftPile = "TreasureRoom/SoftCurrencyPile";
  static constexpr const char* kHardPile = "TreasureRoom/HardCurrencyPile";
  static constexpr const char* kOrbPile = "TreasureRoom/HeroOrbPile";
  // The opening timeline's camera.
  static constexpr const char* kOpeningCamera = "OpeningCamera";
  // Seconds of the chest's landing before it may be tapped.
  static constexpr float kLandingSeconds = 0.6f;
};

// The chest model of `chest`: the tutorial chests' landing also raises a
// smoke impact, which their hiding takes away.
void BuildChestTemplate(engine::Object& root, bool tutorial);
std::shared_ptr<const engine::TimelineAsset> MakeOpeningTimeline();
// Every model above, once per engine: the chests, the soul and the piles
// (the shop shows them too).
void RegisterTreasureRoomTemplates(engine::Engine& engine);
// The room's screen templates and its reward pots, once per engine, with
// the services their copies take.
void RegisterTreasureRoomScreenTemplates(engine::Engine& engine, const ChestItemServices& pots,
                                         const TreasureRoomUIServices& screen);

}  // namespace menus

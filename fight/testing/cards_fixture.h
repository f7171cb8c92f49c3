// `CardsFixture`: the card widgets' test bench. One engine with the 1920 ×
// 1080 screen and an overlay canvas over the repository's sample content
// (definitions, description tables and texts set up by the definition
// database), the card templates registered, the recording stand-ins in
// core's slots, a persistent UI whose grey-out material is `grey`, and a
// backend manager for the player's data. A card is instantiated from its
// template under the canvas; the draw list then shows what a player sees.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/database/addressable_manager.h"
#include "core/slots/persistent_ui.h"
#include "core/testing/recording_slots.h"
#include "engine/core/harness.h"
#include "engine/core/object.h"
#include "engine/render/material.h"
#include "engine/ui/canvas.h"
#include "model/player/player_data.h"
#include "net/session/backend_manager.h"
#include "sim/combat/character_fwd.h"
#include "sim/records/character_stats.h"
#include "ui/testing/screen_driver.h"

class KeywordConfigurationClass;
class SkillDef;

namespace fight_testing {

class StandInPersistentUi : public PersistentUi {
 public:
  std::shared_ptr<engine::Material> grey;

  std::shared_ptr<engine::Material> GetDesaturateMaterial() const override { return grey; }
  engine::Vec2 GetResolution() const override { return {1920.0f, 1080.0f}; }
  engine::Event<engine::Vec2>* GetScreenSizeChangeEvent() override { return nullptr; }
};

class CardsFixture : public ::testing::Test {
 protected:
  CardsFixture();
  ~CardsFixture() override;

  void SetUp() override;

  // A copy of the template under the canvas at `at` (from the centre),
  // named after the template with a number ("HandCard1").
  engine::Object& Make(const std::string& templateAddress, engine::Vec2 at = {});
  // The component T of a card made from the template.
  template <class T>
  T& MakeCard(const std::string& templateAddress, engine::Vec2 at = {}) {
    T* card = Make(templateAddress, at).Get<T>();
    if (card == nullptr) std::abort();
    return *card;
  }

  const SkillDef& Def(const std::string& id) const;
  // A loaded definition made writable: a test changes one to make a case
  // the sample content lacks (each test's database is its own).
  template <class D>
  static D& Edit(const D& definition) {
    return const_cast<D&>(definition);
  }
  // The fight skill of a plain card of the definition at `level` (its
  // rarity's initial level for 0), with its picture loaded.
  Raid::SkillPtr Skill(const std::string& id, int level = 0);
  // Frames until the pictures asked for have arrived.
  void Settle();

  // The draw list's lines of items under `root` (its own path and below),
  // each without the common path prefix up to the card.
  std::vector<std::string> Lines(const engine::Object& root);
  // The one line of the control `id` under `root`; "" when it is not drawn.
  std::string Line(const engine::Object& root, const std::string& id);
  // The journal's game error lines since the set-up or the last mark.
  std::vector<std::string> Errors();
  void MarkErrors();
  // The keyword table's entry of an identifier, writable as `Edit`.
  KeywordConfigurationClass& Keyword(const std::string& identifier);

  // A signed-in player's record the menu widgets read.
  Model::PlayerData& Player();

  engine::Harness h;
  engine::Engine& e = h.GetEngine();
  engine::Object* canvasObject = nullptr;
  core_testing::RecordingSlots slots;
  StandInPersistentUi persistentUi;
  AddressableManager* database = nullptr;
  net::BackendManager* backend = nullptr;
  ui_testing::ScreenDriver driver{h};
  const Raid::CharacterStats noStats;
  // A hero's base stats: 100 health, 12 attack, 10 support.
  const Raid::CharacterStats heroStats{100, 12, 10, 0, 0};

 private:
  bool loaded_ = false;
  int made_ = 0;
  std::size_t setupErrors_ = 0;
  std::shared_ptr<Model::PlayerData> player_;
};

}  // namespace fight_testing

// `HeroDetailsFixture`: the loaded menus with a player who owns some copies
// of hero_0001 (a plain classic copy at level 3, a gilded collectible copy
// numbered 17) and hero_0002, and the hero details opened on a hero the way
// the collection opens them.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/defs/hero_def.h"
#include "content/lookup/game_data_lookup.h"
#include "engine/core/object.h"
#include "engine/testing/the.h"
#include "menus/hero_details/popup_character_details_handler.h"
#include "menus/hero_details/skin_selector_slot.h"
#include "menus/testing/menus_shell_fixture.h"
#include "menus/tutorials/tutorial_menus_manager.h"

namespace menus_testing {

class HeroDetailsFixture : public MenusShellFixture {
 protected:
  // A device that has had the hero details' tour: the tests see the popup
  // alone (a first opening would launch the tour).
  HeroDetailsFixture() { harness_->GetPrefs().SetInt(TutorialMenusManager::kHeroesTutorialMadePref, 1); }

  static nlohmann::json Copy(const std::string& id, const std::string& variant, int level,
                             const char* collectibleId = nullptr) {
    nlohmann::json copy = {{"m_Id", id}, {"m_DefId", variant}, {"m_Level", level}};
    if (collectibleId != nullptr) copy["m_Collectible"] = {{"m_Id", collectibleId}, {"m_Number", 17}};
    return copy;
  }
  static nlohmann::json Selected(const std::string& id, const std::string& variant, bool collectible = false) {
    return {{"m_Selected", {{"m_Id", id}, {"m_DefId", variant}, {"m_Collectible", collectible}}}};
  }
  // The player past the tutorials with hero_0001 (two copies) and hero_0002.
  static nlohmann::json WithHeroes() {
    nlohmann::json player = Completed();
    player["m_Heroes"] = {Copy("b-classic", "hero_0001_variant_01", 3),
                          Copy("b-gilded", "hero_0001_variant_02", 1, "17"),
                          Copy("s-classic", "hero_0002_variant_01", 2)};
    player["m_HeroData"] = {{"hero_0001", Selected("b-classic", "hero_0001_variant_01")},
                            {"hero_0002", Selected("s-classic", "hero_0002_variant_01")}};
    return player;
  }

  static const HeroDef& Hero(const std::string& id) { return GameUtils::GameData().GetHeroById(id); }

  // The details opened on `heroId`, their set-up done.
  menus::PopupCharacterDetailsHandler& Open(const std::string& heroId) {
    Shell().SetCharacterDetailsSection(Hero(heroId), false);
    const bool ready = Until([&] {
      const menus::PopupCharacterDetailsHandler* details = HeroDetailsOf(Shell());
      return details != nullptr && details->GetDisplayedVariant() != nullptr &&
             details->GetDisplayedVariant()->m_ParentHero.m_Id == heroId;
    });
    EXPECT_TRUE(ready) << "the details of " << heroId << " did not open";
    harness_.Step(2);
    return Details();
  }
  // The lines on `channel` since the driver's mark that hold `part`.
  std::size_t Count(const std::string& channel, const std::string& part) const {
    std::size_t n = 0;
    for (const std::string& line : driver_.Lines(channel)) n += line.find(part) != std::string::npos ? 1u : 0u;
    return n;
  }
  // Each shown tile of a skins row read by `read`; an entry that is no
  // skin tile reads as its object's name.
  static std::vector<std::string> ReadRow(const engine::Ref<engine::Object>& row,
                                          const std::function<std::string(const menus::SkinSelectorSlot&)>& read) {
    std::vector<std::string> tiles;
    const engine::Object& container = engine::testing::The(row.Get(), "a skins row");
    for (std::size_t i = 0; i < container.ChildCount(); ++i) {
      const engine::Object& tile = container.Child(i);
      if (!tile.ActiveSelf()) continue;
      const auto* slot = tile.Get<menus::SkinSelectorSlot>();
      tiles.push_back(slot != nullptr ? read(*slot) : tile.Name());
    }
    return tiles;
  }
  menus::PopupCharacterDetailsHandler& Details() {
    return engine::testing::The(HeroDetailsOf(Shell()), "the hero details");
  }
};

}  // namespace menus_testing

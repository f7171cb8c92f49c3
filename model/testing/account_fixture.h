// `AccountFixture`: an engine with the account catalogue of
// model/testdata/account loaded (three heroes with variants, their skills
// at three rarities, item and rune perks, chests, quests and an emote),
// core's recording slots and the player's recording slots filled, and a
// player holding nothing.
#pragma once

#include "core/testing/recording_slots.h"
#include "model/player/player_data.h"
#include "model/testing/catalogue_fixture.h"
#include "model/testing/error_lines.h"
#include "model/testing/recording_player_services.h"

namespace model_testing {

class AccountFixture : public CatalogueFixture {
 protected:
  AccountFixture() : CatalogueFixture("model/testdata/account") {}

  void SetUp() override {
    CatalogueFixture::SetUp();
    core.FillAll(h.GetEngine());
    Model::PlayerServicesSlot(h.GetEngine()).Fill(services);
    Model::PlayerAchievementsSlot(h.GetEngine()).Fill(services);
    Model::AccountTablesSlot(h.GetEngine()).Fill(tables);
    player.m_Id = "player-0001";
    player.m_Name = "Rowan";
    player.m_Level = 1;
  }

  std::vector<std::string> Errors() { return ErrorLines(h); }

  // Owns the hero through the given instance and selects it.
  Model::HeroId Own(const std::string& heroDefId, const std::string& variantId, const std::string& instanceId,
                    std::vector<Raid::AssetId> equipment = {}, std::vector<std::string> perks = {}) {
    Raid::SkinInstanceData hero(variantId, 1);
    hero.m_Id = instanceId;
    hero.m_Equipment = std::move(equipment);
    hero.m_Perks->m_Equipment = std::move(perks);
    player.m_Heroes.push_back(hero);
    const Model::HeroId id = Model::HeroId::FromSkinInstance(hero);
    player.m_HeroData[heroDefId].m_Selected = id;
    return id;
  }

  // Holds the skill as a plain card at the level.
  void Hold(const std::string& skillId, int32_t level = 1, int32_t copies = 0) {
    Model::SkillData held(std::make_shared<Raid::SkillInstanceData>(level, 0, skillId));
    held.m_Copies = copies;
    player.m_SkillData[skillId] = held;
  }

  static std::vector<Raid::AssetId> Assets(const std::vector<std::string>& ids) {
    std::vector<Raid::AssetId> assets;
    for (const std::string& id : ids) assets.emplace_back(id, std::nullopt);
    return assets;
  }

  core_testing::RecordingSlots core;
  RecordingPlayerServices services;
  FixedAccountTables tables;
  Model::PlayerData player;
};

}  // namespace model_testing

// What the session's notification reactions reach of the menus: whether
// the menus are loaded, the hero details while they are open, the
// marketplace banner. The screens the other members drive (the shop and
// its claims, the skill details, the battle pass purchase, the emotes) are
// not built yet, so each of those answers "none" and does nothing; each
// screen connects its members here as it comes.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "net/session/session_slots.h"

namespace engine {
class Engine;
}

namespace menus {

class PopupCharacterDetailsHandler;

class MenusNotificationScreens : public net::NotificationScreens {
 public:
  explicit MenusNotificationScreens(engine::Engine& engine) : engine_(engine) {}

  bool IsMenusSceneLoaded() const override;
  bool IsHeroDetailsOpen() const override;
  void EnqueueNotification(const Notification& notification) override;
  void ShowNotification() override;
  // The root's purchase manager claims the granted items.
  void ClaimShopItem(const Model::ShopItemInstanceData* shopItem,
                     const std::vector<Model::ShopItemInstanceData::ShopItem>& items) override;
  bool IsBattlepassPurchaseScreenOpen() const override { return false; }
  void OnServerBattlepassPurchaseSuccessful() override {}
  // The store section's controller of the loaded menus.
  bool HasShopScreen() const override;
  void OnItemBought(const Model::ShopItemInstanceData& shopItem) override;
  void RefreshEmotes(const Raid::EmoteInstanceData& /*emote*/) override {}
  void ReloadHeroDetails() override;
  void CreateSkillbook() override {}
  std::optional<std::string> ShownSkillDetailsCollectibleId() const override { return std::nullopt; }
  void CloseSkillDetails() override {}
  void SetupSkillDetailsCollectibleInfo() override {}
  void SetupMintButton() override;
  std::optional<std::string> ShownHeroInstanceId() const override;
  std::optional<std::string> SelectedSkinInstanceId() const override;
  void SetSelectedSkin(const Model::HeroId& skin) override;
  void PlayHeroMintAnimation() override;
  void SetupSkinSlots() override;
  void ShowSkinInstances() override;
  void ReloadOnMint(const Model::HeroId& collectible) override;
  std::optional<std::string> ShownPlainSkillDefId() const override { return std::nullopt; }
  void PlaySkillMintAnimation(const Raid::SkillInstanceData& /*minted*/) override {}

 private:
  engine::Engine& engine_;

  PopupCharacterDetailsHandler* OpenDetails() const;
};

}  // namespace menus

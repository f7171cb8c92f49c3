// What the session's notification reactions reach of the menus: whether
// the menus are loaded, the hero details while they are open, the
// marketplace banner, the skill book, the skill details, the emotes, the
// battle pass upgrade popup, and the shop with its claims.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "menus/battle_pass/battle_pass_links.h"
#include "net/session/session_slots.h"

namespace engine {
class Engine;
}

namespace menus {

struct MarketplaceQueue;
class PopupCharacterDetailsHandler;
class PopupSkillDetailsHandler;

class MenusNotificationScreens : public net::NotificationScreens {
 public:
  explicit MenusNotificationScreens(engine::Engine& engine) : engine_(engine) {}

  // Handed in by the registration: the battle pass screens' reach and the
  // marketplace banner's queue.
  BattlePassReach m_BattlePass;
  MarketplaceQueue* m_Marketplace = nullptr;

  bool IsMenusSceneLoaded() const override;
  bool IsHeroDetailsOpen() const override;
  void EnqueueNotification(const Notification& notification) override;
  void ShowNotification() override;
  // The root's purchase manager claims the granted items.
  void ClaimShopItem(const Model::ShopItemInstanceData* shopItem,
                     const std::vector<Model::ShopItemInstanceData::ShopItem>& items) override;
  bool IsBattlepassPurchaseScreenOpen() const override;
  void OnServerBattlepassPurchaseSuccessful() override;
  // The store section's controller of the loaded menus.
  bool HasShopScreen() const override;
  void OnItemBought(const Model::ShopItemInstanceData& shopItem) override;
  // The collection's emotes tab takes in the new copy.
  void RefreshEmotes(const Raid::EmoteInstanceData& emote) override;
  void ReloadHeroDetails() override;
  void CreateSkillbook() override;
  // "" while the popup shows a plain card, so a cancelled mint refreshes it too.
  std::optional<std::string> ShownSkillDetailsCollectibleId() const override;
  void CloseSkillDetails() override;
  void SetupSkillDetailsCollectibleInfo() override;
  void SetupMintButton() override;
  std::optional<std::string> ShownHeroInstanceId() const override;
  std::optional<std::string> SelectedSkinInstanceId() const override;
  void SetSelectedSkin(const Model::HeroId& skin) override;
  void PlayHeroMintAnimation() override;
  void SetupSkinSlots() override;
  void ShowSkinInstances() override;
  void ReloadOnMint(const Model::HeroId& collectible) override;
  std::optional<std::string> ShownPlainSkillDefId() const override;
  void PlaySkillMintAnimation(const Raid::SkillInstanceData& minted) override;

 private:
  engine::Engine& engine_;

  PopupCharacterDetailsHandler* OpenDetails() const;
  // The skill details popup while shown in the menus.
  PopupSkillDetailsHandler* ShownSkillDetails() const;
};

}  // namespace menus

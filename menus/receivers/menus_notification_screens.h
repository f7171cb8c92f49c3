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
#include "ui/kit/services.h"

namespace engine {
class Engine;
}

namespace shell {
class PurchaseControl;
}

namespace ui {
class PopupsManager;
}

namespace menus {

struct MarketplaceQueue;
class MenusManager;
class PopupCharacterDetailsHandler;
class PopupSkillDetailsHandler;
class ShopManager;

// What the reactions reach of the menus and the root, handed in by the
// layer's registration; before that they reach nothing.
struct MenusNotificationServices {
  // The menus shell while the menus scene holds one (loaded or not).
  ui::kit::Source<MenusManager> m_Shell;
  // The marketplace banner and the skill details popup.
  ui::PopupsManager* m_Popups = nullptr;
  // The root's purchase manager, which claims granted items.
  ui::kit::Source<shell::PurchaseControl> m_Purchases;
  // The store section's controller while it is loaded.
  ui::kit::Source<ShopManager> m_Shop;
};

class MenusNotificationScreens : public net::NotificationScreens {
 public:
  explicit MenusNotificationScreens(engine::Engine& engine) : engine_(engine) {}

  // Handed in by the registration: the battle pass screens' reach and the
  // marketplace banner's queue.
  BattlePassReach m_BattlePass;
  MarketplaceQueue* m_Marketplace = nullptr;

  void Hand(const MenusNotificationServices& services) { services_ = services; }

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
  MenusNotificationServices services_;

  MenusManager* Shell() const;
  PopupCharacterDetailsHandler* OpenDetails() const;
  // The skill details popup while shown in the menus.
  PopupSkillDetailsHandler* ShownSkillDetails() const;
};

}  // namespace menus

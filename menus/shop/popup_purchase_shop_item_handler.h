// `PopupPurchaseShopItemHandler`: the purchase section of one shop item
// (PURCHASE_SHOP_ITEM), opened from its slot. It buys the item from the
// backend for the game's currencies (after the balance test), sends token
// purchases to the publisher's web shop, and hands the player back to the
// shop screen refreshed.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/errors/backend_response_code.h"
#include "core/slots/slot.h"
#include "engine/assets/asset_handle.h"
#include "engine/core/async_result.h"
#include "engine/core/task.h"
#include "engine/core/tracked.h"
#include "menus/shop/popup_purchase_handler.h"
#include "ui/kit/refs.h"
#include "ui/kit/services.h"

class AddressableManager;
class Authentication;

namespace net {
class ServerDataManager;
}

namespace platform {
class Browser;
}

namespace shell {
class AchievementsManager;
}

namespace menus {

class ContainerCharacterRotator;
class DetailsViewLinks;
class PurchaseManager;

// What the purchase section uses of the rest of the game, handed in by its
// registration (`RegisterShop`).
struct PopupPurchaseShopItemServices : ui::kit::Services<PopupPurchaseShopItemServices> {
  // The purchase popups' shared part.
  PopupPurchaseServices m_Purchase;
  // The purchase of the item over the backend.
  PurchaseManager* m_Purchases = nullptr;
  // The hero details' 3D view the item's model shows in, while the menus
  // are loaded.
  Slot<DetailsViewLinks>* m_DetailsView = nullptr;
  // The models' instances.
  AddressableManager* m_Addressables = nullptr;
  // The address of a token purchase's page, and the browser it opens in.
  net::ServerDataManager* m_ServerData = nullptr;
  Slot<platform::Browser>* m_Browser = nullptr;
  // The achievement of a bought daily deal.
  shell::AchievementsManager* m_Achievements = nullptr;
  // The build's authentication: token purchases belong to a web3 build.
  Slot<Authentication>* m_Authentication = nullptr;
};

// What a shop tile hands the purchase section it opens: what it shows, and
// the way back to the shop.
struct ShopItemPurchase {
  engine::SpritePtr sprite;
  const CustomImageDef* customImage = nullptr;
  Model::ShopItemInstanceData item;
  std::string name;
  const SkillDef* skill = nullptr;
  // The template of the effect around an item of a rarity; "" for none.
  std::function<std::string(Raid::RarityType)> rarityEffect;
  PurchaseReturn back;
  // The section closed onto the shop again.
  std::function<void()> onShopShown;
};

// The handles of `PopupPurchaseShopItemHandler` its layout binds, in one value the
// compiler copies.
struct PopupPurchaseShopItemRefs : ui::kit::Refs<PopupPurchaseShopItemRefs> {
  // The drag surface that turns the shown hero or chest model.
  engine::Ref<ContainerCharacterRotator> m_CharacterRotator;
  // Shown for an item with a skin line.
  engine::Ref<engine::Object> m_PreviewButton;
  // Shown from a purchase request until the section closes.
  engine::Ref<engine::Object> m_ClaimVFX;
};

class PopupPurchaseShopItemHandler : public PopupPurchaseHandler,
                                     public PopupPurchaseShopItemRefs,
                                     public PopupPurchaseShopItemServices {
 public:
  Model::ShopItemInstanceData m_ShopItem;
  Raid::CurrencyType m_PurchaseCurrency = Raid::CurrencyType::UNDEFINED;
  // The balance popup a short balance opened; null while none.
  engine::Ref<engine::Object> m_ConfirmationPopup;
  // How long the shown hero takes to appear.
  float m_SpawnTime = 1.5f;
  // A hero model, a chest or currency pile model was asked for under the 3D
  // details container.
  bool m_HeroModelShown = false;
  bool m_ItemModelShown = false;
  engine::Ref<engine::Object> m_RarityVFXParent;
  Raid::RarityType m_ItemRarity = Raid::RarityType::STARTER;
  // The hero "hero_0008" is shown smaller than the others.
  static constexpr float kSmallHeroScale = 0.7f;

  explicit PopupPurchaseShopItemHandler(const PopupPurchaseShopItemServices& services = {});
  PopupPurchaseShopItemHandler(const PopupPurchaseShopItemHandler&) = default;

  // The section as its tile opens it: what it shows and the way back.
  void Setup(const ShopItemPurchase& purchase);
  // 1: the token button; anything else: the primary button.
  void OnBuyButtonClicked(int buttonIndex);
  void OnBuyPrimary() { OnBuyButtonClicked(0); }
  void OnBuySecondary() { OnBuyButtonClicked(1); }
  void OnBuyFailed(BackendResponseCode code);
  void OnBuySuccessful();
  // True when the section closed; false while a purchase runs or when only
  // the balance popup closed.
  bool CloseShopItem();
  void ClosePurchase() override;
  bool ClosePopup(bool byManager, bool runDefault) override;
  void CloseConfirmationPopup();
  void UpdateCurrencies();
  // The back button: the menus' back action.
  void OnBack();
  static std::string GetItemTag(const Model::ShopItemInstanceData::ShopItem& line);
  // The home button: back to the home screen.
  void OnHomeButtonClicked();
  // The balance buttons: the crystals' and runestones' tabs of the store,
  // the token account's portal.
  void OnECButtonClicked();
  void OnRunesButtonClicked();
  void OnTolkCurrencyButtonClicked();
  // Hides the section (and the popup background) while a preview shows.
  void Hide(bool hide);
  bool IsHiddenForPreview() const { return hiddenForPreview_; }
  // The preview button: the skin's preview cutscene over the hidden
  // section; without a skin line, an error line and nothing else.
  void OnPreviewButtonPressed();
  // The loaded effect of the item's rarity, put under m_RarityVFXParent.
  void IntantiateItemRarityVFX(const engine::Object& effect);

 private:
  void SetupShown(const engine::SpritePtr& sprite, const CustomImageDef* customImage,
                  const Model::ShopItemInstanceData& item, const std::string& itemName, const SkillDef* skill);
  void OnBuy(int buttonIndex);
  // Waits for the purchase manager's purchase, then the success or the
  // failure of it.
  engine::Task Buy(engine::AsyncResult<BackendResponseCode> purchase);
  void OpenTolkShopProduct(const Model::ShopItemInstanceData& item);
  void SetupPayButtonLooks(bool tolk, bool tolkOnly);
  // The item's 3D model under the menus' 3D details container, and the
  // effect of its rarity.
  void ShowItemModel(const Model::ShopItemInstanceData::ShopItem& line, bool customImage);
  void ShowRarityVFX(const Model::ShopItemInstanceData& item);
  void CancelRarityVFX();
  void ShowHeroModel(const std::optional<std::string>& variantId);
  void OnHeroModelLoaded(engine::Object& model, const std::string& heroId);
  void ShowCurrencyModel(int amount, bool soft);
  void ShowChestModel(const std::optional<std::string>& chestId);
  void OnChestModelLoaded(engine::Object& model);
  void ReleaseHeroModel();
  void ReleaseItemModels();
  // The claim effect, the models, the cameras' priorities and the rarity
  // effect, as the section leaves them when it closes.
  void ReleaseVisuals();
  // The load of the asked rarity effect; a cancel or a newer ask leaves
  // its completion unheard.
  engine::Handle<engine::Object> rarityVfxLoad_;
  // The opener's rarity effects and its shop shown again.
  std::function<std::string(Raid::RarityType)> rarityEffect_;
  std::function<void()> onShopShown_;
  bool hiddenForPreview_ = false;
  std::uint64_t rarityVfxAsk_ = 0;
};

}  // namespace menus

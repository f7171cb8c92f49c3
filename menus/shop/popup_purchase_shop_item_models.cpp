// The purchase section's 3D view: the turnable model of a single skin,
// chest or currency line under the menus' 3D details container, and the
// effect of the item's rarity.
#include <memory>
#include <string>

#include "content/database/addressable_manager.h"
#include "content/defs/chest_def.h"
#include "content/defs/hero_def.h"
#include "content/defs/hero_variant_def.h"
#include "content/defs/rarity_def.h"
#include "content/defs/skill_def.h"
#include "content/game_utils/definition_utils.h"
#include "content/lookup/game_data_lookup.h"
#include "core/scene/character_rotator.h"
#include "core/utils/scene_checks.h"
#include "engine/assets/assets.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/templates.h"
#include "engine/core/while_alive.h"
#include "fight/scene/animation_controller.h"
#include "fight/scene/character_handler.h"
#include "menus/frame/container_character_rotator.h"
#include "menus/links/details_view_links.h"
#include "menus/links/shop_shell_links.h"
#include "menus/shop/popup_purchase_shop_item_handler.h"
#include "menus/shop/shop_definitions.h"
#include "menus/treasure/treasure_room_templates.h"
#include "ui/kit/controls.h"

namespace menus {

namespace {

namespace kit = ui::kit;
using Type = Raid::ItemType;

// The one hero id whose model OnHeroModelLoaded shrinks or grows by kSmallHeroScale; a model of
// another id keeps a scale of 1.
constexpr const char* kSmallHeroId = "hero_0008";

// The address when it names a model template, else the fallback.
std::string TemplateOr(engine::Engine& engine, const std::string& address, const std::string& fallback) {
  // Only the address is looked up; the fallback goes back unchecked, so it may be something other
  // than a registered template, as the chest's plain prefab reference is.
  return !address.empty() && engine.GetTemplates().IsRegistered(address) ? address : fallback;
}

}  // namespace

// Picks the loader by the line's type; a type without a 3D model, such as a skill copy, falls to
// the default and shows nothing. The model already in the container is not removed here, so a
// caller changing lines has to release it first.
void PopupPurchaseShopItemHandler::ShowItemModel(const Model::ShopItemInstanceData::ShopItem& line, bool customImage) {
  switch (line.m_ItemType) {
    case Type::ASPECT:
      ShowHeroModel(line.m_ItemId);
      break;
    case Type::SOFT_CURRENCY:
      ShowCurrencyModel(line.m_ItemAmount, true);
      break;
    case Type::HARD_CURRENCY:
      ShowCurrencyModel(line.m_ItemAmount, false);
      break;
    case Type::CHEST:
      // A chest with its own picture shows the picture instead.
      if (!customImage) ShowChestModel(line.m_ItemId);
      break;
    default:
      break;
  }
}

// Settles which rarity the item shows, then loads that rarity's effect without blocking. The
// item's own rarity is the starting value, and only the first content line can replace it: a SKINS
// item takes its skin's rarity, and a first line that is a skill copy takes the skill's. A
// definition that is not found leaves the rarity as it was.
void PopupPurchaseShopItemHandler::ShowRarityVFX(const Model::ShopItemInstanceData& item) {
  const ShopShellLinks* shell = ui::kit::Seated(m_ShopShell);
  // Kept as a reference rather than a plain pointer because the effect arrives later, when the
  // parent may be gone; IntantiateItemRarityVFX checks it again.
  m_RarityVFXParent = engine::Ref<engine::Object>(shell != nullptr ? shell->ItemRarityEffects() : nullptr);
  Raid::RarityType rarity = item.m_Rarity;
  const Model::ShopItemInstanceData::ShopItem* first =
      item.m_Items != nullptr && !item.m_Items->empty() ? &item.m_Items->front() : nullptr;
  if (item.m_Type == Model::ShopItemInstanceData::ShopItemType::SKINS && first != nullptr) {
    if (const HeroVariantDef* variant = FindHeroVariant(first->m_ItemId)) rarity = variant->m_Rarity;
  }
  if (first != nullptr && first->m_ItemType == Type::SKILL_COPY) {
    if (const SkillDef* skill = FindSkill(first->m_ItemId)) rarity = skill->m_Rarity;
  }
  m_ItemRarity = rarity;
  // Runs before the early return below, so a load still under way for the former item cannot add
  // its effect to an item that has none.
  CancelRarityVFX();
  const std::string effect = rarityEffect_ ? rarityEffect_(rarity) : std::string();
  engine::Assets& assets = GetEngine().Facility<engine::Assets>();
  if (effect.empty() || !assets.IsValidKey(effect)) return;
  rarityVfxLoad_ = assets.Load<engine::Object>(effect);
  // Taken after CancelRarityVFX raised the count, so it names this request. If this one is 5 and
  // another item is shown before the load ends, the count becomes 6, and the late callback sees 5
  // against 6 and does nothing.
  const std::uint64_t ask = rarityVfxAsk_;
  rarityVfxLoad_.OnCompleted(engine::WhileAlive(
      *this, [ask](PopupPurchaseShopItemHandler& popup, const engine::Handle<engine::Object>& loaded) {
        const engine::Object* made = loaded.Result();
        if (popup.rarityVfxAsk_ == ask && made != nullptr) popup.IntantiateItemRarityVFX(*made);
      }));
}

void PopupPurchaseShopItemHandler::IntantiateItemRarityVFX(const engine::Object& effect) {
  engine::Object* parent = m_RarityVFXParent.Get();
  if (parent == nullptr) return;
  // Activated explicitly, so the copy shows whatever active state the loaded object had.
  engine::Instantiate(effect, parent).SetActive(true);
}

void PopupPurchaseShopItemHandler::CancelRarityVFX() {
  // Raised even with no load pending: callbacks that hold an older number are void from here on,
  // whether or not the release below stops them.
  ++rarityVfxAsk_;
  if (rarityVfxLoad_.IsValid()) GetEngine().Facility<engine::Assets>().Release(rarityVfxLoad_);
  // The empty handle keeps a second cancel from releasing the same load again.
  rarityVfxLoad_ = {};
}

void PopupPurchaseShopItemHandler::ShowHeroModel(const std::optional<std::string>& variantId) {
  if (!GameUtils::IsMenusSceneLoaded()) return;
  // Records that a hero was asked for, not that one arrived: it is set before the checks below and
  // stays set when they end the call. ReleaseHeroModel clears it.
  m_HeroModelShown = true;
  DetailsViewLinks* shell = ui::kit::Seated(m_DetailsView);
  AddressableManager* addressables = m_Addressables;
  const HeroVariantDef* variant = FindHeroVariant(variantId);
  if (shell == nullptr || addressables == nullptr || variant == nullptr) return;
  shell->SetDisplayedHero(variant->m_ParentHero.Get());
  // The 3D area is switched on before the model is there; ReleaseItemModels switches it off again.
  shell->Set3DHeroDetailsVisibility(true);
  // Copied as a string because the callback below runs later and needs the id for the scale.
  const std::string heroId = variant->m_ParentHero.m_Id;
  // A weak self, not WhileAlive: a model that arrives after the popup went
  // is destroyed instead of left in the scene.
  const engine::Ref<PopupPurchaseShopItemHandler> self(this);
  addressables->InstantiateAssetWithDelay(variant->m_PrefabReference, shell->DetailsModelContainer(),
                                          [self, heroId](engine::Object& model) {
                                            if (PopupPurchaseShopItemHandler* popup = self.Get()) {
                                              popup->OnHeroModelLoaded(model, heroId);
                                            } else {
                                              // The engine is reached through the model, since the
                                              // popup that would offer GetEngine no longer exists.
                                              model.GetEngine().Destroy(model);
                                            }
                                          });
}

// Finishes a hero model once it stands in the container: makes it turnable, scales it and plays
// its entrance. The model is already a child of the container here, which is why the release in
// the closed case removes it too.
void PopupPurchaseShopItemHandler::OnHeroModelLoaded(engine::Object& model, const std::string& heroId) {
  if (!GetObject().ActiveSelf()) {
    // The section closed while the model loaded.
    ReleaseHeroModel();
    return;
  }
  auto& rotator = model.Add<CharacterRotator>();
  const float scale = heroId == kSmallHeroId ? kSmallHeroScale : 1.0f;
  model.GetTransform().SetLocalScale({scale, scale, scale});
  kit::SetShown(m_CharacterRotator, true);
  // Ties the two halves of turning together: the drag surface in the popup now drives the rotator
  // on this model. ReleaseHeroModel breaks the tie when the model goes.
  if (ContainerCharacterRotator* surface = m_CharacterRotator.Get()) surface->SetCharacterRotator(&rotator);
  // A model without a character handler is still shown and turnable; it only goes without the
  // shadow and the spawn effect.
  if (fight::CharacterHandler* character = model.Get<fight::CharacterHandler>()) {
    kit::SetShown(character->m_ShadowFX, true);
    if (fight::AnimationController* animation = character->m_AnimationController.Get())
      engine::StartTask(*this, animation->PerformSpawnEffect(true, m_SpawnTime));
  }
}

// Shows a pile of coins chosen by amount and currency. Unlike heroes and chests, the pile gets no
// rotator, so it cannot be dragged round.
void PopupPurchaseShopItemHandler::ShowCurrencyModel(int amount, bool soft) {
  if (!GameUtils::IsMenusSceneLoaded()) return;
  m_ItemModelShown = true;
  DetailsViewLinks* shell = ui::kit::Seated(m_DetailsView);
  AddressableManager* addressables = m_Addressables;
  if (shell == nullptr || addressables == nullptr) return;
  // Has to come before TemplateOr, which accepts only addresses that are registered by then.
  RegisterTreasureRoomTemplates(GetEngine());
  // The pile of the rarity the amount reaches, or the plain pile of the
  // currency when that rarity brings none.
  const RarityDef* rarity = GameUtils::GetRarityForShopPrice(amount, soft);
  // With no rarity for the amount this is empty, and TemplateOr then picks kSoftPile or kHardPile.
  // A pile address that is not registered ends the same way.
  const std::string pile = rarity != nullptr ? (soft ? rarity->m_SoftCurrencyPile : rarity->m_HardCurrencyPile) : "";
  const std::string address =
      TemplateOr(GetEngine(), pile, soft ? TreasureRoomTemplates::kSoftPile : TreasureRoomTemplates::kHardPile);
  shell->Set3DHeroDetailsVisibility(true);
  addressables->InstantiateAssetWithDelay(
      address, shell->DetailsModelContainer(),
      engine::WhileAlive(*this, [](PopupPurchaseShopItemHandler& popup, engine::Object&) {
        // The popup still lives but its section closed during the load, so the container is
        // emptied, the new pile included.
        if (!popup.GetObject().ActiveSelf()) popup.ReleaseItemModels();
      }));
}

void PopupPurchaseShopItemHandler::ShowChestModel(const std::optional<std::string>& chestId) {
  if (!GameUtils::IsMenusSceneLoaded()) return;
  m_ItemModelShown = true;
  DetailsViewLinks* shell = ui::kit::Seated(m_DetailsView);
  AddressableManager* addressables = m_Addressables;
  const ChestDef* chest = FindChest(chestId);
  if (shell == nullptr || addressables == nullptr || chest == nullptr) return;
  // The chest's model as the treasure room shows it.
  RegisterTreasureRoomTemplates(GetEngine());
  // The treasure room's template is the prefix joined to the chest's prefab reference; where no
  // such template is registered, the bare reference is loaded as an asset.
  const std::string address =
      TemplateOr(GetEngine(), TreasureRoomTemplates::kChestPrefix + chest->m_PrefabReference, chest->m_PrefabReference);
  shell->Set3DHeroDetailsVisibility(true);
  // A weak self, not WhileAlive: a model that arrives after the popup went
  // is destroyed instead of left in the scene.
  const engine::Ref<PopupPurchaseShopItemHandler> self(this);
  addressables->InstantiateAssetWithDelay(address, shell->DetailsModelContainer(), [self](engine::Object& model) {
    if (PopupPurchaseShopItemHandler* popup = self.Get()) {
      popup->OnChestModelLoaded(model);
    } else {
      model.GetEngine().Destroy(model);
    }
  });
}

// The chest's counterpart of OnHeroModelLoaded, without scale or spawn effect. It releases through
// ReleaseItemModels because a chest never set a displayed hero that would need clearing.
void PopupPurchaseShopItemHandler::OnChestModelLoaded(engine::Object& model) {
  if (!GetObject().ActiveSelf()) {
    ReleaseItemModels();
    return;
  }
  auto& rotator = model.Add<CharacterRotator>();
  kit::SetShown(m_CharacterRotator, true);
  if (ContainerCharacterRotator* surface = m_CharacterRotator.Get()) surface->SetCharacterRotator(&rotator);
}

// Does what ReleaseItemModels does and also undoes the hero's own state: the shell's displayed
// hero and the drag surface's link to the model. Outside the menus scene nothing changes, the
// shown flag included.
void PopupPurchaseShopItemHandler::ReleaseHeroModel() {
  if (!GameUtils::IsMenusSceneLoaded()) return;
  m_HeroModelShown = false;
  ReleaseItemModels();
  if (DetailsViewLinks* shell = ui::kit::Seated(m_DetailsView)) shell->SetDisplayedHero(nullptr);
  if (ContainerCharacterRotator* surface = m_CharacterRotator.Get()) surface->SetCharacterRotator(nullptr);
}

void PopupPurchaseShopItemHandler::ReleaseItemModels() {
  if (!GameUtils::IsMenusSceneLoaded()) return;
  DetailsViewLinks* shell = ui::kit::Seated(m_DetailsView);
  engine::Object* container = shell != nullptr ? shell->DetailsModelContainer() : nullptr;
  if (container == nullptr) return;
  // The models follow the container's own lights, which stay.
  AddressableManager* addressables = m_Addressables;
  // Goes from the last child down, so removals do not shift the indices still to come. If
  // kDetailsModelIndex were 2 and there were 4 children, children 3 and 2 would go and 0 and 1
  // would stay.
  while (container->ChildCount() > DetailsViewLinks::kDetailsModelIndex) {
    engine::Object& model = container->Child(container->ChildCount() - 1);
    // Detaching is what lowers ChildCount, so the loop ends regardless of when Destroy actually
    // takes the object away.
    model.SetParent(nullptr);
    if (addressables != nullptr) addressables->ReleaseInstance(model);
    // A model the assets do not track goes too.
    GetEngine().Destroy(model);
  }
  shell->Set3DHeroDetailsVisibility(false);
}

}  // namespace menus

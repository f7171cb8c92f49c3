/*
 * Fills one wallet line from a notification and deletes that notification on the backend when the
 * line is clicked. A set-up method resolves what can fail first, then chooses the picture, and
 * ends in `SetInfo`, which keeps the copy that a later delete sends. A click runs through
 * `HandleClick` to `DeleteNotification`, which destroys the line only after a success. A purchase
 * with a custom picture also leaves the line's image with a handler owned by the game data, and
 * this has to be withdrawn before the line goes.
 */
#include "menus/wallet/slot_wallet_asset_handler.h"

#include <exception>
#include <memory>

#include "content/defs/chest_def.h"
#include "content/defs/custom_image_def.h"
#include "content/defs/emote_def.h"
#include "content/defs/hero_variant_def.h"
#include "content/defs/skill_def.h"
#include "content/lookup/game_data_lookup.h"
#include "content/memory/memory_manager.h"
#include "core/text/to_upper.h"
#include "core/text/translation.h"
#include "core/time/tolk_date.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "fight/cards/card_sprites.h"
#include "menus/wallet/collectible_texts.h"
#include "model/json/backend_json.h"
#include "net/notifications/notification_manager.h"
#include "net/session/session_managers.h"
#include "ui/kit/controls.h"
#include "ui/kit/image_controls.h"

namespace menus {

namespace {

// A mint has a term of its own in the name line but shares the ADDED label and colours. REMOVED
// and UNDEFINED both give the SOLD look.
bool IsAdded(AssetChangeType change) { return change == AssetChangeType::ADDED || change == AssetChangeType::MINT; }

// The definition of `id`, or null after a warning naming the notification.
template <class Def, class Lookup>
const Def* Definition(engine::Engine& engine, const PlayerNotification& notification, const std::string& id,
                      Lookup lookup) {
  // The lookup returns a reference and reports an unknown id by throwing. The pointer handed back
  // therefore aims into the game data, and the caller owns nothing.
  try {
    return &lookup(GameUtils::GameData(), id);
  } catch (const std::exception& error) {
    WarnSkipped(engine, notification, "unknown definition " + id);
    return nullptr;
  }
}

}  // namespace

SlotWalletAssetHandler::SlotWalletAssetHandler(const SlotWalletAssetServices& services)
    : SlotWalletAssetServices(services) {
  // The layout binds the line's button to this name as a string, so the two spellings must stay
  // the same.
  RegisterCall("OnSlotClicked", &SlotWalletAssetHandler::OnSlotClicked);
}

std::string SlotWalletAssetHandler::GetChangeText(AssetChangeType change, const std::string& name,
                                                  std::int64_t number) {
  switch (change) {
    case AssetChangeType::ADDED:
      return CollectibleChangeText(kNewCollectibleTerm, name, number);
    case AssetChangeType::REMOVED:
      return CollectibleChangeText(kCollectibleSoldTerm, name, number);
    case AssetChangeType::MINT:
      return CollectibleChangeText(kCollectibleMintedTerm, name, number);
    case AssetChangeType::UNDEFINED:
      break;
  }
  // Reached for UNDEFINED and for a number outside the enum, which then show an empty name line.
  return std::string();
}

// Both pictures lie at the same place on the line, so one is switched on exactly when the other is
// switched off.
void SlotWalletAssetHandler::ShowSkillImage(bool show) {
  if (engine::Image* skill = m_SkillAssetImage.Get()) skill->GetObject().SetActive(show);
  if (engine::Image* hero = m_HeroAssetImage.Get()) hero->GetObject().SetActive(!show);
}

void SlotWalletAssetHandler::SetInfo(const Notification& notification, const std::string& text, bool added) {
  // Without this copy `DeleteNotification` returns at once, so a line that was never set up cannot
  // send a request.
  m_Notification = notification;
  ui::kit::SetText(m_AssetName, text);
  ui::kit::SetText(m_NotificationDate, TolkDate(notification.m_Timestamp, false).ToLocalDateTimeString());
  if (engine::Label* label = m_AddedSoldText.Get()) {
    label->SetText(GameUtils::ToUpper(GameUtils::GetTranslation(added ? "WEB3/TID_ADDED" : "WEB3/TID_SOLD")));
    label->SetColor(added ? m_TextAddedColor : m_TextRemovedColor);
  }
  if (engine::Image* background = m_BackgroundGradientImage.Get()) {
    background->SetColor(added ? m_BackgroundAddedColor : m_BackgroundRemovedColor);
  }
  ui::kit::SetColour(m_FrameImage, m_FrameDefaultColor);
}

bool SlotWalletAssetHandler::SetupSkillNotification(const Notification& notification, AssetChangeType change) {
  const std::optional<CollectibleSubject> subject = ReadCollectibleSubject(GetEngine(), notification);
  // Both checks come before the first change to the line, so a false answer leaves its pictures
  // and texts as they were.
  if (!subject) return false;
  const SkillDef* skill = Definition<SkillDef>(
      GetEngine(), notification, subject->defId,
      [](const GameDataLookup& data, const std::string& id) -> auto& { return data.GetSkillById(id); });
  if (skill == nullptr) return false;
  ShowSkillImage(true);
  if (engine::Image* image = m_SkillAssetImage.Get()) fight::SetCardSprite(*image, skill->m_SquaredImage);
  SetInfo(notification, GetChangeText(change, GameUtils::GetTranslation(skill->m_NameTID), subject->number),
          IsAdded(change));
  return true;
}

bool SlotWalletAssetHandler::SetupHero(const Notification& notification, const std::string& variantId,
                                       std::int64_t number, AssetChangeType change) {
  const HeroVariantDef* variant = Definition<HeroVariantDef>(
      GetEngine(), notification, variantId,
      [](const GameDataLookup& data, const std::string& id) -> auto& { return data.GetHeroVariantById(id); });
  if (variant == nullptr) return false;
  ShowSkillImage(false);
  ui::kit::SetSprite(m_HeroAssetImage, variant->m_Image);
  SetInfo(notification, GetChangeText(change, variant->GetFullName(), number), IsAdded(change));
  return true;
}

bool SlotWalletAssetHandler::SetupHeroNotification(const Notification& notification, AssetChangeType change) {
  const std::optional<CollectibleSubject> subject = ReadCollectibleSubject(GetEngine(), notification);
  // The `&&` stops at a missing subject, so `subject` is only dereferenced when it holds a value.
  return subject && SetupHero(notification, subject->defId, subject->number, change);
}

bool SlotWalletAssetHandler::SetupHeroMintNotification(const Notification& notification, AssetChangeType change) {
  // The subject of a hero mint is the minted record the payload carries.
  return SetupHeroNotification(notification, change);
}

bool SlotWalletAssetHandler::SetupEmoteNotification(const Notification& notification, AssetChangeType change) {
  const std::optional<CollectibleSubject> subject = ReadCollectibleSubject(GetEngine(), notification);
  if (!subject) return false;
  const EmoteDef* emote = Definition<EmoteDef>(
      GetEngine(), notification, subject->defId,
      [](const GameDataLookup& data, const std::string& id) -> auto& { return data.GetEmoteById(id); });
  if (emote == nullptr) return false;
  ShowSkillImage(true);
  // The picture is drawn once the emote's images have loaded.
  if (engine::Image* image = m_SkillAssetImage.Get()) image->SetEnabled(false);
  // Without a memory manager the picture stays disabled, while the texts and colours below are
  // still set.
  if (MemoryManager* memory = m_Memory) {
    // The callback holds a tracked handle instead of the line. If the image is gone by the time
    // the pictures have loaded, `Get` gives null and nothing is drawn.
    engine::Ref<engine::Image> target = m_SkillAssetImage;
    engine::StartTask(*this, memory->LoadEmoteImages(*emote, [target, emote] {
      if (engine::Image* image = target.Get()) {
        image->SetSprite(emote->m_Image);
        image->SetEnabled(true);
      }
    }));
  }
  SetInfo(notification, GetChangeText(change, GameUtils::GetTranslation(emote->m_NameTID), subject->number),
          IsAdded(change));
  return true;
}

bool SlotWalletAssetHandler::SetupPurchasedItemSlot(const Notification& notification) {
  Model::Json::ReadResult<Notification::PurchasePayload> read =
      Model::Json::Read<Notification::PurchasePayload>(notification.m_Payload.value_or(std::string()));
  if (!read.value) {
    // A read that fails without an error text is reported as an empty payload; otherwise the
    // reader's own message goes into the warning.
    WarnSkipped(GetEngine(), notification,
                read.error.empty() ? std::string("empty payload") : "payload: " + read.error);
    return false;
  }
  const Notification::PurchasePayload& purchase = *read.value;
  if (!purchase.m_CustomImageId || purchase.m_CustomImageId->empty()) {
    // Without any item the picture is emptied, as for an item without one;
    // an empty picture is not drawn.
    const bool hasItem = purchase.m_Items && !purchase.m_Items->empty();
    // Only the first item gives the picture: a purchase of a chest and two skills shows the chest.
    engine::SpritePtr sprite = hasItem ? GetShopItemSprite(purchase.m_Items->front()) : nullptr;
    // The null test must come before the next line, which moves `sprite` away.
    if (engine::Image* image = m_SkillAssetImage.Get()) image->SetEnabled(sprite != nullptr);
    ui::kit::SetSprite(m_SkillAssetImage, std::move(sprite));
  } else if (const CustomImageDef* custom = GameUtils::GameData().GetCustomImageById(*purchase.m_CustomImageId)) {
    if (engine::Image* image = m_SkillAssetImage.Get()) {
      // Handler and image are remembered as a pair, since `ReleaseCustomImage` needs both to
      // withdraw the waiting image.
      m_CustomImageHandler = &custom->m_Primary;
      custom->m_Primary.AssignSprite(*image);
      m_CustomImageTarget = image;
    }
  }
  ShowSkillImage(true);
  SetInfo(notification, GameUtils::GetTranslation(purchase.m_Tid.value_or(std::string())), true);
  return true;
}

// Reads no payload and looks nothing up, so unlike the other set-ups it cannot fail. Leaving a
// guild also gets the ADDED look.
bool SlotWalletAssetHandler::SetupGuildSlot(const Notification& notification, const std::string& text) {
  ui::kit::SetSprite(m_SkillAssetImage, m_GuildImageAsset);
  ShowSkillImage(true);
  SetInfo(notification, text, true);
  return true;
}

engine::SpritePtr SlotWalletAssetHandler::GetShopItemSprite(const Model::ShopItemInstanceData::ShopItem& item) {
  const std::string id = item.m_ItemId.value_or(std::string());
  try {
    switch (item.m_ItemType) {
      case Raid::ItemType::ASPECT:
        return GameUtils::GameData().GetHeroVariantById(id).m_Image;
      case Raid::ItemType::CHEST:
        return GameUtils::GameData().GetChestById(id).m_Image;
      case Raid::ItemType::SKILL_COPY:
        return GameUtils::GameData().GetSkillById(id).m_Image;
      default:
        return nullptr;
    }
  } catch (const std::exception&) {
    // An unknown item shows no picture.
    return nullptr;
  }
}

void SlotWalletAssetHandler::OnSlotClicked() { engine::StartTask(*this, HandleClick()); }

void SlotWalletAssetHandler::DisableSlotButton() { ui::kit::SetInteractable(m_SlotButton, false); }

engine::Task SlotWalletAssetHandler::HandleClick() {
  // Switched off before the first wait, so a second click cannot send the same delete again. It
  // comes back afterwards so that a refused delete can be retried.
  ui::kit::SetInteractable(m_SlotButton, false);
  co_await engine::Await(DeleteNotification());
  ui::kit::SetInteractable(m_SlotButton, true);
}

engine::Task SlotWalletAssetHandler::DeleteNotification() {
  net::NotificationManager* notifications = net::SessionManagersOf(GetEngine()).notifications.Get();
  if (notifications == nullptr || !m_Notification) co_return;
  // The wait ends on the answer's arrival, not on its code: the backend may
  // answer UNDEFINED itself.
  struct Answer {
    bool arrived = false;
    BackendResponseCode code = BackendResponseCode::UNDEFINED;
  };
  // Shared with the callback because the answer may come after this coroutine has ended, for
  // example when the popup closes during the wait. A plain local would be gone by then.
  auto answer = std::make_shared<Answer>();
  notifications->DeleteNotification(*m_Notification, [answer](BackendResponseCode code) {
    answer->code = code;
    answer->arrived = true;
  });
  co_await engine::Until([&answer] { return answer->arrived; });
  // On any other code the line stays, and its custom picture may still arrive.
  if (answer->code != BackendResponseCode::SUCCESS) co_return;
  ReleaseCustomImage();
  engine::Destroy(GetObject());
}

// Can be called repeatedly: both fields are cleared, so the call from `OnDestroyed` after a
// successful delete finds nothing left to withdraw.
void SlotWalletAssetHandler::ReleaseCustomImage() {
  engine::Image* target = m_CustomImageTarget.Get();
  if (target != nullptr && m_CustomImageHandler != nullptr) {
    m_CustomImageHandler->RemoveImage(*target);
  }
  m_CustomImageTarget.Reset();
  m_CustomImageHandler = nullptr;
}

// Covers a line destroyed in any other way than by its own delete.
void SlotWalletAssetHandler::OnDestroyed() { ReleaseCustomImage(); }

}  // namespace menus

/*
 * Shows queued marketplace messages one after another on a single banner. EnqueueNotification
 * fills the queue, and ShowNotification drains it, letting SetupNotification turn each entry into
 * text and a picture before the animations play. The queue is shared and lives outside the banner,
 * so messages added during a show are picked up by the running loop. Notifications that cannot be
 * shown are logged and passed over without ending the show.
 */
#include "menus/wallet/popup_marketplace_notifications.h"

#include <exception>
#include <optional>

#include "content/defs/element_def.h"
#include "content/defs/hero_def.h"
#include "content/defs/hero_variant_def.h"
#include "content/defs/skill_def.h"
#include "content/lookup/game_data_lookup.h"
#include "core/audio/sound_id.h"
#include "core/text/translation.h"
#include "core/utils/scene_checks.h"
#include "core/utils/sound.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "fight/cards/card_sprites.h"
#include "ui/kit/controls.h"
#include "ui/kit/image_controls.h"
#include "ui/toolkit/animation/ui_animation_handler.h"

namespace menus {

namespace {

using Model::NotificationType;

constexpr const char* kChannel = "menus.treasure";

// Emote changes get no value here, so the banner refuses them although ReadCollectibleSubject
// could read their payloads.
std::optional<MarketplaceNotificationType> BannerTypeOf(NotificationType type) {
  switch (type) {
    case NotificationType::SKILL_ADD:
    case NotificationType::HERO_ADD:
      return MarketplaceNotificationType::ADD;
    case NotificationType::SKILL_REMOVE:
    case NotificationType::HERO_REMOVE:
      return MarketplaceNotificationType::SOLD;
    case NotificationType::SKILL_MINT:
    case NotificationType::HERO_MINT:
      return MarketplaceNotificationType::MINT;
    default:
      return std::nullopt;
  }
}

bool IsSkill(NotificationType type) {
  return type == NotificationType::SKILL_ADD || type == NotificationType::SKILL_REMOVE ||
         type == NotificationType::SKILL_MINT;
}

// Names for the journal. They cover the same six types as BannerTypeOf, so SetupNotification does
// not reach the default.
const char* TypeName(NotificationType type) {
  switch (type) {
    case NotificationType::SKILL_ADD:
      return "SKILL_ADD";
    case NotificationType::SKILL_REMOVE:
      return "SKILL_REMOVE";
    case NotificationType::SKILL_MINT:
      return "SKILL_MINT";
    case NotificationType::HERO_ADD:
      return "HERO_ADD";
    case NotificationType::HERO_REMOVE:
      return "HERO_REMOVE";
    case NotificationType::HERO_MINT:
      return "HERO_MINT";
    default:
      return "UNDEFINED";
  }
}

// The handler may be unbound or already gone; the message then appears without its animation.
void Play(const engine::Ref<ui::UIAnimationHandler>& animation) {
  if (ui::UIAnimationHandler* handler = animation.Get()) handler->PlaySequence();
}

}  // namespace

void PopupMarketplaceNotifications::EnqueueNotification(MarketplaceQueue& queue, const Notification& notification) {
  if (!GameUtils::IsMenusSceneLoaded()) return;
  queue.notifications.push_back(notification);
}

// Each message takes 3.5 s shown and 1.1 s closing, so three of them keep the banner active for
// about 13.8 s.
engine::Task PopupMarketplaceNotifications::ShowNotification() {
  // A second call during a show ends here, which keeps two tasks from writing to the same
  // controls. Its message is not lost, since the running loop tests the queue again after each
  // one.
  if (m_IsShowing || !GameUtils::IsMenusSceneLoaded()) co_return;
  // The task runs on another component: it stops here once the banner is
  // gone.
  const engine::Ref<PopupMarketplaceNotifications> self(this);
  engine::Engine& engine = GetEngine();
  GetObject().SetActive(true);
  m_IsShowing = true;
  // Without a queue there is nothing to show.
  std::deque<Notification> none;
  std::deque<Notification>& queue = m_Queue != nullptr ? m_Queue->notifications : none;
  while (!queue.empty()) {
    // Copied because pop_front destroys the front element. Removing it before the waits also means
    // that a message cannot be shown twice.
    const Notification notification = queue.front();
    queue.pop_front();
    // A refused notification moves straight on to the next one, with no sound and no wait.
    if (!SetupNotification(notification)) continue;
    Play(m_OpenAnimation);
    GameUtils::PlaySound(SoundId::MKT_NOTIFICATION_IN);
    co_await engine::Seconds(kShownSeconds);
    // The banner may have been destroyed during the wait, so this test must come before any use of
    // its members. The same holds after the closing wait.
    if (self.Get() == nullptr) co_return;
    Play(m_CloseAnimation);
    GameUtils::PlaySound(SoundId::MKT_NOTIFICATION_OUT);
    co_await engine::Seconds(kClosingSeconds);
    if (self.Get() == nullptr) co_return;
  }
  // Reached only with the queue empty. Clearing m_IsShowing lets a later call start a new show.
  GetObject().SetActive(false);
  m_IsShowing = false;
  engine.GetJournal().Info(kChannel, "banner hide");
}

// The type is checked before the payload is parsed, and the show is logged only once the controls
// are filled. A journal entry "banner show" therefore stands for a message that really had its
// text set.
bool PopupMarketplaceNotifications::SetupNotification(const Notification& notification) {
  const std::optional<MarketplaceNotificationType> type = BannerTypeOf(notification.m_Type);
  if (!type) {
    WarnSkipped(GetEngine(), notification, "no banner for its type");
    return false;
  }
  const std::optional<CollectibleSubject> subject = ReadCollectibleSubject(GetEngine(), notification);
  if (!subject) return false;
  const bool shown = IsSkill(notification.m_Type) ? SetupSkill(*subject, *type) : SetupHero(*subject, *type);
  if (shown) {
    GetEngine().GetJournal().Info(kChannel, std::string("banner show ") + TypeName(notification.m_Type),
                                  {{"id", subject->defId}});
  }
  return shown;
}

// The lookup reports an unknown id by throwing, which is turned into a warning and false here. It
// runs before any control is touched, so a failed lookup leaves the banner's content as it was.
bool PopupMarketplaceNotifications::SetupSkill(const CollectibleSubject& skill, MarketplaceNotificationType type) {
  const SkillDef* definition = nullptr;
  try {
    definition = &GameUtils::GameData().GetSkillById(skill.defId);
  } catch (const std::exception&) {
    GetEngine().GetJournal().Warning(kChannel, "notification skipped: unknown definition " + skill.defId);
    return false;
  }
  if (engine::Image* image = m_SpellImage.Get()) fight::SetCardSprite(*image, definition->m_SquaredImage);
  // The frame takes its colour from the element of the skill's parent hero. Without a hero or an
  // element it keeps the colour it has.
  const HeroDef* owner = definition->m_ParentHero.Get();
  const ElementDef* element = owner != nullptr ? owner->GetElementDef() : nullptr;
  if (engine::Image* frame = m_SpellFrame.Get(); frame != nullptr && element != nullptr) {
    frame->SetColor(element->m_FrameColor);
  }
  SetInfo(GetNotificationText(GameUtils::GetTranslation(definition->m_NameTID), skill.number, type), true);
  return true;
}

// Follows the same steps as SetupSkill, but has no frame to colour. The id is that of a hero
// variant: "hero_0001_variant_02" with number 3 reads "Collectible minted: Gilded #3" when minted.
bool PopupMarketplaceNotifications::SetupHero(const CollectibleSubject& hero, MarketplaceNotificationType type) {
  const HeroVariantDef* variant = nullptr;
  try {
    variant = &GameUtils::GameData().GetHeroVariantById(hero.defId);
  } catch (const std::exception&) {
    GetEngine().GetJournal().Warning(kChannel, "notification skipped: unknown definition " + hero.defId);
    return false;
  }
  ui::kit::SetSprite(m_HeroImage, variant->m_Image);
  // The variant's own name, not joined with its hero's.
  SetInfo(GetNotificationText(GameUtils::GetTranslation(variant->m_NameTID), hero.number, type), false);
  return true;
}

std::string PopupMarketplaceNotifications::GetNotificationText(const std::string& name, std::int64_t number,
                                                               MarketplaceNotificationType type) {
  switch (type) {
    case MarketplaceNotificationType::ADD:
      return CollectibleChangeText(kNewCollectibleTerm, name, number);
    case MarketplaceNotificationType::MINT:
      return CollectibleChangeText(kCollectibleMintedTerm, name, number);
    case MarketplaceNotificationType::SOLD:
      return CollectibleChangeText(kCollectibleSoldTerm, name, number);
  }
  // Reached only by a value outside the three enumerators, since each of them returns above.
  return std::string();
}

// Sets both containers every time, because the previous message may have been of the other kind.
void PopupMarketplaceNotifications::SetInfo(const std::string& text, bool skill) {
  ui::kit::SetText(m_Text, text);
  ui::kit::SetShown(m_SpellImageContainer, skill);
  ui::kit::SetShown(m_HeroImageContainer, !skill);
}

}  // namespace menus

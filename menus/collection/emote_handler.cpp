/*
 * Fills a bubble with an emote copy and reacts to the pointer over it. `SetupCollectionEmote` sets
 * the banner and number, then hands on to `Setup`, which stores the copy and its definition and
 * picks a still or animated picture. An animated sprite arrives later through a callback that
 * checks the stored definition again. Growth under the pointer works only between
 * `SetScaleOnHover(true)` and `SetScaleOnHover(false)`, relative to the scale `Setup` recorded.
 */
#include "menus/collection/emote_handler.h"

#include <exception>
#include <string>

#include "content/defs/emote_def.h"
#include "content/lookup/game_data_lookup.h"
#include "core/log/game_log.h"
#include "engine/core/engine.h"
#include "engine/core/while_alive.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "ui/kit/controls.h"
#include "ui/popups/popups_manager.h"

namespace menus {

void EmoteHandler::Setup(const Raid::EmoteInstanceData& emote, const EmoteDef* def) {
  if (def == nullptr) {
    try {
      def = &GameUtils::GameData().GetEmoteById(emote.m_DefId.value_or(""));
    } catch (const std::exception&) {
      // An unknown emote leaves the bubble as it was.
      std::string line = "No emote is called '";
      line += emote.m_DefId.value_or("");
      line += "'";
      GameUtils::GameLog::LogError(line, false);
      return;
    }
  }
  m_EmoteData = emote;
  m_EmoteDef = def;
  if (engine::Image* bubble = m_BubbleImage.Get()) bubble->SetEnabled(!emote.IsCollectible());
  ui::kit::SetShown(m_BubbleFoilContainer, emote.IsCollectible());
  if (def->m_AnimationHandler.IsReferenceValid()) {
    ShowAnimation();
  } else if (engine::Image* picture = m_ContentImage.Get()) {
    picture->SetSprite(def->m_Image);
    picture->SetMaterial(nullptr);
  }
  m_ScaleOnHover = false;
  // The scale at this moment becomes the one hovering starts from and returns to, so call `Setup`
  // while the bubble is at rest.
  m_BaseScale = GetObject().GetTransform().LocalScale();
}

void EmoteHandler::ShowAnimation() {
  // The callback compares against this captured pointer, since `m_EmoteDef` may have changed by
  // the time the sprite is loaded.
  const EmoteDef* bound = m_EmoteDef;
  if (engine::Image* picture = m_ContentImage.Get()) picture->SetMaterial(m_AnimationMaterial);
  bound->m_AnimationHandler.LoadAsset(
      engine::WhileAlive(*this, [bound](EmoteHandler& bubble, const std::shared_ptr<const engine::Sprite>& sprite) {
        // A bubble given another emote meanwhile keeps its own picture.
        if (bubble.m_EmoteDef != bound) return;
        if (engine::Image* picture = bubble.m_ContentImage.Get()) picture->SetSprite(sprite);
      }));
}

void EmoteHandler::SetupCollectionEmote(const Raid::EmoteInstanceData& emote, const EmoteDef* def) {
  ui::kit::SetShown(m_CollectibleBanner, emote.IsCollectible());
  if (emote.IsCollectible()) {
    if (engine::Label* number = m_CollectibleNumberText.Get()) {
      std::string text = "#";
      text += std::to_string(emote.m_Collectible->m_Number);
      number->SetText(text);
    }
  }
  Setup(emote, def);
  // `Setup` never touches this flag, so a bubble filled by `Setup` alone ignores clicks.
  m_OpensDetailsOnClick = true;
}

// An empty bubble stays empty. Only the data changes here; the banner, number and bubble style
// need `SetupCollectionEmote`.
void EmoteHandler::ChangeEmoteData(const Raid::EmoteInstanceData& emote) {
  if (!m_EmoteData || m_EmoteData->m_DefId != emote.m_DefId) return;
  m_EmoteData = emote;
}

void EmoteHandler::ResetImage() {
  if (m_EmoteDef == nullptr) return;
  engine::Image* picture = m_ContentImage.Get();
  if (picture != nullptr) picture->SetSprite(m_EmoteDef->m_Image);
  if (m_EmoteData && m_EmoteData->IsCollectible() && m_EmoteDef->m_AnimationHandler.IsReferenceValid()) {
    ShowAnimation();
  } else if (picture != nullptr) {
    picture->SetMaterial(nullptr);
  }
}

void EmoteHandler::SetScaleOnHover(bool on) {
  m_ScaleOnHover = on;
  // Restores the size at once, because `OnPointerExit` does nothing after the flag is off.
  if (!on) GetObject().GetTransform().SetLocalScale(m_BaseScale);
}

void EmoteHandler::OnPointerEnter(engine::PointerEvent& /*event*/) {
  if (!m_ScaleOnHover) return;
  // Multiplies the base and not the current scale, so repeated enters do not add up.
  GetObject().GetTransform().SetLocalScale(m_BaseScale * kHoverScale);
}

void EmoteHandler::OnPointerExit(engine::PointerEvent& /*event*/) {
  if (!m_ScaleOnHover) return;
  GetObject().GetTransform().SetLocalScale(m_BaseScale);
}

void EmoteHandler::OnPointerClick(engine::PointerEvent& /*event*/) {
  if (!m_OpensDetailsOnClick || m_EmoteDef == nullptr) return;
  if (ui::PopupsManager* popups = m_Popups) {
    popups->Show<ui::EmoteDetailsSetup>(ui::PopupKind::EMOTE_DETAILS, m_EmoteData ? &*m_EmoteData : nullptr,
                                        m_EmoteDef);
  }
}

// An existing bubble is returned with the services it already has; a new one gets those last given
// to `Hand` and draws into the object's own image.
fight::EmoteView& EmoteBubbles::ViewOn(engine::Object& object) {
  if (auto* bubble = object.Get<EmoteHandler>()) return *bubble;
  auto& bubble = object.Add<EmoteHandler>(services_);
  bubble.m_ContentImage = object.Get<engine::Image>();
  return bubble;
}

}  // namespace menus

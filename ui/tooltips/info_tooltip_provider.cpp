/*
 * Turns pointer events on one element into show and hide requests, and tells the handler where the
 * box goes. OnStart takes the manager from its slot; ShowTooltip then sends it either the set text
 * or one built from the icon on the same object. On desktop, enter and exit drive this; on mobile,
 * OnPointerClick and OnUpdate share the work through m_PointerInside and m_TooltipShown.
 */
#include "ui/tooltips/info_tooltip_provider.h"

#include "core/audio/sound_id.h"
#include "core/log/game_log.h"
#include "core/utils/manager_access.h"
#include "core/utils/pointer_input.h"
#include "core/utils/scene_checks.h"
#include "core/utils/sound.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_node.h"
#include "ui/tooltips/fight_views.h"
#include "ui/tooltips/info_tooltip_manager.h"
#include "ui/tooltips/info_tooltip_texts.h"

namespace ui {

namespace {

engine::Vec3 WorldPosition(const engine::Object& object) { return object.GetTransform().Position(); }

const ui::GameManagerView* FightInGameplay(engine::Engine& engine) {
  return GameUtils::IsGameplaySceneLoaded() ? ui::GameManagerSlot(engine).Get() : nullptr;
}

}  // namespace

void InfoTooltipProvider::OnStart() {
  // Looked up once: if the slot is empty at this point, later requests reach no manager unless the
  // handle is set again.
  m_InfoTooltipManager = InfoTooltipManagerSlot(GetEngine()).Get();
  if (m_IgnoreMobile && GameUtils::IsMobile()) SetEnabled(false);
}

engine::Vec3 InfoTooltipProvider::ScreenPoint() const {
  const engine::Vec3 world = WorldPosition(GetObject());
  if (!m_CameraSpace) return world;
  const engine::Camera* camera = GameUtils::GetUICamera();
  return camera != nullptr ? camera->WorldToScreenPoint(world) : world;
}

bool InfoTooltipProvider::ToRight() const {
  if (!m_UseScreenPosToLocate) return m_ToRight;
  // The box opens towards the roomier side: at width 1920 the middle is 960, so x 500 gives right,
  // while exactly 960 gives left.
  return ScreenPoint().x < static_cast<float>(GetEngine().GetScreen().width) * 0.5f;
}

bool InfoTooltipProvider::ToTop() const {
  if (!m_UseScreenPosToLocate) return m_ToTop;
  // An element in the lower half gets its box above it: at height 1080, y 300 is under 540 and
  // gives true.
  return ScreenPoint().y < static_cast<float>(GetEngine().GetScreen().height) * 0.5f;
}

engine::Vec3 InfoTooltipProvider::GetTooltipPosition() const {
  const engine::RectNode* anchor = m_TooltipPosition.Get();
  // Without the main anchor the alternative is not consulted either.
  if (anchor == nullptr) return WorldPosition(GetObject());
  if (const engine::RectNode* alternative = m_AlternativeTooltipPosition.Get(); alternative != nullptr && ToTop()) {
    return WorldPosition(alternative->GetObject());
  }
  return WorldPosition(anchor->GetObject());
}

void InfoTooltipProvider::ShowTooltip() {
  if (!GetObject().ActiveSelf()) return;
  // Records that a show was asked for, not that a box is visible; the manager can still drop the
  // request during a drag or target choice.
  m_TooltipShown = true;
  if (m_TidTag.empty()) {
    RequestComponentTooltip();
    return;
  }
  if (InfoTooltipManager* manager = m_InfoTooltipManager.Get()) {
    manager->RequestTooltip(m_TidTag, this, m_BlackTooltip, m_TidIsText, m_CameraSpace);
  }
}

void InfoTooltipProvider::HideTooltip() {
  if (!GetObject().ActiveSelf()) return;
  m_TooltipShown = false;
  if (InfoTooltipManager* manager = m_InfoTooltipManager.Get()) manager->DisableInfoTooltip();
}

void InfoTooltipProvider::RequestComponentTooltip() {
  std::string text;
  if (const auto* effect = GetObject().Get<ui::StatusEffectHandlerView>()) {
    const StatusEffectDef* def = effect->GetStatusEffectDef();
    // An icon may show no effect, so this ends without a log entry, unlike a missing power below.
    if (def == nullptr) return;
    GameUtils::PlaySound(SoundId::BUTTON_1);
    text = ui::StatusEffectText(*def, effect->IsFirstRound());
  } else if (const auto* power = GetObject().Get<ui::PowerHandlerView>()) {
    const PowerDef* def = power->GetPowerDef();
    if (def == nullptr) {
      GameUtils::GameLog::LogError("Power handler without a power on " + GetObject().Name());
      return;
    }
    GameUtils::PlaySound(SoundId::BUTTON_1);
    text = ui::PowerText(*def);
  } else {
    GameUtils::GameLog::LogError("Component Status Effect handler or power handler not found", true);
    return;
  }
  if (InfoTooltipManager* manager = m_InfoTooltipManager.Get()) {
    // The text is already built, so it goes out as finished text, and on the black instance
    // whatever m_BlackTooltip says.
    manager->RequestTooltip(text, this, true, true, m_CameraSpace);
  }
}

void InfoTooltipProvider::OnPointerEnter(engine::PointerEvent& /*event*/) {
  m_PointerInside = true;
  if (!GameUtils::IsMobile()) ShowTooltip();
}

void InfoTooltipProvider::OnPointerExit(engine::PointerEvent& /*event*/) {
  m_PointerInside = false;
  if (!GameUtils::IsMobile()) HideTooltip();
}

bool InfoTooltipProvider::TapIgnoredByTutorial() const {
  const ui::GameManagerView* fight = FightInGameplay(GetEngine());
  return fight != nullptr && fight->IsAnyTraining() && fight->IsTutorialHoldingTaps();
}

void InfoTooltipProvider::OnPointerClick(engine::PointerEvent& /*event*/) {
  if (!GameUtils::IsMobile()) return;
  // Closing comes before the tutorial check, so an open tooltip can be tapped away even while the
  // tutorial holds taps.
  if (m_TooltipShown) {
    HideTooltip();
    return;
  }
  if (TapIgnoredByTutorial()) return;
  ShowTooltip();
}

void InfoTooltipProvider::OnUpdate() {
  if (!GameUtils::IsMobile()) return;
  // A press on the element itself is left to OnPointerClick: if it closed the tooltip here, the
  // click that follows would find m_TooltipShown false and open it again.
  if (!m_PointerInside && m_TooltipShown && GameUtils::WasPointerPressedThisFrame(0)) HideTooltip();
}

}  // namespace ui

/*
 * `Setup` finds the label and group on its own object, fixes the target and schedules the removal;
 * from then on `OnUpdate` moves and fades the object each frame. The object has to be placed
 * before `Setup`, which takes x and z of the target from its local position.
 */
#include "ui/toolkit/currency/currency_spawn_controller.h"

#include <algorithm>
#include <string>

#include "core/utils/hierarchy.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "ui/toolkit/progress/bar_numbers.h"

namespace ui {

namespace {

// An amount lost, and one won.
constexpr engine::Color kLossColour = engine::Color::Red();
constexpr engine::Color kGainColour{0.0f, 1.0f, 0.0f, 1.0f};

}  // namespace

void CurrencySpawnController::Setup(float amount) {
  engine::Object& object = GetObject();
  m_Text = object.Get<engine::Label>();
  m_CanvasGroup = object.Get<engine::UiGroup>();
  const engine::Vec3 local = object.GetTransform().LocalPosition();
  m_TargetPosition = {local.x, 0.0f, local.z};
  if (engine::Label* text = m_Text.Get()) {
    text->SetColor(amount < 0.0f ? kLossColour : kGainColour);
    std::string shown = ui::bars::General(amount);
    // The same test as for the colour, so zero gets both the plus and the green.
    if (!(amount < 0.0f)) shown.insert(shown.begin(), '+');
    text->SetText(shown);
  } else {
    GetEngine().GetJournal().Error("ui", "CurrencySpawnController: no text on its object",
                                   {{"path", GameUtils::GetHierarchyPath(object)}});
  }
  // Set even without a label: the object still drifts, fades and is removed.
  m_SetupComplete = true;
  GetEngine().Destroy(object, 2.0f);
}

void CurrencySpawnController::OnUpdate() {
  if (!m_SetupComplete) return;
  // Capped at 1 so that a long frame lands on the target instead of passing it: speed 2 and a
  // frame of 0.6 seconds would give 1.2.
  const float f = std::clamp(speed * GetEngine().GetTime().Delta(), 0.0f, 1.0f);
  engine::Transform& t = GetObject().GetTransform();
  // Covers a share of the remaining distance, so the movement slows as it nears the target; the
  // alpha below follows the same curve.
  t.SetLocalPosition(engine::Vec3::Lerp(t.LocalPosition(), m_TargetPosition, f));
  if (engine::UiGroup* group = m_CanvasGroup.Get()) group->SetAlpha(group->GetAlpha() + (0.0f - group->GetAlpha()) * f);
}

}  // namespace ui

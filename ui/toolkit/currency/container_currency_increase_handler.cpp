/*
 * `Setup` stores the amounts and writes the first texts; the animation tasks then read those
 * fields, so it has to run before them. `AnimateDeltaValue` does the counting for the delta and
 * the bonus alike, raising `m_CurrentAmount` at its end so that the next count starts from the new
 * total. Labels are looked up again after a wait instead of being held as pointers across it.
 */
#include "ui/toolkit/currency/container_currency_increase_handler.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/utils/hierarchy.h"
#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "ui/toolkit/animation/ui_animation_handler.h"

namespace ui {

namespace {

// The plus goes before a negative number too: -30 gives "+-30".
std::string Plus(std::int64_t amount) {
  std::string text = std::to_string(amount);
  text.insert(text.begin(), '+');
  return text;
}

}  // namespace

void ContainerCurrencyIncreaseHandler::Setup(std::int32_t currentAmount, std::int32_t deltaAmount,
                                             std::int32_t extraAmount) {
  m_CurrentAmount = currentAmount;
  m_DeltaAmount = deltaAmount;
  m_ExtraAmount = extraAmount;
  ShowCurrent(currentAmount);
  if (engine::Label* delta = m_TextDeltaAmount.Get()) {
    delta->SetText(Plus(deltaAmount));
    delta->GetObject().SetActive(true);
  } else {
    GetEngine().GetJournal().Error("ui", "ContainerCurrencyIncreaseHandler: m_TextDeltaAmount is not set",
                                   {{"path", GameUtils::GetHierarchyPath(GetObject())}});
  }
}

void ContainerCurrencyIncreaseHandler::ShowCurrent(std::int64_t amount) {
  if (engine::Label* current = m_TextCurrentAmount.Get()) {
    current->SetText(std::to_string(amount));
  } else {
    GetEngine().GetJournal().Error("ui", "ContainerCurrencyIncreaseHandler: m_TextCurrentAmount is not set",
                                   {{"path", GameUtils::GetHierarchyPath(GetObject())}});
  }
}

void ContainerCurrencyIncreaseHandler::PlayAnimationOn(engine::Object& object) {
  if (auto* animation = object.Get<UIAnimationHandler>()) animation->PlaySequence();
}

engine::Task ContainerCurrencyIncreaseHandler::AnimateDeltaValue(engine::Ref<engine::Label> textDelta,
                                                                 std::int32_t deltaAmount) {
  engine::Label* deltaLabel = textDelta.Get();
  if (deltaLabel == nullptr) co_return;
  engine::Object& deltaObject = deltaLabel->GetObject();
  // Nothing to count: the label is hidden at once and the task ends without waiting a frame.
  if (deltaAmount == 0) {
    deltaObject.SetActive(false);
    co_return;
  }
  PlayAnimationOn(deltaObject);
  const engine::Time& time = GetEngine().GetTime();
  float timer = m_AnimationDuration;
  while (!(timer < 0.0f)) {
    // The count completes one second in; the rest of the duration holds it.
    const float t = std::clamp(m_AnimationDuration - timer, 0.0f, 1.0f);
    // Truncates toward zero, so the shown part never runs ahead of the delta. With a duration of
    // 1.5 and a delta of 500, a timer of 1.0 gives t = 0.5: 250 is added to the amount and the
    // label reads "+250".
    const auto shown = static_cast<std::int64_t>(std::trunc(static_cast<double>(t) * deltaAmount));
    // `m_CurrentAmount` stays fixed during the loop, as each frame adds its whole share to the
    // same base.
    ShowCurrent(m_CurrentAmount + shown);
    if (engine::Label* delta = textDelta.Get()) delta->SetText(Plus(deltaAmount - shown));
    co_await engine::NextFrame();
    timer -= time.Delta();
  }
  // Adds the full delta whatever the loop reached; with a duration under one second the count is
  // cut off before t gets to 1.
  m_CurrentAmount += deltaAmount;
  ShowCurrent(m_CurrentAmount);
  if (engine::Label* delta = textDelta.Get()) {
    delta->SetText("");
    delta->GetObject().SetActive(false);
  }
}

engine::Task ContainerCurrencyIncreaseHandler::AnimateSingleValue() {
  co_await AnimateDeltaValue(m_TextDeltaAmount, m_DeltaAmount);
}

engine::Task ContainerCurrencyIncreaseHandler::AnimatedMultipleValues() {
  // Has to finish first, since the bonus is counted on top of the amount it leaves: 100 with 500
  // and 40 goes to 600, then 640.
  co_await AnimateDeltaValue(m_TextDeltaAmount, m_DeltaAmount);
  if (m_ExtraAmount == 0) co_return;
  engine::Object* extraLabel = m_TextExtra.Get();
  if (extraLabel != nullptr) {
    extraLabel->SetActive(true);
    PlayAnimationOn(*extraLabel);
  }
  // The pause is kept even if the bonus label is missing.
  co_await engine::Seconds(0.9f);
  if ((extraLabel = m_TextExtra.Get()) != nullptr) extraLabel->SetActive(false);
  if (engine::Label* extra = m_TextExtraAmount.Get()) {
    // The amount's object must be active before its count starts; `AnimateDeltaValue` hides it
    // again at the end.
    extra->GetObject().SetActive(true);
    extra->SetText(Plus(m_ExtraAmount));
  }
  co_await AnimateDeltaValue(m_TextExtraAmount, m_ExtraAmount);
}

}  // namespace ui

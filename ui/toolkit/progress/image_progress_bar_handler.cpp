/*
 * Draws a bar from a value, a secondary value and a range, either at once or over several frames.
 * The setters store their arguments in fields, `UpdateVisuals` turns the numbers it is given into
 * fills and text, and `Refresh` repeats that from the fields. An animation writes its final values
 * to the fields first and then draws its own running copies until the time is up.
 */
#include "ui/toolkit/progress/image_progress_bar_handler.h"

#include <algorithm>
#include <cmath>

#include "core/audio/sound_id.h"
#include "core/utils/hierarchy.h"
#include "core/utils/sound.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "ui/toolkit/progress/bar_numbers.h"

namespace ui {

namespace {

float Truncate(float v) { return std::trunc(v); }

}  // namespace

void ImageProgressBarHandler::SetValue(float value, float maxValue, ProgressTextType textType,
                                       const std::string& prefix, const std::string& suffix, float minValue) {
  SetValue(value, 0.0f, maxValue, textType, prefix, suffix, minValue);
}

void ImageProgressBarHandler::SetValue(float value, float secondaryValue, float maxValue, ProgressTextType textType,
                                       const std::string& prefix, const std::string& suffix, float minValue) {
  m_Value = value;
  m_SecondaryValue = secondaryValue;
  m_MaxValue = maxValue;
  // The text type, prefix and suffix are kept because `Refresh` and the animation take no text
  // arguments and draw with these.
  m_TextType = textType;
  m_Prefix = prefix;
  m_Suffix = suffix;
  m_MinValue = minValue;
  UpdateVisuals(value, secondaryValue, maxValue, minValue);
}

void ImageProgressBarHandler::SetValues(float value, float secondaryValue, float maxValue, float minValue) {
  m_Value = value;
  m_SecondaryValue = secondaryValue;
  m_MaxValue = maxValue;
  m_MinValue = minValue;
}

void ImageProgressBarHandler::Refresh() { UpdateVisuals(m_Value, m_SecondaryValue, m_MaxValue, m_MinValue); }

void ImageProgressBarHandler::SetFinishedProgression(const std::string& text) {
  if (!CheckFields()) return;
  m_MainProgressImage.Get()->SetFillAmount(1.0f);
  m_Text.Get()->SetText(text);
}

// Names the first unset handle in the journal. The secondary image is optional and so not checked.
bool ImageProgressBarHandler::CheckFields() const {
  const char* missing = m_MainProgressImage.Get() == nullptr ? "m_MainProgressImage"
                        : m_Text.Get() == nullptr            ? "m_Text"
                                                             : nullptr;
  if (missing == nullptr) return true;
  GetEngine().GetJournal().Error("ui", std::string("ImageProgressBarHandler: ") + missing + " is not set",
                                 {{"path", GameUtils::GetHierarchyPath(GetObject())}});
  return false;
}

void ImageProgressBarHandler::UpdateVisuals(float value, float secondaryValue, float maxValue, float minValue) {
  if (!CheckFields()) return;
  // With a minimum of 100 and a maximum of 200, a value of 150 fills half.
  const float range = maxValue - minValue;
  // An empty range draws a full main fill; the secondary value has no
  // place in it and shows nothing.
  m_MainProgressImage.Get()->SetFillAmount(maxValue == minValue ? 1.0f
                                                                : ui::bars::FiniteOr0((value - minValue) / range));
  if (engine::Image* secondary = m_SecondaryProgressImage.Get()) {
    secondary->SetFillAmount(maxValue == minValue ? 0.0f : ui::bars::FiniteOr0((secondaryValue - minValue) / range));
  }
  switch (m_TextType) {
    case ProgressTextType::PROGRESS:
      m_Text.Get()->SetText(m_Prefix + ui::bars::Truncated(value) + m_Suffix);
      break;
    // Prefix and suffix are used by `PROGRESS` alone; 37.8 of 50 reads "37/50" here.
    case ProgressTextType::PROGRESS_AND_MAX:
      m_Text.Get()->SetText(ui::bars::Truncated(value) + "/" + ui::bars::General(maxValue));
      break;
    case ProgressTextType::PROGRESS_MIN_AND_MAX:
      // A maximum of 0 or less is left out of the text.
      m_Text.Get()->SetText(maxValue > 0.0f ? ui::bars::Truncated(value) + "/" + ui::bars::General(maxValue)
                                            : ui::bars::Truncated(value));
      break;
    // `NONE` leaves the label's text as it was.
    default:
      break;
  }
}

void ImageProgressBarHandler::SetAnimatedValue(float finalValue, float finalSecondaryValue, float finalMax,
                                               float finalMinValue, float duration) {
  engine::StartTask(
      *this, SetAnimatedValueCoroutine(finalValue, finalSecondaryValue, finalMax, finalMinValue, duration, false));
}

engine::Task ImageProgressBarHandler::SetAnimatedValueCoroutine(float finalValue, float finalSecondaryValue,
                                                                float finalMax, float finalMinValue, float duration,
                                                                bool sound) {
  float value = m_Value;
  float secondary = m_SecondaryValue;
  float max = m_MaxValue;
  float min = m_MinValue;
  // From here on `GetValue` and `Refresh` give the end state, even while the animation still draws
  // intermediate values.
  m_Value = finalValue;
  m_SecondaryValue = finalSecondaryValue;
  m_MaxValue = finalMax;
  m_MinValue = finalMinValue;

  // A duration of 0 or less never enters the loop, so the rates go unused and only the closing
  // draw takes place.
  const float rate = (finalValue - value) / duration;
  const float secondaryRate = (finalSecondaryValue - secondary) / duration;
  float previousWhole = Truncate(value);
  int step = 0;
  float timer = 0.0f;
  const auto approach = [](float current, float delta, float target) {
    // Stops at the target in either direction: 90 plus 20 towards 100 gives 100.
    const float next = current + delta;
    return current <= target ? std::min(next, target) : std::max(next, target);
  };
  while (timer < duration) {
    const float dt = GetEngine().GetTime().Delta();
    timer += dt;
    value = approach(value, rate * dt, finalValue);
    secondary = approach(secondary, secondaryRate * dt, finalSecondaryValue);
    // One switch, straight to the final range.
    if ((value >= max && max < finalMax) || (value < min && min > finalMinValue)) {
      // Going from 80 in 0-100 to 130 in 100-200, the bar fills up to 100, then the range becomes
      // 100-200 and a value of 102 fills 0.02. Both bounds are now final, so the condition cannot
      // hold again.
      max = finalMax;
      min = finalMinValue;
    }
    // At most one tick a frame: going from 3.9 to 5.1 in one step ticks once.
    if (sound) {
      if (step == 0) {
        GameUtils::PlaySound(SoundId::TROPHYBAR_START_TICK);
      } else if (Truncate(value) != previousWhole) {
        GameUtils::PlaySound(SoundId::TROPHYBAR_DEFAULT_TICK);
      }
    }
    previousWhole = Truncate(value);
    UpdateVisuals(value, secondary, max, min);
    co_await engine::NextFrame();
    ++step;
  }
  if (sound) GameUtils::PlaySound(SoundId::TROPHYBAR_END_TICK);
  // Reads the fields rather than the running copies, so the main fill and text end exactly on the
  // stored value even if the summed steps fell just short.
  UpdateVisuals(m_Value, secondary, m_MaxValue, m_MinValue);
}

}  // namespace ui

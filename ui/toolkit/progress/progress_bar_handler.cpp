/*
 * Pushes the value and maximum to the slider and writes a text chosen by the text type. Both
 * handles have to be set: otherwise the first unset one is logged and nothing changes.
 */
#include "ui/toolkit/progress/progress_bar_handler.h"

#include "core/utils/hierarchy.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "ui/toolkit/progress/bar_numbers.h"

namespace ui {

void ProgressBarHandler::UpdateValue(float value, float maxValue, ProgressTextType textType, const std::string& prefix,
                                     const std::string& suffix, float minValue) {
  engine::Slider* slider = m_Slider.Get();
  engine::Label* text = m_SliderTextfield.Get();
  if (slider == nullptr || text == nullptr) {
    GetEngine().GetJournal().Error(
        "ui",
        std::string("ProgressBarHandler: ") + (slider == nullptr ? "m_Slider" : "m_SliderTextfield") + " is not set",
        {{"path", GameUtils::GetHierarchyPath(GetObject())}});
    return;
  }
  slider->SetMaxValue(maxValue);
  m_Value = value;
  slider->SetValue(value);
  switch (textType) {
    // Only this type applies `minValue`; the others leave the slider's minimum alone.
    case ProgressTextType::PROGRESS_MIN_AND_MAX:
      slider->SetMinValue(minValue);
      // A value of 2.5 with a maximum of 10 reads "2/10", and without a positive maximum just "2".
      text->SetText(maxValue > 0.0f ? ui::bars::RoundedHalfEven(value) + "/" + ui::bars::General(maxValue)
                                    : ui::bars::RoundedHalfEven(value));
      break;
    case ProgressTextType::PROGRESS_AND_MAX:
      text->SetText(ui::bars::General(value) + "/" + ui::bars::General(maxValue));
      break;
    // Prefix and suffix appear in this text only.
    case ProgressTextType::PROGRESS:
      text->SetText(prefix + ui::bars::General(value) + suffix);
      break;
    default:
      break;
  }
}

}  // namespace ui

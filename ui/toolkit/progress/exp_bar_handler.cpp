/*
 * Checks the three handles in turn and, if one is unset, logs its name with the object's path and
 * changes nothing. Otherwise it stores the value, fills the bar and writes both texts.
 */
#include "ui/toolkit/progress/exp_bar_handler.h"

#include <cmath>
#include <string>

#include "core/utils/hierarchy.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/text/culture.h"
#include "ui/toolkit/progress/bar_numbers.h"

namespace ui {

namespace {

// Rounds before formatting, so under the default rounding mode halves go to even (2.5 gives 2),
// and NaN or infinity is shown as 0.
std::string Grouped(float value) {
  const double rounded = std::nearbyint(static_cast<double>(value));
  return engine::FormatNumber(std::isfinite(rounded) ? rounded : 0.0, "N0");
}

}  // namespace

void ExpBarHandler::UpdateValue(float value, float maxValue, int level) {
  const char* missing = m_Slider.Get() == nullptr            ? "m_Slider"
                        : m_SliderTextfield.Get() == nullptr ? "m_SliderTextfield"
                        : m_LevelText.Get() == nullptr       ? "m_LevelText"
                                                             : nullptr;
  if (missing != nullptr) {
    GetEngine().GetJournal().Error("ui", std::string("ExpBarHandler: ") + missing + " is not set",
                                   {{"path", GameUtils::GetHierarchyPath(GetObject())}});
    return;
  }
  m_Value = value;
  // A maximum of 0 gives an empty bar.
  m_Slider.Get()->SetFillAmount(ui::bars::Fraction(value, maxValue));
  m_SliderTextfield.Get()->SetText(Grouped(value) + " / " + Grouped(maxValue));
  m_LevelText.Get()->SetText(engine::FormatNumber(static_cast<std::int64_t>(level), "N0"));
}

}  // namespace ui

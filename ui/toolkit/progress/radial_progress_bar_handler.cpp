/*
 * Setup clears the old marks, stores the maximum and copies the separator template around the
 * circle. SetValue then fills the image with the value's share of that stored maximum, so Setup
 * has to come first. A missing handle is logged with the object's path and ends the call.
 */
#include "ui/toolkit/progress/radial_progress_bar_handler.h"

#include <cmath>
#include <string>

#include "core/utils/hierarchy.h"
#include "engine/core/engine.h"
#include "engine/core/quat.h"
#include "ui/toolkit/progress/bar_numbers.h"

namespace ui {

void RadialProgressBarHandler::Setup(float maxValue, float step) {
  engine::Object* container = m_ContainerSeparators.Get();
  engine::Object* separator = m_Separator.Get();
  const std::string path = GameUtils::GetHierarchyPath(GetObject());
  if (container == nullptr || separator == nullptr) {
    GetEngine().GetJournal().Error("ui",
                                   std::string("RadialProgressBarHandler: ") +
                                       (container == nullptr ? "m_ContainerSeparators" : "m_Separator") + " is not set",
                                   {{"path", path}});
    return;
  }
  // Counts down so the remaining indices stay valid even if a child leaves the list at once.
  for (std::size_t i = container->ChildCount(); i > 0; --i) GetEngine().Destroy(container->Child(i - 1));
  // Stored before the step check, so SetValue works even when no marks can be placed.
  m_MaxValue = maxValue;
  // A step of 0 or below (or NaN) would never reach the maximum.
  if (!(step > 0.0f) || !std::isfinite(maxValue)) {
    GetEngine().GetJournal().Error("ui", "RadialProgressBarHandler: the separator step must be above 0",
                                   {{"path", path}});
    return;
  }
  for (int i = 0;; ++i) {
    const float s = static_cast<float>(i) * step;
    // Strictly below, as a mark at the maximum would land on the first one. For 10 and 2.5 the
    // angles are 0, -90, -180 and -270.
    if (!(s < maxValue)) break;
    engine::Object& mark = GetEngine().Instantiate(*separator, container);
    engine::Transform& t = mark.GetTransform();
    t.SetLocalRotation(engine::Quat::AngleAxis(-360.0f * s / maxValue, engine::Vec3::Forward()));
    const float distance = m_Radius * t.LossyScale().x;
    t.SetPosition(t.Position() + t.Up() * distance);
  }
}

void RadialProgressBarHandler::SetValue(float value) {
  engine::Image* bar = m_ProgressBar.Get();
  if (bar == nullptr) {
    GetEngine().GetJournal().Error("ui", "RadialProgressBarHandler: m_ProgressBar is not set",
                                   {{"path", GameUtils::GetHierarchyPath(GetObject())}});
    return;
  }
  bar->SetFillAmount(ui::bars::Fraction(value, m_MaxValue));
}

}  // namespace ui

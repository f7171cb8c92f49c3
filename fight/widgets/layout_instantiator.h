// `LayoutInstantiator`: when it starts, puts a copy of the phone or the
// desktop version of a part of a screen into its container, so one scene
// carries both layouts and shows the one the device uses.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/tracked.h"

namespace fight {

class LayoutInstantiator : public engine::Component {
 public:
  LayoutInstantiator() = default;
  LayoutInstantiator(const LayoutInstantiator&) = default;

  engine::Ref<engine::Object> m_DesktopTemplate;
  engine::Ref<engine::Object> m_MobileTemplate;
  engine::Ref<engine::Object> m_Container;

  // The copy made at start, or null before (or without a template).
  engine::Object* Created() const { return m_Created.Get(); }

  void OnStart() override;

 private:
  engine::Ref<engine::Object> m_Created;
};

}  // namespace fight

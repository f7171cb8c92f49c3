// `PriorityTokenHandler`: the token that tells which side acts first this
// round. What stands here is the least the fight screen drives: the token
// shown or hidden and its face refreshed from the fight screen's
// first-to-act flag. The raid HUD's work completes this class with its art
// and its turn animation.
#pragma once

#include "engine/core/component.h"
#include "engine/core/tracked.h"
#include "engine/ui/label.h"

class PriorityTokenHandler : public engine::Component {
 public:
  PriorityTokenHandler() = default;
  PriorityTokenHandler(const PriorityTokenHandler&) = default;

  engine::Ref<engine::Label> m_Text;
  // Whom the face shows first; the fight screen sets it before a refresh.
  bool m_LocalIsFirst = false;
  int m_Refreshes = 0;

  void Refresh();
  void Show(bool show, bool refresh);
};

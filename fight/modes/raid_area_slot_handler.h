// `RaidAreaSlotHandler`: one area marker of the raid path. A cleared area
// shows the skull in the completed look; an area still to clear shows the
// sprite it is given (the raid's boss icon) in the other look.
#pragma once

#include "engine/assets/asset_sprite.h"
#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/tracked.h"
#include "engine/ui/image.h"
#include "ui/kit/refs.h"

namespace fight {

// The handles its layout binds, in one value: a copy (a template's
// instance) copies every one of them.
struct RaidAreaSlotRefs : ui::kit::Refs<RaidAreaSlotRefs> {
  engine::Ref<engine::Image> m_Icon;
  engine::Ref<engine::Image> m_Frame;
  engine::Ref<engine::Image> m_Connection;
};

class RaidAreaSlotHandler : public engine::Component, public RaidAreaSlotRefs {
 public:
  void Setup(bool cleared, const engine::SpritePtr& unclearedIcon);

  bool IsCleared() const { return m_Cleared; }

  engine::SpritePtr m_SkullSprite;
  engine::SpritePtr m_CompletedFrame;
  engine::SpritePtr m_NonCompletedFrame;
  engine::SpritePtr m_CompletedConnection;
  engine::SpritePtr m_NonCompletedConnection;
  engine::Color m_CompletedColor = engine::Color::White();
  engine::Color m_NonCompletedColor{0.55f, 0.55f, 0.6f, 1.0f};

 private:
  bool m_Cleared = false;
};

}  // namespace fight

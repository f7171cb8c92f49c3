// `ConnectionVisualHandler`: the phone's connection icon, showing whether
// the internet is reachable. It switches itself off on the desktop layout.
#pragma once

#include "engine/assets/asset_sprite.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Image;
}

namespace ui {

class ConnectionVisualHandler : public engine::Component {
 public:
  engine::Ref<engine::Image> m_ConnectionIndicator;
  engine::SpritePtr m_ConnectionStrong;
  engine::SpritePtr m_ConnectionMedium;
  engine::SpritePtr m_ConnectionWeak;
  engine::SpritePtr m_NoConnection;

  void OnEnabled() override;
  void OnUpdate() override;
};

}  // namespace ui

// `Sprite`: a picture asset as the UI uses it: its name (the address it was
// loaded from), size in pixels, pixels per unit, border (for sliced images)
// and the texture it sits on. Sprites are shared, immutable values.
#pragma once

#include <memory>
#include <string>

namespace engine {

struct SpriteBorder {
  float left = 0.0f;
  float bottom = 0.0f;
  float right = 0.0f;
  float top = 0.0f;
};

struct Sprite {
  std::string name;
  float width = 0.0f;
  float height = 0.0f;
  float pixelsPerUnit = 100.0f;
  SpriteBorder border;
  std::string texture;

  static std::shared_ptr<const Sprite> Make(std::string name, float width, float height) {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = std::move(name);
    sprite->width = width;
    sprite->height = height;
    return sprite;
  }
};

using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace engine

#include "platform/image/picture_paint.h"

#include <algorithm>
#include <cstdint>

namespace platform {

namespace {

// Mid and dark tones, so that white and black text both read on them.
constexpr engine::Color kTones[] = {
    {0.33f, 0.42f, 0.55f, 1}, {0.45f, 0.36f, 0.52f, 1}, {0.36f, 0.50f, 0.42f, 1}, {0.55f, 0.45f, 0.33f, 1},
    {0.40f, 0.48f, 0.60f, 1}, {0.52f, 0.38f, 0.38f, 1}, {0.38f, 0.52f, 0.55f, 1}, {0.50f, 0.50f, 0.40f, 1},
};

// An image whose every channel reaches this is taken for an untinted one.
constexpr float kUntintedChannel = 0.75f;

// FNV-1a: the same on every machine and run.
std::uint32_t NameHash(std::string_view name) {
  std::uint32_t hash = 2166136261U;
  for (const char c : name) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 16777619U;
  }
  return hash;
}

}  // namespace

void SetSource(cairo_t* cr, const engine::Color& c) {
  const auto channel = [](float v) { return static_cast<double>(std::clamp(v, 0.0f, 1.0f)); };
  cairo_set_source_rgba(cr, channel(c.r), channel(c.g), channel(c.b), channel(c.a));
}

engine::Color Legible(const engine::Color& on) {
  const float light = 0.299f * on.r + 0.587f * on.g + 0.114f * on.b;
  return light > 0.55f ? engine::Color{0, 0, 0, on.a} : engine::Color{1, 1, 1, on.a};
}

engine::Color Darker(const engine::Color& c) { return {c.r * 0.5f, c.g * 0.5f, c.b * 0.5f, c.a}; }

engine::Color SpriteTone(std::string_view sprite, const engine::Color& tint) {
  const engine::Color& tone = kTones[NameHash(sprite) % std::size(kTones)];
  return {tint.r * tone.r, tint.g * tone.g, tint.b * tone.b, tint.a};
}

bool IsUntinted(const engine::Color& c) { return std::min({c.r, c.g, c.b}) >= kUntintedChannel; }

}  // namespace platform

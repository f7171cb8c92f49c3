// The death's hit, built in code: a burst in the colour of blood, drawn
// over everything around it, with a short spray of particles, laid out as a
// template that the death effects copy onto the kill counter a death raises.
#pragma once

namespace engine {
class Object;
}

namespace fight {

struct DeathHitControls {
  // The hidden holder of the template, and the template (its copies are
  // named after it).
  static constexpr const char* kTemplates = "DeathHitTemplates";
  static constexpr const char* kHit = "DeathHit";
  static constexpr const char* kBurst = "Burst";
  static constexpr const char* kSpray = "Spray";
};

// The hit's template under a hidden holder in `container`; copies made
// under `container` show at once and spray once.
engine::Object& BuildDeathHit(engine::Object& container);

}  // namespace fight

/*
 * Finds or builds the particle template for a trail address. A registered template is returned at
 * once; otherwise the address must lead to a catalogue entry of the trail type whose data is a
 * JSON object, and its look is registered under that address, so later calls stop at the first
 * check.
 */
#include "fight/cards/card_trails.h"

#include <nlohmann/json.hpp>

#include "engine/assets/assets.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/templates.h"
#include "engine/render/particle.h"

namespace fight {

namespace {

struct TrailLook {
  float duration = 1.0f;
  bool loop = true;
  engine::Color color = engine::Color::White();
};

// Absent fields keep the defaults of TrailLook. A colour that gives only r as 0.5 becomes 0.5, 1,
// 1, 1.
TrailLook ReadLook(const nlohmann::json& data) {
  TrailLook look;
  look.duration = data.value("m_Duration", look.duration);
  look.loop = data.value("m_Loop", look.loop);
  if (const auto color = data.find("m_Color"); color != data.end() && color->is_object()) {
    look.color = {color->value("r", 1.0f), color->value("g", 1.0f), color->value("b", 1.0f), color->value("a", 1.0f)};
  }
  return look;
}

}  // namespace

const engine::Object* CardTrailTemplate(engine::Engine& engine, const std::string& address) {
  engine::Templates& templates = engine.GetTemplates();
  if (templates.IsRegistered(address)) return templates.Get(address);
  engine::Assets& assets = engine.Facility<engine::Assets>();
  if (!assets.IsValidKey(address)) return nullptr;
  const engine::CatalogueEntry* entry = assets.GetCatalogue().Find(address);
  if (entry == nullptr || entry->type != kCardTrailType || entry->data == nullptr || !entry->data->is_object()) {
    return nullptr;
  }
  const TrailLook look = ReadLook(*entry->data);
  // The look is captured by value, since the stored builder can outlive this call.
  templates.Register(address, [look](engine::Object& root) {
    auto& particles = root.Add<engine::ParticleSystem>();
    particles.duration = look.duration;
    particles.loop = look.loop;
    particles.startColor = look.color;
  });
  return templates.Get(address);
}

}  // namespace fight

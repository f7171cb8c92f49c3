/*
 * Builds the list of effect addresses once and registers one shared builder under each of them, so
 * the templates differ by address and not by look. Listing and registration read the same static
 * vector and so cannot drift apart.
 */
#include "fight/playback/skill_effect_templates.h"

#include "engine/assets/assets.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/render/particle.h"

namespace fight {

namespace {

// Yields 27 addresses: five elements give 10, three kinds give 6, three tiers give 3, and 8 are
// named outright.
std::vector<std::string> MakeAddresses() {
  std::vector<std::string> addresses;
  for (const char* element : {"fire", "nature", "neutral", "normal", "water"}) {
    addresses.push_back(std::string("fx/cast_") + element);
    addresses.push_back(std::string("fx/hit_") + element);
  }
  for (const char* kind : {"applied", "loop", "lost"}) {
    addresses.push_back(std::string("fx/status_") + kind);
    addresses.push_back(std::string("fx/item_") + kind);
  }
  for (const char* tier : {"1", "2", "3"}) addresses.push_back(std::string("fx/item_tier_") + tier);
  for (const char* name :
       {"fx/bolt", "fx/boulder", "fx/flash", "fx/impact", "fx/wave", "fx/rally", "fx/storm", "fx/cast_glow"}) {
    addresses.emplace_back(name);
  }
  return addresses;
}

// A burst of particles with a glow below it: the root plays once, the
// child carries the sheet.
void BuildEffect(engine::Object& root) {
  auto& burst = root.Add<engine::ParticleSystem>();
  burst.loop = false;
  burst.duration = 1.0f;
  engine::Object& glow = root.GetEngine().CreateObject("Glow", &root);
  glow.Add<engine::ParticleSystem>().loop = false;
}

}  // namespace

const std::vector<std::string>& SkillEffectTemplateAddresses() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid.
  static const std::vector<std::string> addresses = MakeAddresses();
  return addresses;
}

void RegisterSkillEffectTemplates(engine::Assets& assets) {
  for (const std::string& address : SkillEffectTemplateAddresses()) {
    assets.RegisterTemplate(address, {"effects"}, BuildEffect);
  }
}

}  // namespace fight

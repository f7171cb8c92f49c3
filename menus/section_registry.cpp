#include "menus/section_registry.h"

#include <map>
#include <utility>

#include "engine/core/engine.h"

namespace menus {

namespace {

// One table per engine, so that every test's engine starts empty.
struct SectionRegistry {
  explicit SectionRegistry(engine::Engine& /*engine*/) {}
  std::map<SECTIONS, SectionLayout> sections;
};

}  // namespace

void RegisterSection(engine::Engine& engine, SECTIONS section, SectionLayout layout) {
  engine.Facility<SectionRegistry>().sections[section] = std::move(layout);
}

const SectionLayout* RegisteredSection(engine::Engine& engine, SECTIONS section) {
  const auto& sections = engine.Facility<SectionRegistry>().sections;
  const auto it = sections.find(section);
  return it != sections.end() ? &it->second : nullptr;
}

}  // namespace menus

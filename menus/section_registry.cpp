/*
 * Keeps a table from section value to registration inside each engine and answers lookups against
 * it. Writing goes through `RegisterSection`; `RegisteredOptions` builds on `RegisteredSection`,
 * which adds no entry, so asking after an unknown section leaves the table unchanged.
 */
#include "menus/section_registry.h"

#include <map>
#include <utility>

#include "engine/core/engine.h"

namespace menus {

namespace {

// One table per engine, so that every test's engine starts empty.
struct SectionRegistry {
  explicit SectionRegistry(engine::Engine& /*engine*/) {}
  std::map<SECTIONS, SectionRegistration> sections;
};

}  // namespace

void RegisterSection(engine::Engine& engine, SECTIONS section, SectionLayout layout, SectionOptions options) {
  // `[]` makes an entry with a count of 0 on first naming; a second call finds the same entry,
  // overwrites both values and leaves the count at 2.
  SectionRegistration& registration = engine.Facility<SectionRegistry>().sections[section];
  registration.layout = std::move(layout);
  registration.options = std::move(options);
  ++registration.registrations;
}

const SectionRegistration* RegisteredSection(engine::Engine& engine, SECTIONS section) {
  const auto& sections = engine.Facility<SectionRegistry>().sections;
  const auto it = sections.find(section);
  return it != sections.end() ? &it->second : nullptr;
}

const SectionOptions& RegisteredOptions(engine::Engine& engine, SECTIONS section) {
  // Static, because a reference to it is handed out and must outlive the call.
  static const SectionOptions kUnregistered;
  const SectionRegistration* registration = RegisteredSection(engine, section);
  return registration != nullptr ? registration->options : kUnregistered;
}

std::vector<SECTIONS> RegisteredSections(engine::Engine& engine) {
  std::vector<SECTIONS> sections;
  for (const auto& [section, registration] : engine.Facility<SectionRegistry>().sections) sections.push_back(section);
  return sections;
}

}  // namespace menus

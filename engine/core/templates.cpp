/*
 * Keeps builder functions under names and turns one into a template tree the first time that name
 * is asked for. Register stores or replaces a builder; Get returns the tree already built or runs
 * the builder on a fresh root. The entry's weak handle decides which: once its tree is destroyed
 * the handle reads null, and the next Get builds anew.
 */
#include "engine/core/templates.h"

#include <algorithm>
#include <exception>

#include "engine/core/engine.h"

namespace engine {

void Templates::Register(std::string name, Builder builder) {
  for (auto& e : entries_) {
    if (e.name == name) {
      if (Object* old = e.built.Get()) engine_.DestroyNow(*old);
      e.builder = std::move(builder);
      e.built.Reset();
      return;
    }
  }
  entries_.push_back(Entry{std::move(name), std::move(builder), {}});
}

bool Templates::IsRegistered(std::string_view name) const {
  for (const auto& e : entries_) {
    if (e.name == name) return true;
  }
  return false;
}

Object* Templates::Get(std::string_view name) {
  const auto found = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.name == name; });
  if (found == entries_.end()) {
    engine_.GetJournal().Error("engine", "No template registered as '" + std::string(name) + "'");
    return nullptr;
  }
  if (Object* built = found->built.Get()) return built;
  // A builder may register other templates, which moves the entries: it
  // runs from a copy, and its entry is found again once it is done.
  const std::string key = found->name;
  const Builder builder = found->builder;
  Object& root = engine_.CreateTemplate(key);
  try {
    builder(root);
  } catch (const std::exception& ex) {
    engine_.GetJournal().Error("engine", "Template '" + key + "' failed to build: " + ex.what());
    // The half-filled root is removed and the entry gets no handle to it, so a later Get runs the
    // builder again.
    engine_.DestroyNow(root);
    return nullptr;
  }
  for (Entry& e : entries_) {
    if (e.name == key) e.built = root;
  }
  return &root;
}

}  // namespace engine

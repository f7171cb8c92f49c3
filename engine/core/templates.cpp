#include "engine/core/templates.h"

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
  for (auto& e : entries_) {
    if (e.name != name) continue;
    if (Object* built = e.built.Get()) return built;
    Object& root = engine_.CreateTemplate(e.name);
    try {
      e.builder(root);
    } catch (const std::exception& ex) {
      engine_.GetJournal().Error("engine", "Template '" + e.name + "' failed to build: " + ex.what());
      engine_.DestroyNow(root);
      return nullptr;
    }
    e.built = root;
    return &root;
  }
  engine_.GetJournal().Error("engine", "No template registered as '" + std::string(name) + "'");
  return nullptr;
}

}  // namespace engine

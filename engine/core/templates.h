// Templates by name: a builder function makes a template's tree once, on
// first use, in the template store (never live); instantiate the result.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/tracked.h"

namespace engine {

class Engine;
class Object;

class Templates {
 public:
  // Fills the given root (named after the template) with components and
  // children.
  using Builder = std::function<void(Object& root)>;

  explicit Templates(Engine& engine) : engine_(engine) {}

  // A second registration under a name replaces the first (and drops a
  // tree already built from it).
  void Register(std::string name, Builder builder);
  bool IsRegistered(std::string_view name) const;
  // The built template, or null (a journal error) for an unknown name or a
  // builder that threw.
  Object* Get(std::string_view name);

 private:
  struct Entry {
    std::string name;
    Builder builder;
    Ref<Object> built;
  };

  Engine& engine_;
  std::vector<Entry> entries_;
};

}  // namespace engine

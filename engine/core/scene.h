// `Scene`: a named set of root objects, made by a builder registered under an
// address, or created empty. Objects created without a parent join the
// active scene.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/tracked.h"

namespace engine {

class Engine;
class Object;

class Scene final : public Tracked {
 public:
  enum class Kind { Normal, Persistent, Templates };

  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& Name() const { return name_; }
  const std::string& Address() const { return address_; }
  Kind GetKind() const { return kind_; }
  // Loaded and not yet unloaded.
  bool IsLoaded() const { return loaded_; }
  // Its objects get life-cycle calls (false while a builder runs and for the
  // template store).
  bool IsLive() const { return live_; }

  std::size_t RootCount() const { return roots_.size(); }
  Object& Root(std::size_t index) const { return *roots_.at(index); }
  // A root object of this scene.
  Object& CreateRoot(std::string name);
  Engine& GetEngine() const { return *engine_; }

 private:
  friend class Engine;
  friend class Object;
  friend class Scenes;

  Scene(Engine& engine, std::string name, std::string address, Kind kind);

  Engine* engine_;
  std::string name_;
  std::string address_;
  Kind kind_;
  bool loaded_ = false;
  bool live_ = false;
  bool unloading_ = false;
  std::vector<std::unique_ptr<Object>> roots_;
};

}  // namespace engine

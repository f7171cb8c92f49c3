// `Scenes`: the registry of scene builders by address and the loaded scenes.
// Loads are additive; a load completes in a later frame (one by default, or
// as a test scripts it: n frames, or failure), when its objects become live
// before the completion callbacks. Unloading destroys the scene's objects at
// the end of the frame and completes later.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/scene_op.h"

namespace engine {

class Engine;
class Object;
class Scene;

class Scenes {
 public:
  // Makes the scene's roots with Scene::CreateRoot (objects made without a
  // parent would join the active scene instead).
  using Builder = std::function<void(Scene&)>;

  struct Script {
    int frames = 1;
    bool fail = false;
  };

  explicit Scenes(Engine& engine);
  ~Scenes();
  Scenes(const Scenes&) = delete;
  Scenes& operator=(const Scenes&) = delete;

  void Register(std::string address, std::string name, Builder builder);
  bool IsRegistered(std::string_view address) const;
  // How loads and unloads of this address behave from now on.
  void ScriptLoad(std::string_view address, Script script);

  SceneOp LoadAdditive(std::string_view address, bool activateOnLoad = true, int priority = 100);
  SceneOp Unload(Scene& scene);
  // A live, loaded empty scene, at once.
  Scene& CreateEmpty(std::string name);

  void SetActive(Scene& scene);
  Scene* Active() const { return active_; }
  // Loaded scenes, not counting the persistent one.
  std::size_t LoadedCount() const { return loaded_.size(); }
  Scene& LoadedAt(std::size_t index) const { return *loaded_.at(index); }
  bool IsLoaded(std::string_view name) const;
  Scene* Find(std::string_view name) const;

  // The scene that objects marked persistent move to; always loaded, never
  // counted, searched after the loaded ones.
  Scene& Persistent() { return *persistent_; }
  // Where templates live: never live.
  Scene& Templates() { return *templates_; }
  // The active scene, made (as "Untitled") when there is none.
  Scene& ActiveOrDefault();

  // Recorded only.
  void RebuildLightProbes();

  // Every loaded scene in load order, then the persistent one.
  template <class F>
  void ForEachSearchable(F&& fn) const {
    for (Scene* s : loaded_) fn(*s);
    fn(*persistent_);
  }

  // Engine shutdown: every scene's objects are destroyed (with their
  // calls), then Release deletes what is left.
  void DestroyAll();
  void Release();

 private:
  struct Entry {
    std::string address;
    std::string name;
    Builder builder;
    Script script;
  };

  const Entry* FindEntry(std::string_view address) const;
  Script ScriptFor(std::string_view address) const;
  void TickLoad(SceneOp op, std::string address, int frame, int frames, bool fail);
  void CompleteLoad(SceneOp op, const std::string& address);
  void TickUnload(SceneOp op, Ref<Scene> scene, int frame, int frames);
  Scene& Make(std::string name, std::string address);
  void Forget(Scene& scene);

  Engine& engine_;
  std::vector<Entry> entries_;
  std::vector<std::pair<std::string, Script>> scripts_;
  std::vector<std::unique_ptr<Scene>> owned_;
  std::vector<Scene*> loaded_;
  Scene* active_ = nullptr;
  std::unique_ptr<Scene> persistent_;
  std::unique_ptr<Scene> templates_;
};

}  // namespace engine

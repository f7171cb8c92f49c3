/*
 * Runs scene loads and unloads as chains of scheduled ticks. LoadAdditive and Unload return a
 * handle at once, and TickLoad or TickUnload reschedules itself until its frames are spent and the
 * last tick finishes the work. owned_ holds the scenes, while loaded_ and active_ are plain
 * pointers to them, so Forget clears those before it deletes a scene. At shutdown DestroyAll has
 * to run before Release.
 */
#include "engine/core/scenes.h"

#include <algorithm>
#include <exception>

#include "engine/core/engine.h"

namespace engine {

namespace {
// Both limits keep shutdown finite when destruction hooks go on creating objects: the first bounds
// the passes over the scenes, the second the roots destroyed per scene in one pass.
constexpr int kMaxTeardownRounds = 64;
constexpr std::size_t kMaxTeardownObjects = std::size_t{1} << 20;
}  // namespace

Scenes::Scenes(Engine& engine)
    : engine_(engine),
      persistent_(new Scene(engine, "PersistentObjects", "", Scene::Kind::Persistent)),
      templates_(new Scene(engine, "Templates", "", Scene::Kind::Templates)) {
  persistent_->loaded_ = true;
  persistent_->live_ = true;
}

Scenes::~Scenes() = default;

// Registering an address again replaces its name and builder. A load still pending picks up the
// new ones, because the entry is looked up again when the load completes.
void Scenes::Register(std::string address, std::string name, Builder builder) {
  for (auto& e : entries_) {
    if (e.address == address) {
      e.name = std::move(name);
      e.builder = std::move(builder);
      return;
    }
  }
  entries_.push_back(Entry{std::move(address), std::move(name), std::move(builder), {}});
}

bool Scenes::IsRegistered(std::string_view address) const { return FindEntry(address) != nullptr; }

const Scenes::Entry* Scenes::FindEntry(std::string_view address) const {
  for (const auto& e : entries_) {
    if (e.address == address) return &e;
  }
  return nullptr;
}

void Scenes::ScriptLoad(std::string_view address, Script script) {
  for (auto& [a, s] : scripts_) {
    if (a == address) {
      s = script;
      return;
    }
  }
  scripts_.emplace_back(std::string(address), script);
}

Scenes::Script Scenes::ScriptFor(std::string_view address) const {
  for (const auto& [a, s] : scripts_) {
    if (a == address) return s;
  }
  return {};
}

Scene& Scenes::Make(std::string name, std::string address) {
  owned_.push_back(
      std::unique_ptr<Scene>(new Scene(engine_, std::move(name), std::move(address), Scene::Kind::Normal)));
  return *owned_.back();
}

// Deletes the scene, so the caller's reference dangles afterwards. If it was the active one, the
// earliest scene still loaded takes over, or none.
void Scenes::Forget(Scene& scene) {
  std::erase(loaded_, &scene);
  if (active_ == &scene) active_ = loaded_.empty() ? nullptr : loaded_.front();
  std::erase_if(owned_, [&](const auto& p) { return p.get() == &scene; });
}

SceneOp Scenes::LoadAdditive(std::string_view address, bool activateOnLoad, int priority) {
  SceneOp op;
  op.state_->priority = priority;
  op.state_->allowActivation = activateOnLoad;
  const bool allowed = engine_.CheckMainThread("Scenes::LoadAdditive");
  const Script script = ScriptFor(address);
  // Failure is settled here but reported by the last tick, so a failing load takes as many frames
  // as a successful one. Scripting the address after this call no longer affects it.
  const bool fail = !allowed || script.fail || FindEntry(address) == nullptr;
  // A scripted count of zero or less acts as one frame, so a load does not complete inside the
  // call.
  const int frames = std::max(script.frames, 1);
  engine_.ScheduleCompletion(1,
                             [this, op, a = std::string(address), frames, fail] { TickLoad(op, a, 1, frames, fail); });
  return op;
}

void Scenes::TickLoad(SceneOp op, std::string address, int frame, int frames, bool fail) {
  if (frame < frames) {
    // Progress stays below 0.9 until the last frame: with 3 frames it reads 0.3, then 0.6, and
    // Finish sets 1.
    op.state_->progress = 0.9f * static_cast<float>(frame) / static_cast<float>(frames);
    engine_.ScheduleCompletion(
        1, [this, op, a = std::move(address), frame, frames, fail] { TickLoad(op, a, frame + 1, frames, fail); });
    return;
  }
  if (fail) {
    engine_.GetJournal().Error("scenes", "Scene load failed: '" + address + "'");
    op.Finish(AsyncStatus::Failed);
    return;
  }
  // A held load polls once a frame with the frame number unchanged. It comes after the failure
  // check, so a failing load ends without waiting for activation.
  if (!op.ActivationAllowed()) {
    op.state_->progress = 0.9f;
    engine_.ScheduleCompletion(
        1, [this, op, a = std::move(address), frame, frames] { TickLoad(op, a, frame, frames, false); });
    return;
  }
  CompleteLoad(op, address);
}

// The order matters: build, mark live, refresh the objects, set the handle's scene, and only then
// Finish. Callbacks can therefore use both the scene and its objects.
void Scenes::CompleteLoad(SceneOp op, const std::string& address) {
  const Entry* entry = FindEntry(address);
  Scene& scene = Make(entry->name, address);
  try {
    // Not live yet: components get no calls until the whole scene is built.
    entry->builder(scene);
  } catch (const std::exception& e) {
    engine_.GetJournal().Error("scenes", "Scene builder of '" + address + "' failed: " + e.what());
    // Drops the half-built scene with the roots made so far; it never entered loaded_, so searches
    // could not find it.
    Forget(scene);
    op.Finish(AsyncStatus::Failed);
    return;
  }
  scene.loaded_ = true;
  scene.live_ = true;
  loaded_.push_back(&scene);
  if (active_ == nullptr) active_ = &scene;
  // Walked by index with the size read anew, because component calls made by the refresh may add
  // roots and reallocate the vector.
  for (std::size_t i = 0; i < scene.roots_.size(); ++i) {
    Object& root = *scene.roots_[i];
    root.UpdateActiveInTree();
    engine_.RefreshTree(root);
  }
  op.state_->scene = Ref<Scene>(scene);
  engine_.GetJournal().Info("scenes", "Loaded " + scene.name_, {{"address", address}});
  op.Finish(AsyncStatus::Succeeded);
}

SceneOp Scenes::Unload(Scene& scene) {
  SceneOp op;
  // A refusal also answers through the handle: the operation fails a frame later, so callers can
  // attach callbacks first.
  auto refuse = [&](const std::string& why) {
    engine_.GetJournal().Error("scenes", "Unload of '" + scene.name_ + "' refused: " + why);
    engine_.ScheduleCompletion(1, [op] { op.Finish(AsyncStatus::Failed); });
    return op;
  };
  if (!engine_.CheckMainThread("Scenes::Unload")) return refuse("not on the main thread");
  if (scene.kind_ != Scene::Kind::Normal || !scene.loaded_) return refuse("it is not a loaded scene");
  if (scene.unloading_) return refuse("it is already unloading");
  if (loaded_.size() == 1) return refuse("it is the last loaded scene");
  // Set before the objects go, so a second Unload of this scene is refused while the first is
  // pending.
  scene.unloading_ = true;
  for (std::size_t i = 0; i < scene.roots_.size(); ++i) engine_.Destroy(*scene.roots_[i]);
  const int frames = std::max(ScriptFor(scene.address_).frames, 1);
  // The tick holds a Ref, not a pointer, so it can tell if the scene has gone by the time it runs.
  engine_.ScheduleCompletion(1, [this, op, s = Ref<Scene>(scene), frames] { TickUnload(op, s, 1, frames); });
  return op;
}

void Scenes::TickUnload(SceneOp op, Ref<Scene> ref, int frame, int frames) {
  if (frame < frames) {
    op.state_->progress = 0.9f * static_cast<float>(frame) / static_cast<float>(frames);
    engine_.ScheduleCompletion(1, [this, op, ref, frame, frames] { TickUnload(op, ref, frame + 1, frames); });
    return;
  }
  Scene* scene = ref.Get();
  if (scene != nullptr && !scene->roots_.empty()) {
    // The objects go at a frame end first (also those added after the
    // unload began); the unload completes in a frame after that.
    for (std::size_t i = 0; i < scene->roots_.size(); ++i) engine_.Destroy(*scene->roots_[i]);
    // The frame number is kept, so this repeats each frame until the scene has no roots left.
    engine_.ScheduleCompletion(1, [this, op, ref, frame, frames] { TickUnload(op, ref, frame, frames); });
    return;
  }
  // A scene that is already gone counts as unloaded, and the operation still succeeds.
  if (scene != nullptr) {
    // Copied because Forget deletes the scene that owns the string.
    const std::string name = scene->name_;
    Forget(*scene);
    engine_.GetJournal().Info("scenes", "Unloaded " + name);
  }
  op.Finish(AsyncStatus::Succeeded);
}

Scene& Scenes::CreateEmpty(std::string name) {
  engine_.CheckMainThread("Scenes::CreateEmpty");
  Scene& scene = Make(std::move(name), "");
  scene.loaded_ = true;
  scene.live_ = true;
  loaded_.push_back(&scene);
  if (active_ == nullptr) active_ = &scene;
  return scene;
}

Scene& Scenes::ActiveOrDefault() {
  if (active_ != nullptr) return *active_;
  return CreateEmpty("Untitled");
}

void Scenes::SetActive(Scene& scene) {
  if (!engine_.CheckMainThread("Scenes::SetActive")) return;
  // Keeps the persistent scene and the template store from becoming active, since new parentless
  // objects would then land in them.
  if (scene.kind_ != Scene::Kind::Normal || !scene.loaded_) {
    engine_.GetJournal().Error("scenes", "SetActive refused: '" + scene.name_ + "' is not a loaded scene");
    return;
  }
  active_ = &scene;
}

bool Scenes::IsLoaded(std::string_view name) const { return Find(name) != nullptr; }

Scene* Scenes::Find(std::string_view name) const {
  for (Scene* s : loaded_) {
    if (s->name_ == name) return s;
  }
  return nullptr;
}

void Scenes::RebuildLightProbes() { engine_.GetJournal().Info("scenes", "Light probes rebuilt"); }

// Each round empties the loaded scenes and then the persistent one. A hook may add objects to a
// scene already cleared, so rounds repeat until one finds nothing to destroy or the limit is
// reached.
void Scenes::DestroyAll() {
  // Destroyed with their calls, until the hooks stop making more.
  for (int round = 0; round < kMaxTeardownRounds; ++round) {
    bool any = false;
    auto clear = [&](Scene& scene) {
      // Takes the front root each time instead of iterating, as DestroyTree changes the list and
      // its hooks may append to it.
      for (std::size_t budget = kMaxTeardownObjects; !scene.roots_.empty() && budget > 0; --budget) {
        any = true;
        engine_.DestroyTree(*scene.roots_.front());
      }
    };
    for (std::size_t i = 0; i < loaded_.size(); ++i) clear(*loaded_[i]);
    clear(*persistent_);
    if (!any) break;
  }
  // Whatever is left (templates, or what the hooks kept making) goes without
  // calls, but nothing may keep pointing at it.
  auto release = [this](Scene& scene) {
    for (auto& root : scene.roots_) engine_.ReleaseTree(*root);
  };
  for (auto& scene : owned_) release(*scene);
  release(*persistent_);
  release(*templates_);
}

void Scenes::Release() {
  // The plain pointers go before the scenes they refer to. The persistent and template scenes stay
  // as objects and only lose their roots.
  loaded_.clear();
  active_ = nullptr;
  owned_.clear();
  persistent_->roots_.clear();
  templates_->roots_.clear();
}

}  // namespace engine

// The definition database's instantiation side: scene objects made from
// asset references under a parent, and their release.
#include <utility>

#include "content/database/addressable_manager.h"
#include "content/database/release_on_destroy.h"
#include "core/log/game_log.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"

namespace {

engine::Assets& AssetsOf(const AddressableManager& manager) { return manager.GetEngine().Facility<engine::Assets>(); }

}  // namespace

void AddressableManager::InstantiateAsset(const std::string& reference, engine::Object* parent,
                                          std::function<void(engine::Object&)> callback, bool skipReleaseOnDestroy) {
  const engine::Handle<engine::Object> handle = AssetsOf(*this).InstantiateAsync(reference, parent);
  // The lambda holds copies and no pointer to the manager, so it does not depend on the manager or
  // the caller's string still existing at completion.
  handle.OnCompleted(
      [reference, callback = std::move(callback), skipReleaseOnDestroy](const engine::Handle<engine::Object>& done) {
        engine::Object* instance = done.Result();
        // On failure the callback is not called, so a caller that waits for it gets no answer.
        if (!done.Succeeded() || instance == nullptr) {
          GameUtils::GameLog::Log("Error when instantiating " + reference);
          return;
        }
        if (!skipReleaseOnDestroy) instance->Add<ReleaseOnDestroy>();
        if (callback) callback(*instance);
      });
}

// Nothing is attached or logged here: the caller watches the handle and gives the instance back
// itself, for example through ReleaseInstance.
engine::Handle<engine::Object> AddressableManager::InstantiateAsset(const std::string& reference,
                                                                    engine::Object* parent) {
  return AssetsOf(*this).InstantiateAsync(reference, parent);
}

void AddressableManager::InstantiateAssetWithDelay(const std::string& reference, engine::Object* parent,
                                                   std::function<void(engine::Object&)> callback) {
  const engine::Handle<engine::Object> handle = AssetsOf(*this).InstantiateAsync(reference, parent);
  // The completion needs the manager to start a task, so a weak pointer tells whether it still
  // exists by then.
  const std::weak_ptr<char> alive = alive_;
  handle.OnCompleted(
      [this, alive, reference, callback = std::move(callback)](const engine::Handle<engine::Object>& done) {
        engine::Object* instance = done.Result();
        if (!done.Succeeded() || instance == nullptr) {
          GameUtils::GameLog::Log("Error when instantiating " + reference);
          return;
        }
        // Switched off at once so that the instance misses this frame's updates;
        // ActivateAtEndOfFrame turns it on again.
        instance->SetActive(false);
        instance->Add<ReleaseOnDestroy>();
        // Checked after the release component is added, so the instance carries it even when the
        // manager is gone. In that case it stays inactive and the callback is not called.
        if (alive.expired()) return;
        engine::StartTask(*this, ActivateAtEndOfFrame(engine::Ref<engine::Object>(instance), callback));
      });
}

engine::Task AddressableManager::ActivateAtEndOfFrame(engine::Ref<engine::Object> instance,
                                                      std::function<void(engine::Object&)> callback) {
  co_await engine::EndOfFrame();
  // The instance may be destroyed between completion and the frame's end; the Ref then gives null
  // and the callback is skipped.
  engine::Object* object = instance.Get();
  if (object == nullptr) co_return;
  object->SetActive(true);
  if (callback) callback(*object);
}

void AddressableManager::ReleaseInstance(engine::Object& instance) { AssetsOf(*this).ReleaseInstance(instance); }

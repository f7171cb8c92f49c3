/*
 * Constructs scenes and adds roots to them. CreateRoot passes each new object to the engine for
 * adoption into this scene, whichever scene is active.
 */
#include "engine/core/scene.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"

namespace engine {

Scene::Scene(Engine& engine, std::string name, std::string address, Kind kind)
    : engine_(&engine), name_(std::move(name)), address_(std::move(address)), kind_(kind) {}

Scene::~Scene() = default;

Object& Scene::CreateRoot(std::string name) {
  engine_->CheckMainThread("Scene::CreateRoot");
  Object& created = engine_->AdoptRoot(std::unique_ptr<Object>(new Object(*engine_, std::move(name))), *this);
  return created;
}

}  // namespace engine

/*
 * Walks, searches and destroys scene object trees and lists of objects. The tree helpers go up
 * through Parent or down through Child, calling themselves for deeper levels. The DestroyAll
 * overloads accept a null container and null elements, and leave the container empty so that it
 * keeps no pointers to destroyed objects.
 */
#include "core/utils/hierarchy.h"

#include "engine/audio/audio.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"

namespace GameUtils {

// A handle that was never set answers false, which tells "nothing assigned" apart from "assigned
// and since destroyed".
bool IsDestroyed(const engine::RefBase& handle) { return handle.IsSet() && !handle.IsAlive(); }

void DestroyAll(std::vector<engine::AudioPlayer*>* players) {
  if (players == nullptr) return;
  for (engine::AudioPlayer* player : *players) {
    // The object that carries the player is destroyed, not the player alone.
    if (player != nullptr) engine::Destroy(player->GetObject());
  }
  players->clear();
}

void DestroyAll(std::stack<engine::AudioPlayer*>* players) {
  if (players == nullptr) return;
  while (!players->empty()) {
    if (engine::AudioPlayer* player = players->top()) engine::Destroy(player->GetObject());
    players->pop();
  }
}

void DestroyAll(std::vector<engine::Object*>* objects) {
  if (objects == nullptr) return;
  for (engine::Object* object : *objects) {
    if (object != nullptr) engine::Destroy(*object);
  }
  objects->clear();
}

std::string GetHierarchyPath(const engine::Object& object) {
  // Written into one string from the object up: journal lines ask for the
  // path many times a frame, and joining it level by level copied it once
  // a level.
  std::size_t length = 0;
  // The extra 1 per level is the slash before each name.
  for (const engine::Object* at = &object; at != nullptr; at = at->Parent()) length += at->Name().size() + 1;
  std::string path(length, '/');
  std::size_t end = length;
  // Fills from the back, since the walk starts at the leaf. For Bc under A the length is 5: Bc
  // goes to index 3, A to index 1, and the slashes already there make /A/Bc.
  for (const engine::Object* at = &object; at != nullptr; at = at->Parent()) {
    const std::string& name = at->Name();
    end -= name.size();
    path.replace(end, name.size(), name);
    --end;
  }
  return path;
}

void ResetLocalTransform(engine::Object* object) {
  if (object == nullptr) return;
  engine::Transform& transform = object->GetTransform();
  transform.SetLocalPosition({});
  transform.SetLocalRotation(engine::Quat::Identity());
}

engine::Object* FindChildRecursive(const engine::Object& object, std::string_view name) {
  // All direct children are tested before any deeper level, so a direct child wins over a
  // same-named grandchild under an earlier sibling. The starting object itself is not tested.
  for (std::size_t i = 0; i < object.ChildCount(); ++i) {
    if (object.Child(i).Name() == name) return &object.Child(i);
  }
  for (std::size_t i = 0; i < object.ChildCount(); ++i) {
    if (engine::Object* found = FindChildRecursive(object.Child(i), name)) return found;
  }
  return nullptr;
}

void DestroyChildrenFrom(engine::Object& object, int index) {
  // A negative index counts as 0; cast directly, it would become a huge number and the loop would
  // not run.
  for (std::size_t i = index < 0 ? 0 : static_cast<std::size_t>(index); i < object.ChildCount(); ++i) {
    engine::Destroy(object.Child(i));
  }
}

void SetLayerRecursively(engine::Object& object, int layer) {
  object.SetLayer(layer);
  for (std::size_t i = 0; i < object.ChildCount(); ++i) SetLayerRecursively(object.Child(i), layer);
}

}  // namespace GameUtils

// Small operations on scene objects and their trees.
#pragma once

#include <stack>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/tracked.h"

namespace engine {
class AudioPlayer;
class Object;
}  // namespace engine

namespace GameUtils {

// A handle that was set and whose object the engine has destroyed.
bool IsDestroyed(const engine::RefBase& handle);
// Destroys every element's object and empties the list (nothing for null).
void DestroyAll(std::vector<engine::AudioPlayer*>* players);
// Pops the stack one by one, destroying each player's object.
void DestroyAll(std::stack<engine::AudioPlayer*>* players);
void DestroyAll(std::vector<engine::Object*>* objects);
// The names from the root down to the object, each after a '/'.
std::string GetHierarchyPath(const engine::Object& object);
// Local position zero and no local rotation; nothing for null. (A rotation
// of four zero components, as the game once wrote, is no rotation at all.)
void ResetLocalTransform(engine::Object* object);
// The direct child of that name, else the first one found depth-first
// through the children in order; null when there is none.
engine::Object* FindChildRecursive(const engine::Object& object, std::string_view name);
// Destroys the children from `index` to the last.
void DestroyChildrenFrom(engine::Object& object, int index);
void SetLayerRecursively(engine::Object& object, int layer);

}  // namespace GameUtils

/*
 * Answers by following m_Root to the shell's managers anew on every call, so a scene manager
 * swapped on the root is picked up without rewiring. Each query has a fixed answer for a broken
 * link, and quitting still works without the root.
 */
#include "ui/popups/shell_scene_state.h"

#include "content/memory/memory_manager.h"
#include "engine/core/engine.h"
#include "shell/root/persistent_managers.h"
#include "shell/scenes/game_scene_manager.h"

namespace ui {

namespace {

shell::GameSceneManager* ScenesOf(const engine::Ref<shell::PersistentManagers>& root) {
  shell::PersistentManagers* managers = root.Get();
  return managers != nullptr ? managers->m_GameScenesManager.Get() : nullptr;
}

}  // namespace

PopupScene ShellSceneState::CurrentScene() const {
  const shell::GameSceneManager* scenes = ScenesOf(m_Root);
  // The cast carries the number over unchanged, so PopupScene has to number its scenes exactly as
  // GetCurrentSceneName does.
  return scenes != nullptr ? static_cast<PopupScene>(scenes->GetCurrentSceneName()) : PopupScene::UNDEFINED;
}

bool ShellSceneState::IsCurrentSceneFullyLoaded() const {
  const shell::GameSceneManager* scenes = ScenesOf(m_Root);
  return scenes == nullptr || scenes->IsCurrentSceneFullyLoaded();
}

bool ShellSceneState::IsMemoryLoading() const {
  const shell::PersistentManagers* root = m_Root.Get();
  const MemoryManager* memory = root != nullptr ? root->m_MemoryManager.Get() : nullptr;
  return memory != nullptr && memory->m_LoadingMemory;
}

void ShellSceneState::QuitApplication() {
  if (shell::PersistentManagers* root = m_Root.Get()) {
    root->QuitApplication();
  } else {
    // With the root gone there is no shell to run the quit, so the engine is stopped directly with
    // exit code 0.
    GetEngine().Quit(0);
  }
}

void ShellSceneState::LoadMenusScene() {
  if (shell::GameSceneManager* scenes = ScenesOf(m_Root)) scenes->LoadMenusScene(true, shell::TreasureRoomMode::NORMAL);
}

}  // namespace ui

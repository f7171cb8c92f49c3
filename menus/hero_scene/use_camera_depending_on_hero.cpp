/*
 * Chooses one virtual camera for a hero id and raises it to kChosenPriority. OnEnabled takes the
 * shown hero from the shell slot, Setup finds the camera, and Raise decides whether
 * RaiseCameraPriority writes it.
 */
#include "menus/hero_scene/use_camera_depending_on_hero.h"

#include "content/defs/hero_def.h"
#include "core/utils/scene_checks.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/render/virtual_camera.h"
#include "menus/links/hero_shell_links.h"

namespace menus {

void RaiseCameraPriority(engine::VirtualCamera& camera, int priority) {
  // Journalled before the assignment, so the line still holds the old value: a camera at 10 given
  // 20 reads "priority 10 -> 20".
  camera.GetEngine().GetJournal().Info("menus.cutscene", "camera " + camera.GetObject().Name() + " priority " +
                                                             std::to_string(camera.priority) + " -> " +
                                                             std::to_string(priority));
  camera.priority = priority;
}

namespace {

// A camera above the chosen priority already (a side panel's) keeps it.
void Raise(const engine::Ref<engine::VirtualCamera>& ref) {
  engine::VirtualCamera* camera = ref.Get();
  if (camera != nullptr && camera->priority < UseCameraDependingOnHero::kChosenPriority) {
    RaiseCameraPriority(*camera, UseCameraDependingOnHero::kChosenPriority);
  }
}

}  // namespace

void UseCameraDependingOnHero::Setup(const std::string& heroId) {
  for (const HeroCameraData& entry : m_CameraForEachHero) {
    if (entry.m_Hero == nullptr || entry.m_Hero->m_Id != heroId) continue;
    Raise(entry.m_Camera);
    // The first match ends the search even when its camera reference is empty; the default camera
    // is not raised in its place.
    return;
  }
  Raise(m_DefaultCamera);
}

void UseCameraDependingOnHero::OnEnabled() {
  if (!GameUtils::IsMenusSceneLoaded()) return;
  const HeroShellLinks* shell = ui::kit::Seated(m_Heroes);
  const HeroDef* shown = shell != nullptr ? shell->HeroDisplayed() : nullptr;
  // With no shell or no hero shown the id is empty, which leads to the default camera unless an
  // entry's hero has an empty id too.
  Setup(shown != nullptr ? shown->m_Id : std::string());
}

}  // namespace menus

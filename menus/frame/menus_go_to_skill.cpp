// The menus' opener of an owned card's skill book.
#include "content/defs/hero_def.h"
#include "content/defs/hero_variant_def.h"
#include "content/defs/skill_def.h"
#include "content/defs/skill_instance.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "menus/frame/menus_manager.h"
#include "ui/loading/loading_screen_manager.h"
#include "ui/popups/popups_manager.h"

namespace menus {

// The task is handed the skill's hero, not the skill, so it does not need the SkillInstance to
// live on. A skill without a definition or a parent hero opens nothing.
void MenusManager::GoToSkill(const SkillInstance& skill) {
  const HeroDef* hero = skill.m_SkillDef != nullptr ? skill.m_SkillDef->m_ParentHero.Get() : nullptr;
  if (hero == nullptr) return;
  engine::StartTask(*this, GoToSkillTask(hero));
}

engine::Task MenusManager::GoToSkillTask(const HeroDef* hero) {
  if (IsTutorialRunning() || hero == nullptr) co_return;
  ui::LoadingScreenManager* loading = GetEngine().FindFirst<ui::LoadingScreenManager>();
  if (loading != nullptr) loading->TurnOnScreen(false);
  if (ui::PopupsManager* popups = ui::PopupsManager::Find(GetEngine())) {
    popups->CloseAllPopups();
    // The hero details are a popup as well, so they open only after the earlier ones are gone.
    co_await engine::While([&] { return popups->IsAnyPopupShown(); });
  }
  if (CollectionScreenLinks* collection = m_CollectionManager.Get()) co_await collection->OnCollectionLoad();
  SetCharacterDetailsSection(*hero, false);
  // The details may not exist yet or may still show an earlier hero, so the slot is read again on
  // each check until the shown variant belongs to this hero. Without the wait the skill book could
  // open on the wrong one.
  co_await engine::Until([&] {
    const HeroDetailsLinks* details = m_CharacterDetailsManager.Get();
    const HeroVariantDef* shown = details != nullptr ? details->GetDisplayedVariant() : nullptr;
    return shown != nullptr && shown->m_ParentHero.m_Id == hero->m_Id;
  });
  if (HeroDetailsLinks* details = m_CharacterDetailsManager.Get()) details->ShowSkillbook();
  if (loading != nullptr) loading->TurnOffScreen();
}

}  // namespace menus

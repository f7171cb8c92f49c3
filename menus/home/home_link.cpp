/*
 * Answers the toolkit's questions about the home screen and passes its requests on. Whatever
 * concerns the screen is looked up through the shell on each call, so no pointer outlives the
 * menus, while snapshot and flight requests go to the engine's HomeProgress and wait there until a
 * home screen takes them.
 */
#include "menus/home/home_link.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "menus/home/home_handler.h"
#include "menus/home/home_progress.h"
#include "menus/home/skull_bar_handler.h"
#include "menus/links/menus_shell_links.h"
#include "ui/toolkit/animation/ui_animation_manager.h"

namespace menus {

// Null when no shell is seated or the shell has no home screen, so every caller checks the result.
HomeHandler* HomeLink::Home() const {
  MenusShellLinks* shell = ui::kit::Seated(services_.m_Shell);
  return shell != nullptr ? shell->HomeScreen() : nullptr;
}

ui::UIAnimationManager* HomeLink::AnimationManager() const { return ui::kit::Seated(services_.m_Animations); }

bool HomeLink::IsShown() const {
  const HomeHandler* home = Home();
  // A home screen that is active itself but lies under an inactive parent counts as not shown.
  return home != nullptr && home->GetObject().ActiveInTree();
}

engine::Image* HomeLink::DioramaImage() const {
  const HomeHandler* home = Home();
  return home != nullptr ? home->m_DioramaImage.Get() : nullptr;
}

engine::Object* HomeLink::TrophiesIcon() const {
  const HomeHandler* home = Home();
  return home != nullptr ? home->m_TrophiesIcon.Get() : nullptr;
}

engine::Object* HomeLink::SkullIcon() const {
  const HomeHandler* home = Home();
  return home != nullptr ? home->m_SkullIcon.Get() : nullptr;
}

void HomeLink::SetPlayerELO(bool take) { HomeProgress::Of(engine_).SetPlayerELO(take); }

ui::HomeSnapshot HomeLink::Snapshot() const {
  const HomeProgress& progress = HomeProgress::Of(engine_);
  // The values are matched by position, so their order has to follow the fields of HomeSnapshot.
  return {progress.m_IndexOfLastArena, progress.m_PlayerELO,       progress.m_PlayerSeasonalMaxELO,
          progress.m_TournamentELO,    progress.m_PlayerRaidScore, progress.m_PlayerSkulls};
}

void HomeLink::RequestFlight(ui::HomeFlight flight, int amount, bool add) {
  HomeProgress& progress = HomeProgress::Of(engine_);
  const auto request = [add, amount](bool& play, std::int32_t& delta) {
    play = true;
    // With 5 waiting and an amount of 3, adding gives 8 and replacing gives 3. The flag is raised
    // either way, even for an amount of 0.
    delta = add ? delta + amount : amount;
  };
  switch (flight) {
    case ui::HomeFlight::RUNESTONES:
      request(progress.m_PlayRunestonesAnim, progress.m_DeltaRunestonesBalance);
      break;
    case ui::HomeFlight::CRYSTALS:
      request(progress.m_PlayCrystalsAnim, progress.m_DeltaCrystalsBalance);
      break;
    case ui::HomeFlight::EXPERIENCE:
      request(progress.m_PlayExperienceAnim, progress.m_DeltaExperienceBalance);
      break;
    case ui::HomeFlight::HERO_FRAGMENTS:
      request(progress.m_PlayHeroFragmentsAnim, progress.m_DeltaHeroFragmentsBalance);
      break;
    case ui::HomeFlight::BATTLE_PASS_EXPERIENCE:
      request(progress.m_PlayBattlePassExperienceAnim, progress.m_DeltaBattlePassBalance);
      break;
  }
}

void HomeLink::SetupBase(bool reload) {
  HomeHandler* home = Home();
  menus::SkullBarHandler* bar = home != nullptr ? home->m_SkullBarHandler.Get() : nullptr;
  if (bar != nullptr) bar->SetupBase(reload);
}

void HomeLink::SetPlayerSkulls(int skulls) { SkullBarHandler::SetPlayerSkulls(engine_, skulls); }

}  // namespace menus

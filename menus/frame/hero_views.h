// `HeroViews`: the menu shell's hero views: the hero details opened on a
// hero behind the loading screen (its hero scene beside the menus, its
// background, its skills and its model in the details' spot), the
// collection cutscene the details play, the details' level-up and mint
// effects, the skill book opened from a card, the home's 3D arena, and the
// menus coming back once a view closes. The cutscenes (`HeroCutscenes`)
// enter and leave the hero scene through it too.
#pragma once

#include <cstddef>
#include <string>

#include "engine/core/task.h"
#include "menus/links/details_view_links.h"
#include "ui/kit/services.h"

class AddressableManager;
class HeroDef;
class HeroVariantDef;
class MemoryManager;

namespace engine {
class Object;
}  // namespace engine

namespace shell {
class GameSceneManager;
}  // namespace shell

namespace ui {
class LoadingScreenManager;
class PersistentUIManager;
class PopupsManager;
}  // namespace ui

namespace menus {

class HeroDetailsLinks;
class HeroTimelineLinks;
class MenusManager;

// What the hero views use besides their shell.
struct HeroViewsServices {
  // The hero details popup, and the overlays the skill book's way closes.
  ui::kit::Source<ui::PopupsManager> m_Popups;
  // The shown hero's skills, loaded with the details and freed after.
  ui::kit::Source<MemoryManager> m_Memory;
  // The camera background behind the hero views.
  ui::kit::Source<ui::PersistentUIManager> m_PersistentUi;
  // Loads and unloads the hero scenes beside the menus.
  ui::kit::Source<shell::GameSceneManager> m_Scenes;
  // Loads and releases the details' models.
  ui::kit::Source<AddressableManager> m_Addressables;
  // The screen over the way to a card's skill book.
  ui::kit::Source<ui::LoadingScreenManager> m_LoadingScreen;
};

class HeroViews {
 public:
  // The details' model is the spot's third child: the ones before it stay.
  static constexpr std::size_t kDetailsModelIndex = DetailsViewLinks::kDetailsModelIndex;
  static constexpr int kCharacterDetailsCameraPriority = 15;

  HeroViews(MenusManager& shell, const HeroViewsServices& services) : m_Shell(shell), m_Services(services) {}

  void SetCharacterDetailsSection(const HeroDef& hero, bool eventMode);
  engine::Task GoToSkillTask(const HeroDef* hero);

  // The loading screen that covers the hero views while they load.
  void ShowHeroViewLoading(bool shown);
  // The camera background behind the hero views: `variant`'s picture.
  void ShowHeroBackground(const HeroVariantDef* variant);
  engine::Task LoadHeroScene(const HeroDef& hero);
  HeroTimelineLinks* HeroTimelineController() const;
  engine::Task PrepareAndPlayCharacterCollectionCutscene(const HeroDef& hero);
  engine::Task ChangeCharacterDetailsPopupModel(const HeroVariantDef& variant);
  void Set3DHeroDetailsVisibility(bool shown);
  void Show3DArena(bool shown);
  void AfterClosingCharacterDetailsCaller();

  void PlayHeroMintAnimation();
  void PlayMintingAnimation(bool minted);
  void PlayHeroUpgradeAnimation();
  void EnableDetailsRotator();
  const std::string& DetailsModelVariantId() const { return m_DetailsModelVariantId; }

 private:
  // The hero details' view behind the loading screen: their background,
  // hero scene and skills, then `details`' set-up; the screen goes once
  // they are set up or closed.
  engine::Task OpenHeroView(const HeroDef& hero, HeroDetailsLinks& details, engine::Task detailsSetup);
  // The menus come back from a hero view: its model and skills are freed
  // and its hero scene unloaded.
  engine::Task AfterClosingCharacterDetails();
  // The hero details' models go; one still on its way goes when it comes.
  void ReleaseDetailsModels();
  void ReleaseModel(engine::Object& model);

  MenusManager& m_Shell;
  // The shell's, filled as it is created.
  const HeroViewsServices& m_Services;
  std::string m_DetailsModelVariantId;
  // Counts the details' model changes and closes: a model instantiated for
  // an earlier count is no longer wanted.
  int m_DetailsModelRequest = 0;
  // Counts the hero views' closes: a hero scene load that a close overtook
  // leaves the view closed.
  int m_HeroViewCloses = 0;
  // Counts the hero details' openings: only the last one's end takes the
  // loading screen away.
  int m_HeroViewOpens = 0;
};

}  // namespace menus

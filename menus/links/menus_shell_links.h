// `MenusShellLinks`: what the menus' rooms ask of the menus shell: its
// header bar, home screen, collection, guild section, team pedestals and
// tutorial, whether
// it is loaded (and its event when it is), the section it shows and the
// sections it opens, the refusal banner, the back action, the header's
// buttons, the home's 3D arena, the header's avatar count, a skin's
// cutscene, and a task run as the shell's own. The shell fills the engine's slot while it lives, so
// these rooms reach it without naming its class; an empty slot is "no
// menus".
// Filled by `MenusManager` (`menus/frame/`).
#pragma once

#include <functional>
#include <string>

#include "core/slots/slot.h"
#include "engine/core/event.h"
#include "engine/core/task.h"
#include "menus/links/sections.h"

namespace engine {
class Engine;
class Object;
}  // namespace engine

class HeroVariantDef;
class TutorialMenusManager;

namespace menus {

class CollectionScreenLinks;
class GuildScreenLinks;
class HomeHandler;
class HomePlayTutorialLinks;
class HomeScreenLinks;
class MainMenuHeaderManager;
class TeamSelectionLinks;
enum class PlayMode : int;

class MenusShellLinks {
 public:
  // The banner's time for a refused action, in seconds.
  static constexpr float kMessageSeconds = 2.5f;

  virtual ~MenusShellLinks() = default;

  // The header bar, the home screen, the collection and the menus
  // tutorial; null while none.
  virtual MainMenuHeaderManager* HeaderBar() const = 0;
  virtual HomeHandler* HomeScreen() const = 0;
  virtual CollectionScreenLinks* CollectionScreen() const = 0;
  virtual TutorialMenusManager* MenusTutorial() const = 0;
  // The home screen as the to-do badges light it, and the guild section as
  // they count it; null while none.
  virtual HomeScreenLinks* HomeButtons() const = 0;
  virtual GuildScreenLinks* GuildScreen() const = 0;
  // The menus tutorial as the home's Play button leads it; null while none.
  virtual HomePlayTutorialLinks* HomePlayTutorial() const = 0;
  // The team selection (which opens again on the play mode it shows); null
  // while none.
  virtual TeamSelectionLinks* TeamSelection() const = 0;
  // The object of team place `index`'s pedestal; null past the last.
  virtual engine::Object* PedestalObject(int index) const = 0;
  // Whether the menus' own tutorial runs, and one step of it further.
  virtual bool IsTutorialRunning() const = 0;
  virtual void ProgressTutorial() = 0;

  // Whether the set-up after the scene's load is done; the event is raised
  // once it is.
  virtual bool IsLoaded() const = 0;
  virtual engine::Event<>& LoadedEvent() = 0;
  // The section shown.
  virtual SECTIONS CurrentSection() const = 0;

  // The refusal banner with the text of `textId`, or with `text` itself.
  virtual void ShowRefusal(const std::string& textId, float seconds = kMessageSeconds) = 0;
  virtual void ShowRefusalText(const std::string& text, float seconds = kMessageSeconds) = 0;
  // The menus' back action.
  virtual void OnGoBack() = 0;
  // The header's section buttons on or off.
  virtual void SetHeaderButtonsInteractable(bool interactable) = 0;
  // Runs `task` as the shell's own: it goes on while the menus live, also
  // when the screen that started it hides.
  virtual void RunTask(engine::Task task) = 0;

  // ---- the sections it shows ----
  virtual void SetHomeSection(bool firstEntry) = 0;
  virtual void SetCollectionSection() = 0;
  virtual void SetStoreSection(ShopTab tab) = 0;
  virtual void SetCharacterSelectionSection(PlayMode mode) = 0;
  virtual engine::Task SetRaidEntrySection() = 0;
  virtual void OpenTrainingGrounds() = 0;
  virtual engine::Task SetEventsSection() = 0;
  virtual void SetGuildSection() = 0;
  virtual void SetProfileSection() = 0;
  virtual void SetProgressionSection() = 0;
  virtual void SetBattlepassSection() = 0;
  virtual void SetChestSection() = 0;
  // The battle-to-master ranking gives back its camera and its skin as the
  // back key leaves it.
  virtual void LeaveBattleToMasterSection() = 0;
  // Releases a section loaded on demand (its number), once it closes.
  virtual void DestroyOnDemandSection(int section) = 0;
  // The home's arena in 3D behind the menus, or not.
  virtual void Show3DArena(bool shown) = 0;
  // Re-fills the header's profile overview from the current player data.
  virtual void UpdateNumberAvatarsToClaim() = 0;
  // The cutscene of a skin just unlocked; `completion` runs once it ends.
  virtual void StartSkinUnlockedCutscene(const HeroVariantDef& skin, std::function<void()> completion) = 0;

 protected:
  MenusShellLinks() = default;
  MenusShellLinks(const MenusShellLinks&) = default;
  MenusShellLinks& operator=(const MenusShellLinks&) = default;
};

Slot<MenusShellLinks>& MenusShellSlot(engine::Engine& engine);

// The lock text of a section the tutorial keeps closed (the phone form on
// phones).
std::string TutorialLockTextId();

}  // namespace menus

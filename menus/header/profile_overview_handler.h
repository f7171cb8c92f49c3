// `ProfileOverviewHandler`: a player's small profile panel: avatar,
// nickname, level, experience bar, ELO with the trophy sprite, and a badge
// counting what the profile section has to claim (avatars the account may
// still unlock, new avatars and, outside the profile, finished
// achievements). The avatar opens the profile section.
#pragma once

#include <string>

#include "core/slots/menus_screens.h"
#include "core/slots/slot.h"
#include "engine/core/component.h"
#include "engine/core/tracked.h"
#include "ui/kit/refs.h"
#include "ui/kit/services.h"

namespace Model {
class PlayerData;
}

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace ui {
class PopupsManager;
}  // namespace ui

namespace menus {

class MenusShellLinks;
class ToDoHandler;

// What the panel uses of the rest of the game; the screen that places it
// hands it on.
struct ProfileOverviewServices : ui::kit::Services<ProfileOverviewServices> {
  // The nickname change the nickname opens.
  ui::PopupsManager* m_Popups = nullptr;
  // The menus shell while the menus are loaded: its header bar, tutorial,
  // section, refusal banner and the profile section the avatar opens.
  Slot<MenusShellLinks>* m_Shell = nullptr;
};

// What the layout sets, in one value: the panel's copy (a template's
// instance) copies every one of them.
struct ProfileOverviewRefs : ui::kit::Refs<ProfileOverviewRefs> {
  engine::Ref<engine::Image> m_Avatar;
  engine::Ref<engine::Label> m_Elo;
  engine::Ref<engine::Label> m_Level;
  engine::Ref<engine::Label> m_Nickname;
  engine::Ref<engine::Image> m_Experience;
  engine::Ref<ToDoHandler> m_ToDo;
};

class ProfileOverviewHandler : public engine::Component,
                               public ProfileOverview,
                               public ProfileOverviewRefs,
                               public ProfileOverviewServices {
 public:
  int m_AvatarsToClaim = 0;

  explicit ProfileOverviewHandler(const ProfileOverviewServices& services = {});

  // From the current player; nothing without one.
  void Setup() override;
  void SetupFor(const Model::PlayerData& player);
  // The current player's name without a player given.
  void SetupName(const Model::PlayerData* player);
  // The count is not used: the badge shows the avatars to claim counted by
  // the last set-up plus the current player's new avatars.
  void UpdateNewAvatarsValue(int count) override;
  void SetGameplayInfo(const std::string& nickname, int level, int elo, const engine::SpritePtr& avatar) override;
  void ToggleShown() override;

  void OnNicknameClicked();
  void OnAvatarClicked();

  // The avatars the player may still unlock: marked as needing an unlock,
  // limited to accounts created on or before their date, not unlocked yet.
  static int CountAvatarsToClaim(const Model::PlayerData& player);

 private:
  void RegisterCalls();
};

}  // namespace menus

// `PopupProfileHandler`: the player's profile, the PROFILE section of the
// menus (loaded on demand, set up once per load). It shows the account
// level and experience, the arena and raid leagues, the maximum win streak,
// the season's statistics and whether the account is linked to Tolk. Its
// avatar panel lists the avatars the player may use, then the ones granted
// to accounts registered up to a date (to claim); the picked avatar is
// saved behind the blocker popup when the panel closes.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/errors/backend_response_code.h"
#include "core/slots/menus_screens.h"
#include "core/slots/slot.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/task.h"
#include "engine/core/tracked.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/scroll_view.h"
#include "ui/kit/refs.h"
#include "ui/kit/services.h"
#include "ui/toolkit/progress/image_progress_bar_handler.h"
#include "ui/toolkit/progress/progression_widgets.h"

class AvatarDef;
class AvatarIconSelectorSlot;
class MenusNavigation;

namespace Model {
class PlayerData;
}

namespace net {
class ServerDataManager;
}

namespace ui {
class PopupsManager;
}

// What the profile uses of the rest of the game, handed in by its
// registration (`account::ProfileSectionServices`, which the menus' section
// registration calls).
struct PopupProfileServices : ui::kit::Services<PopupProfileServices> {
  // The saving blocker, the claim's outcome, the arena passes' info, the
  // quests and the account popup.
  ui::PopupsManager* m_Popups = nullptr;
  // The menus: the last arena, the header, the section's release and the
  // avatar count.
  Slot<MenusNavigation>* m_Menus = nullptr;
  // The player whose profile shows and whose avatar changes.
  ui::kit::Source<Model::PlayerData> m_Player;
  // The server configuration's season.
  ui::kit::Source<const net::ServerDataManager> m_ServerData;
};

// The handles of `PopupProfileHandler` its layout binds, in one value the
// compiler copies.
struct PopupProfileRefs : ui::kit::Refs<PopupProfileRefs> {
  engine::Ref<ui::ImageProgressBarHandler> m_ProgressBar;
  engine::Ref<engine::Label> m_Level;
  engine::Ref<engine::Object> m_RewardBox;
  engine::Ref<engine::Image> m_Reward;
  engine::Ref<engine::Label> m_RewardCondition;
  engine::Ref<engine::Object> m_PanelAvatar;
  engine::Ref<engine::Image> m_AvatarImage;
  engine::Ref<engine::Label> m_AvatarName;
  engine::Ref<engine::Label> m_AvatarDescription;
  engine::Ref<engine::Object> m_ImageSlotTemplate;
  engine::Ref<engine::Object> m_ImageSlotsContainer;
  engine::Ref<engine::ScrollView> m_AvatarsScrollRect;
  engine::Ref<engine::Button> m_ClaimButton;
  engine::Ref<engine::Button> m_EditAvatarButton;
  engine::Ref<engine::Label> m_ArenaRank;
  engine::Ref<engine::Label> m_ArenaTrophies;
  engine::Ref<engine::Label> m_RaidRank;
  engine::Ref<engine::Label> m_RaidTrophies;
  engine::Ref<engine::Label> m_SeasonStatsTitle;
  engine::Ref<engine::Image> m_DioramaImage;
  engine::Ref<engine::Label> m_ArenaTitle;
  engine::Ref<engine::Label> m_MaxEloText;
  engine::Ref<engine::Label> m_MaxEloSeasonText;
  engine::Ref<engine::Label> m_TotalVictoriesText;
  engine::Ref<engine::Label> m_SeasonVictoriesText;
  engine::Ref<engine::Label> m_SeasonSkullsText;
  engine::Ref<engine::Object> m_TextLinkedWithTolk;
  engine::Ref<engine::Object> m_TextNotLinkedWithTolk;
};

class PopupProfileHandler : public engine::Component,
                            public ProfileSection,
                            public PopupProfileRefs,
                            public PopupProfileServices {
 public:
  Slot<ProfileOverview> m_ProfileOverview;
  int m_SelectedSlotIndex = 0;
  // Absent until the first grid build.
  std::optional<std::vector<engine::Ref<AvatarIconSelectorSlot>>> m_AvatarSlots;
  Slot<ui::WinDefeatWings> m_ArenaBanner;
  Slot<ui::WinDefeatWings> m_RaidBanner;
  Slot<ui::WinStreak> m_WinStreakHandler;
  engine::Ref<engine::Object> m_LinkButton;
  engine::Ref<engine::Object> m_LinkEdButton;

  explicit PopupProfileHandler(const PopupProfileServices& services = {});

  // Fills every block from the current player data.
  void Setup() override;
  // The back action: closes the avatar panel when it is open (false), else
  // releases the section and refreshes the header (true); true at once
  // before any grid was built.
  bool CloseProfile() override;
  ProfileOverview* GetProfileOverview() const override { return m_ProfileOverview.Get(); }

  // Opens (rebuilding the grid) or closes the avatar panel; closing on a
  // changed usable avatar saves it behind the blocker popup.
  void ShowAvatarPanel(bool show);
  void OpenAvatarPanel() { ShowAvatarPanel(true); }
  void CloseAvatarPanel() { ShowAvatarPanel(false); }
  // Highlights a slot and shows its avatar; index -1 looks the slot up by
  // the id ("avatar_0015" for an empty one).
  void OnArtClicked(const std::string& avatarId, int index);
  // Claims the highlighted avatar.
  void UnlockAvatarAsync();
  // The avatar requires unlocking and was granted to accounts registered up
  // to its date, which the player's account is.
  bool CheckConfirmation(const AvatarDef& avatar) const;
  void ArenaPassesInfoPopup();
  void OnQuestsButtonClicked();
  void OnHomeButtonClicked();
  void OnTolkButtonClicked();
  void OnFrameClicked(int /*frame*/) {}

 private:
  void FillAvatarSlots();
  void SetupSeasonStats();
  void SetupTolkLink();
  void SaveAvatar(const std::string& avatarId, std::function<void(BackendResponseCode)> done);
  void ShowCurrentAvatar();
  engine::Task OnUnlockAvatar();
  AvatarIconSelectorSlot* SelectedSlot() const;
};

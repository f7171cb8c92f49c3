// The layout of the menus' PROFILE section: the profile screen with its
// level bar, league blocks, season statistics, Tolk link texts, avatar panel
// with the grid's slot template, and the section's buttons. The overview
// panel, the league banners and the win streak belong to the menus and are
// plugged into the screen's slots by whoever places the section. Its
// control names, which the layout, the handler, the tests and the input
// scripts share, and the calls its buttons make.
#pragma once

namespace engine {
class Object;
}

struct PopupProfileServices;

namespace account {

struct ProfileControls {
  static constexpr const char* kLevel = "Level";
  static constexpr const char* kLevelValue = "Level/Value";
  static constexpr const char* kExperienceBar = "ExperienceBar";
  static constexpr const char* kRewardBox = "RewardBox";
  static constexpr const char* kArenaLeague = "ArenaLeague";
  static constexpr const char* kRaidLeague = "RaidLeague";
  static constexpr const char* kSeasonStats = "SeasonStats";
  static constexpr const char* kTolk = "Tolk";
  static constexpr const char* kLinked = "Linked";
  static constexpr const char* kNotLinked = "NotLinked";
  static constexpr const char* kTolkButton = "TolkButton";
  static constexpr const char* kAccountId = "AccountId";
  static constexpr const char* kEditAvatar = "EditAvatar";
  static constexpr const char* kArenaPasses = "ArenaPasses";
  static constexpr const char* kQuests = "Quests";
  static constexpr const char* kHome = "Home";
  static constexpr const char* kAvatarPanel = "AvatarPanel";
  static constexpr const char* kAvatarName = "AvatarName";
  static constexpr const char* kAvatarDescription = "AvatarDescription";
  static constexpr const char* kClaim = "Claim";
  static constexpr const char* kClosePanel = "ClosePanel";
  static constexpr const char* kAvatarsScroll = "AvatarsScroll";
  // The grid's slots are made from the template and named after their
  // avatar's id.
  static constexpr const char* kSlotTemplate = "AvatarSlotTemplate";
  static constexpr const char* kSlotHighlight = "Selected";
  static constexpr const char* kSlotNewMark = "New";
  // The calls the buttons make on the screen (and a slot's on its slot).
  static constexpr const char* kLinkTolk = "OnTolkButtonClicked";
  static constexpr const char* kOpenAvatarPanel = "OpenAvatarPanel";
  static constexpr const char* kCloseAvatarPanel = "CloseAvatarPanel";
  static constexpr const char* kShowArenaPasses = "ArenaPassesInfoPopup";
  static constexpr const char* kOpenQuests = "OnQuestsButtonClicked";
  static constexpr const char* kGoHome = "OnHomeButtonClicked";
  static constexpr const char* kClaimAvatar = "UnlockAvatarAsync";
  static constexpr const char* kPickSlot = "OnClicked";
};

// The section on `root`, its screen handed `services`.
void BuildProfileSectionLayout(engine::Object& root, const PopupProfileServices& services);
// The same with the services its registration finds in `root`'s engine
// (`ProfileSectionServices`): the menus place the section so.
void BuildProfileSectionLayout(engine::Object& root);

}  // namespace account

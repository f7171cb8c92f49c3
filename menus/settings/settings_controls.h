// The names of the settings popup's and the options screen's controls: the
// layouts name their objects with them, and tests and input scripts press
// them by the same constants.
#pragma once

namespace menus {

// Each constant is a pointer to text, so compare names by content: == on two of them compares
// addresses. A changed string must change in the layouts too, since the compiler cannot check that
// they agree.
struct SettingsControls {
  // The base view and its buttons.
  static constexpr const char* kBase = "SettingsBase";
  static constexpr const char* kLogout = "LogoutButton";
  static constexpr const char* kSurrender = "SurrenderButton";
  static constexpr const char* kQuit = "QuitButton";
  // The button that leads to the options; the tab itself is kOptionsTab, "Options", so the two
  // must not be swapped.
  static constexpr const char* kOptions = "OptionsButton";
  static constexpr const char* kAccount = "AccountButton";
  static constexpr const char* kClose = "CloseButton";
  // Names a section, unlike the button names around it.
  static constexpr const char* kSocial = "SocialSection";
  static constexpr const char* kVersusFriends = "VersusFriendsButton";
  static constexpr const char* kCommunity = "CommunityButton";

  // The options tab.
  static constexpr const char* kOptionsTab = "Options";
  // Shares the "Category" prefix with the six categories below but has no panel, so a search by
  // prefix would pick it up as well.
  static constexpr const char* kTitle = "CategoryTitle";
  static constexpr const char* kBack = "BackButton";
  // Categories and panels pair up by name: "CategoryGeneral" goes with "GeneralPanel", and so on
  // through "CategoryCredits" and "CreditsPanel". A new category needs both constants.
  static constexpr const char* kGeneral = "CategoryGeneral";
  static constexpr const char* kDisplay = "CategoryDisplay";
  static constexpr const char* kSound = "CategorySound";
  static constexpr const char* kInterface = "CategoryInterface";
  static constexpr const char* kCombat = "CategoryCombat";
  static constexpr const char* kCredits = "CategoryCredits";
  static constexpr const char* kGeneralPanel = "GeneralPanel";
  static constexpr const char* kDisplayPanel = "DisplayPanel";
  static constexpr const char* kSoundPanel = "SoundPanel";
  static constexpr const char* kInterfacePanel = "InterfacePanel";
  static constexpr const char* kCombatPanel = "CombatPanel";
  static constexpr const char* kCreditsPanel = "CreditsPanel";

  // The widgets, by setting.
  static constexpr const char* kLanguage = "Language";
  static constexpr const char* kNotifications = "Notifications";
  static constexpr const char* kShowNews = "ShowNews";
  static constexpr const char* kCinematics = "Cinematics";
  static constexpr const char* kResolution = "Resolution";
  static constexpr const char* kFullscreen = "Fullscreen";
  static constexpr const char* kVSync = "VSync";
  static constexpr const char* kFrameRate = "FrameRate";
  // A stem, not a whole button name: the index is appended to it.
  static constexpr const char* kQuality = "Quality";  // buttons "Quality0" …
  static constexpr const char* kMasterVolume = "MasterVolume";
  static constexpr const char* kMusic = "Music";
  // Also the start of "EffectsGained" and "EffectsLost", so it has to be matched in full.
  static constexpr const char* kEffects = "Effects";
  static constexpr const char* kVoices = "Voices";
  static constexpr const char* kEmotes = "Emotes";
  static constexpr const char* kSkillLevel = "SkillLevel";
  static constexpr const char* kCombatNumbers = "CombatNumbers";
  static constexpr const char* kEffectsGained = "EffectsGained";
  static constexpr const char* kEffectsLost = "EffectsLost";
  static constexpr const char* kSmallCombatLog = "SmallCombatLog";
  static constexpr const char* kPrediction = "Prediction";
  static constexpr const char* kQuickCombat = "QuickCombat";
  static constexpr const char* kCameraShake = "CameraShake";
  static constexpr const char* kCutscenes = "Cutscenes";
  // Widget names do not follow the setting ids letter for letter: SHOW_ITEM_VFX is "ItemVfx" here.
  static constexpr const char* kItemVfx = "ItemVfx";
  static constexpr const char* kStatusVfx = "StatusVfx";
};

}  // namespace menus

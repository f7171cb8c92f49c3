// The names and categories of tracking events. The last name, "NewTutoDate ",
// is also the prefix of the preference that remembers when a new tutorial
// was offered (followed by the player's id).
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace GameUtils::TrackingEvents {

// The values are written out and the type is fixed at 32 bits, so a new category can be added
// without shifting the numbers of the others.
enum class Category : std::int32_t {
  None = 0,
  Managers = 1,
  Scenes = 2,
  Critical = 3,
  General = 4,
  Errors = 5,
  Timers = 6,
  Tutorial = 7,
  Match = 8,
};

// Each name below is also listed by hand in kAll at the end. A new event needs its constant, its
// entry there at the same place in the order, and a larger array size. With the size raised but no
// entry added, the last element would be an empty name; with an entry added but the old size kept,
// the code does not compile.
inline constexpr std::string_view UserDataGetTry = "1a_UserDataGetTry";
inline constexpr std::string_view UserDataGetSuccess = "1b_UserDataGetSuccess";
// The numbers in front count within one group of events and are not unique across the list: "01_"
// also begins TrySilent and BackendManager. Only the full text tells two events apart.
inline constexpr std::string_view PvPQueue = "01_PvPQueue";
inline constexpr std::string_view PvPCancel = "02_PvPCancel";
inline constexpr std::string_view PvPMaxTime = "03_PvPMaxTime";
inline constexpr std::string_view PvPPenalized = "04_PvPPenalized";
inline constexpr std::string_view PvPSelectionError = "05_PvPSelectionError";
inline constexpr std::string_view PvPFound = "06_PvPFound";
// Names without a number, like this one, stand outside the numbered sequences.
inline constexpr std::string_view FirstInitialization = "FirstInitialization";
inline constexpr std::string_view RealtimeDatabaseInitialized = "00_RealtimeDatabaseInitialized";
// Success and error share the tag "01a_": they are two outcomes of the same step, not two steps.
inline constexpr std::string_view FirestoreInitialized = "01a_FirestoreInitialized";
inline constexpr std::string_view FirestoreError = "01a_FirestoreError";
// Here the letter marks progress: "02a_" when the listener is set, "02b_" when that succeeded.
inline constexpr std::string_view ListenerSetCalled = "02a_ListenerSetCalled";
inline constexpr std::string_view ListenerSetSuccess = "02b_ListenerSetSuccess";
// Index 14 in kAll, counted from 0. The Pre and Post names form a pair.
inline constexpr std::string_view AllManagersInitializedPre = "AllManagersInitializedPre";
inline constexpr std::string_view AllManagersInitializedPost = "AllManagersInitializedPost";
inline constexpr std::string_view RerollsAfterFirstClick = "RerollsAfterFirstClick";
inline constexpr std::string_view RerollFirstClick = "RerollFirstClick";
inline constexpr std::string_view UsernameClicked = "UsernameClicked";
inline constexpr std::string_view DisplayedErrors = "DisplayedErrors";
inline constexpr std::string_view ToggleEulaOn = "ToggleEulaOn";
// Starts the group of silent sign-in events. The second letter pair branches: "01a" for
// registering, "01b" for logging in, "01c" for maintenance.
inline constexpr std::string_view TrySilent = "01_TrySilent";
// Within a branch the last letter separates attempt from outcome: "01aa_" is the try, "01ab_" its
// success or error.
inline constexpr std::string_view TrySilentRegister = "01aa_TrySilentRegister";
inline constexpr std::string_view TrySilentRegisterSucess = "01ab_TrySilentRegisterSucess";
inline constexpr std::string_view TrySilentRegisterError = "01ab_TrySilentRegisterError";
// One try, "01ba_", has five possible outcomes below, all tagged "01bb_": success, data needed,
// registration needed, error and EULA error.
inline constexpr std::string_view TrySilentLogin = "01ba_TrySilentLogin";
inline constexpr std::string_view TrySilentLoginSuccess = "01bb_TrySilentLoginSuccess";
inline constexpr std::string_view TrySilentLoginNeedDataQX = "01bb_TrySilentLoginNeedDataQX";
inline constexpr std::string_view TrySilentLoginNeedsRegister = "01bb_TrySilentLoginNeedsRegister";
inline constexpr std::string_view TrySilentLoginError = "01bb_TrySilentLoginError";
inline constexpr std::string_view TrySilentLoginEulaError = "01bb_TrySilentLoginEulaError";
inline constexpr std::string_view TrySilentMaintenance = "01c_TrySilentMaintenance";
// The tags "02a_" and "02b_" are used a second time here; the listener events above carry them
// too, with other texts behind.
inline constexpr std::string_view CreateAccountTolkTryEmPass = "02a_CreateAccountTolkTryEmPass";
inline constexpr std::string_view CreateAccountTolkErrorEmPass = "02b_CreateAccountTolkErrorEmPass";
inline constexpr std::string_view CreateAccountTolkSuccessEmPass = "02b_CreateAccountTolkSuccessEmPass";
// The login group: "03a_" is the try and "03b_" the error or one of two successes, with and
// without a link.
inline constexpr std::string_view LoginAccountTryTolk = "03a_LoginAccountTryTolk";
inline constexpr std::string_view LoginAccountErrorTolk = "03b_LoginAccountErrorTolk";
inline constexpr std::string_view LoginAccountSuccessTolk = "03b_LoginAccountSuccessTolk";
inline constexpr std::string_view LoginAccountSuccessLinkTolk = "03b_LoginAccountSuccessLinkTolk";
// The "03ba_" names mark a login that needs something more, either data or an account. The account
// and data events that follow use "03bb_" for the try and "03bc_" for its result.
inline constexpr std::string_view LoginAccountNeedDataQX = "03ba_LoginAccountNeedDataQX";
inline constexpr std::string_view LoginAccountNeedAccountQX = "03ba_LoginAccountNeedAccountQX";
inline constexpr std::string_view CreateQXAccountTryWithTolk = "03bb_CreateQXAccountTryWithTolk";
inline constexpr std::string_view CreateQXAccountErrorWithTolk = "03bc_CreateQXAccountErrorWithTolk";
inline constexpr std::string_view CreateQXAccountSuccessWithTolk = "03bc_CreateQXAccountSuccessWithTolk";
// Shares "03bb_" with CreateQXAccountTryWithTolk, as its results share "03bc_": the two are
// parallel branches of the same step.
inline constexpr std::string_view AddDataQXTry = "03bb_AddDataQXTry";
inline constexpr std::string_view AddDataQXError = "03bc_AddDataQXError";
inline constexpr std::string_view AddDataQXSuccess = "03bc_AddDataQXSuccess";
// The same pattern of try, "04a_", and result, "04b_", as in the groups before.
inline constexpr std::string_view CreateAccountLauncherTry = "04a_CreateAccountLauncherTry";
inline constexpr std::string_view CreateAccountLauncherError = "04b_CreateAccountLauncherError";
inline constexpr std::string_view CreateAccountLauncherSuccess = "04b_CreateAccountLauncherSuccess";
// Asked and sent are two stages, "06a_" and "06b_"; the second can be absent when the first is
// present.
inline constexpr std::string_view ForgotMyPasswordAsked = "06a_ForgotMyPasswordAsked";
inline constexpr std::string_view ForgotMyPasswordSent = "06b_ForgotMyPasswordSent";
// The three retry names carry no number and differ by the way of signing in: email and password,
// launcher or guest.
inline constexpr std::string_view RetryEmailPasswordClicked = "RetryEmailPasswordClicked";
inline constexpr std::string_view RetryLauncherClicked = "RetryLauncherClicked";
inline constexpr std::string_view RetryGuestClicked = "RetryGuestClicked";
inline constexpr std::string_view LoginManagerSetupFinished = "LoginManagerSetupFinished";
// Scene loads have their own "sc_" tag, numbered 1 to 3: login, tutorial, menus.
inline constexpr std::string_view LoadLoginScene = "sc_1_LoadLoginScene";
inline constexpr std::string_view LoadTutorialScene = "sc_2_LoadTutorialScene";
inline constexpr std::string_view LoadMenusScene = "sc_3_LoadMenusScene";
// This name and the next are the two outcomes after unloading a scene; they have no "sc_" tag.
inline constexpr std::string_view AfterUnloadingSceneOK = "AfterUnloadingSceneOK";
inline constexpr std::string_view AfterUnloadingSceneNotOK = "AfterUnloadingSceneNotOK";
// Two different dead ends: this one names loading a scene, the next one a scene already loaded.
inline constexpr std::string_view LoadSceneDeadEnd = "LoadSceneDeadEnd";
inline constexpr std::string_view SceneLoadedDeadEnd = "SceneLoadedDeadEnd";
// The manager names are numbered 01 to 21 without a gap. Two digits keep them in numeric order
// when sorted as text, so "09_PopupsManager" comes before "10_PersistentAuthManager". A manager
// put in the middle would mean renumbering, and so renaming, those behind it.
inline constexpr std::string_view BackendManager = "01_BackendManager";
inline constexpr std::string_view DatabaseManager = "02_DatabaseManager";
inline constexpr std::string_view OrientationManager = "03_OrientationManager";
inline constexpr std::string_view LoadingScreenManager = "04_LoadingScreenManager";
inline constexpr std::string_view InputManager = "05_InputManager";
inline constexpr std::string_view AddressableManager = "06_AddressableManager";
inline constexpr std::string_view PerformanceSettingsManager = "07_PerformanceSettingsManager";
inline constexpr std::string_view MemoryManager = "08_MemoryManager";
inline constexpr std::string_view PopupsManager = "09_PopupsManager";
inline constexpr std::string_view PersistentAuthManager = "10_PersistentAuthManager";
inline constexpr std::string_view ServerDataManager = "11_ServerDataManager";
inline constexpr std::string_view SettingsManager = "12_SettingsManager";
inline constexpr std::string_view InfoTooltipManager = "13_InfoTooltipManager";
inline constexpr std::string_view GameScenesManager = "14_GameScenesManager";
inline constexpr std::string_view TooltipManager = "15_TooltipManager";
inline constexpr std::string_view UINotificationManager = "16_UINotificationManager";
inline constexpr std::string_view PurchaseManager = "17_PurchaseManager";
inline constexpr std::string_view TreasureRoomHelperManager = "18_TreasureRoomHelperManager";
inline constexpr std::string_view AchievementsManager = "19_AchievementsManager";
inline constexpr std::string_view PersistentUIManager = "20_PersistentUIManager";
// The last of the numbered managers, at index 83 in kAll; only the sessions name and the tutorial
// date follow.
inline constexpr std::string_view AddressableManagerDefinitions = "21_AddressableManagerDefinitions";
// The leading underscore is part of the name.
inline constexpr std::string_view SessionsStarted = "_SessionsStarted";
// The trailing space separates the name from the player's id in the preference key: for a player
// with the id "42" the key is "NewTutoDate 42". Trimming it would change the key, and dates stored
// under the old one would no longer be found. It must also stay last, as the test compares the end
// of kAll with it.
inline constexpr std::string_view NewTutoDate = "NewTutoDate ";

// Every event name, in declaration order.
inline constexpr std::array<std::string_view, 86> kAll = {
    UserDataGetTry,
    UserDataGetSuccess,
    PvPQueue,
    PvPCancel,
    PvPMaxTime,
    PvPPenalized,
    PvPSelectionError,
    PvPFound,
    FirstInitialization,
    RealtimeDatabaseInitialized,
    FirestoreInitialized,
    FirestoreError,
    ListenerSetCalled,
    ListenerSetSuccess,
    AllManagersInitializedPre,
    AllManagersInitializedPost,
    RerollsAfterFirstClick,
    RerollFirstClick,
    UsernameClicked,
    DisplayedErrors,
    ToggleEulaOn,
    TrySilent,
    TrySilentRegister,
    TrySilentRegisterSucess,
    TrySilentRegisterError,
    TrySilentLogin,
    TrySilentLoginSuccess,
    TrySilentLoginNeedDataQX,
    TrySilentLoginNeedsRegister,
    TrySilentLoginError,
    TrySilentLoginEulaError,
    TrySilentMaintenance,
    CreateAccountTolkTryEmPass,
    CreateAccountTolkErrorEmPass,
    CreateAccountTolkSuccessEmPass,
    LoginAccountTryTolk,
    LoginAccountErrorTolk,
    LoginAccountSuccessTolk,
    LoginAccountSuccessLinkTolk,
    LoginAccountNeedDataQX,
    LoginAccountNeedAccountQX,
    CreateQXAccountTryWithTolk,
    CreateQXAccountErrorWithTolk,
    CreateQXAccountSuccessWithTolk,
    AddDataQXTry,
    AddDataQXError,
    AddDataQXSuccess,
    CreateAccountLauncherTry,
    CreateAccountLauncherError,
    CreateAccountLauncherSuccess,
    ForgotMyPasswordAsked,
    ForgotMyPasswordSent,
    RetryEmailPasswordClicked,
    RetryLauncherClicked,
    RetryGuestClicked,
    LoginManagerSetupFinished,
    LoadLoginScene,
    LoadTutorialScene,
    LoadMenusScene,
    AfterUnloadingSceneOK,
    AfterUnloadingSceneNotOK,
    LoadSceneDeadEnd,
    SceneLoadedDeadEnd,
    BackendManager,
    DatabaseManager,
    OrientationManager,
    LoadingScreenManager,
    InputManager,
    AddressableManager,
    PerformanceSettingsManager,
    MemoryManager,
    PopupsManager,
    PersistentAuthManager,
    ServerDataManager,
    SettingsManager,
    InfoTooltipManager,
    GameScenesManager,
    TooltipManager,
    UINotificationManager,
    PurchaseManager,
    TreasureRoomHelperManager,
    AchievementsManager,
    PersistentUIManager,
    AddressableManagerDefinitions,
    SessionsStarted,
    NewTutoDate,
};

}  // namespace GameUtils::TrackingEvents

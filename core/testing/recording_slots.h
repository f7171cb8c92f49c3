// Recording stand-ins for the manager slots: each remembers what core asked
// of it, in order, and answers from fields a test sets. `FillAll` plugs a set
// of them into an engine's slots.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/slots/manager_slots.h"

namespace core_testing {

// Each getter reads its field at the time of the call, so a test can change a value midway and the
// next question gets the new answer.
class RecordingPlayer : public PlayerView {
 public:
  std::string id = "player-0001";
  int accountLevel = 1;
  int bestElo = 0;
  // `std::less<>` lets GetSkillCopies search with a string_view without building a std::string. A
  // skill missing here counts as 0 copies.
  std::map<std::string, int, std::less<>> skillCopies;
  bool tutorialCompleted = true;
  // Independent of RecordingServerData::eulaVersion, so a test decides whether the two match. Both
  // start empty.
  std::string eulaVersion;
  std::string displayName = "Player";
  bool tolkAccount = false;

  std::string GetPlayerId() const override { return id; }
  int GetAccountLevel() const override { return accountLevel; }
  int GetBestElo() const override { return bestElo; }
  int GetSkillCopies(std::string_view skillId) const override;
  bool IsTutorialCompleted() const override { return tutorialCompleted; }
  std::string GetEulaVersion() const override { return eulaVersion; }
  std::string GetDisplayName() const override { return displayName; }
  bool HasTolkAccount() const override { return tolkAccount; }
};

// Notes the addresses in order and opens nothing.
class RecordingBrowser : public platform::Browser {
 public:
  std::vector<std::string> opened;
  void OpenUrl(const std::string& url) override { opened.push_back(url); }
};

// Events and errors go to separate lists, so the order within each list is known, but not whether
// an error came before or after an event.
class RecordingTracking : public TrackingSink {
 public:
  struct Event {
    std::string name;
    GameUtils::TrackingEvents::Category category;
    int count;
  };
  std::vector<Event> events;
  std::vector<std::string> errors;

  void TrackEvent(std::string_view name, GameUtils::TrackingEvents::Category category, int count) override {
    // The name is copied into a std::string, because the text behind the view need not outlive the
    // call.
    events.push_back({std::string(name), category, count});
  }
  void ErrorEvent(std::string_view message) override { errors.emplace_back(message); }
};

// Every call as one line ("ShowPopupGameplayServerError text retry",
// "CloseReconnecting", ...); the last retry and confirmation are kept so a
// test can press their buttons.
class RecordingPopups : public Popups {
 public:
  std::vector<std::string> calls;
  // Comes from the latest ShowPopupGameplayServerError. It is an empty function when that call had
  // no retry, so check it before calling it. Closing the popup does not clear it.
  std::function<void()> lastRetry;
  // Replaced by each ShowPopupConfirmation and left in place by ClosePopupConfirmation, so a test
  // can still read it after the popup is closed.
  ConfirmationPopup lastConfirmation;

  void ShowPopupGameplayServerError(const std::string& text, std::function<void()> retry) override;
  void ForceCloseGameplayServerError() override { calls.emplace_back("ForceCloseGameplayServerError"); }
  void ShowPopupReconnecting(const std::string& titleId, const std::string& textId) override {
    // Ids are joined by single spaces as given, so an empty title shows up as two spaces in a row.
    // Expected lines in tests must match that exactly.
    calls.push_back("ShowPopupReconnecting " + titleId + " " + textId);
  }
  void CloseReconnecting() override { calls.emplace_back("CloseReconnecting"); }
  void ShowPopupConfirmation(ConfirmationPopup popup) override;
  void ClosePopupConfirmation() override { calls.emplace_back("ClosePopupConfirmation"); }
  void ShowPopupInformation(const std::string& titleId, const std::string& textId,
                            const std::string& buttonId) override {
    calls.push_back("ShowPopupInformation " + titleId + " " + textId + " " + buttonId);
  }
  void OpenAccountPopup() override { calls.emplace_back("OpenAccountPopup"); }
  void CloseLastPopup() override { calls.emplace_back("CloseLastPopup"); }
};

// Block requests are only logged: they do not change `canProcess`, which a test sets by itself.
// Dragging works the other way round: SetDraggingAnything writes the flag that IsDraggingAnything
// reads, and leaves no log.
class RecordingInput : public InputControl {
 public:
  bool canProcess = true;
  bool dragging = false;
  std::vector<bool> blocks;      // every BlockInput argument, in order
  std::vector<bool> hardBlocks;  // every HardBlockInput argument, in order

  bool CanProcessInput() const override { return canProcess; }
  void BlockInput(bool block) override { blocks.push_back(block); }
  void HardBlockInput(bool block) override { hardBlocks.push_back(block); }
  bool IsDraggingAnything() const override { return dragging; }
  void SetDraggingAnything(bool value) override { dragging = value; }
};

// The sound, raid music and voice calls only add a line to `calls`, while PlayAudioSource also
// drives the source it is given. The song methods further down keep their data in containers of
// their own and add nothing to `calls`.
class RecordingAudio : public AudioPlayback {
 public:
  std::vector<std::string> calls;

  // An id is logged as its enum number and a clip by its name, so the line shows which overload
  // was reached: the id with value 3 gives "PlaySound 3", a null clip gives "PlaySound null".
  void PlaySound(SoundId id) override { calls.push_back("PlaySound " + std::to_string(static_cast<int>(id))); }
  void PlaySound(const engine::AudioClipRef& clip) override { calls.push_back("PlaySound " + Name(clip)); }
  void PlaySoundLoop(SoundId id) override { calls.push_back("PlaySoundLoop " + std::to_string(static_cast<int>(id))); }
  void StopSoundLoop(SoundId id) override { calls.push_back("StopSoundLoop " + std::to_string(static_cast<int>(id))); }
  void StopSounds() override { calls.emplace_back("StopSounds"); }
  void PlayRaidMusic(bool boss) override {
    calls.push_back(std::string("PlayRaidMusic ") + (boss ? "boss" : "normal"));
  }
  void PlayVoiceLine(const engine::AudioClipRef& clip, bool overlap) override {
    // Only an overlapping line gets a suffix; otherwise the entry ends with the clip's name.
    calls.push_back("PlayVoiceLine " + Name(clip) + (overlap ? " overlap" : ""));
  }
  void PlayVoiceLineNoInterrupt(const engine::AudioClipRef& clip) override {
    calls.push_back("PlayVoiceLineNoInterrupt " + Name(clip));
  }

  // Registered clips by sound id, the map's ambience (none until set) and
  // the main mixer a test gives.
  std::map<SoundId, engine::AudioClipRef> sounds;
  // Unset and empty are different answers: GetAmbientSounds gives a null pointer for the first and
  // a pointer to an empty list for the second.
  std::optional<std::vector<engine::AudioClipRef>> ambientSounds;
  engine::Mixer* mainMixer = nullptr;

  // Recorded as "PlayAudioSource <clip> loop|once shot|play", and applied to
  // the source as the audio manager would (sound always on).
  void PlayAudioSource(engine::AudioPlayer* source, bool loop, const engine::AudioClipRef& clip, bool oneShot) override;
  // An id that is not in `sounds` gives a null clip.
  engine::AudioClipRef GetSound(SoundId id) const override;
  const std::vector<engine::AudioClipRef>* GetAmbientSounds() const override {
    return ambientSounds.has_value() ? &*ambientSounds : nullptr;
  }
  engine::Mixer* GetMainAudioMixer() const override { return mainMixer; }

  // The music side, as the asset memory drives it: the song addresses a
  // test gives, the clips the memory hands back, one entry of song names
  // per SetupRaidSongs.
  std::vector<std::string> menuSongsRefs;
  // Clips stay in the order they were added, and a clip added twice appears twice.
  std::vector<engine::AudioClipRef> menuSongs;
  std::map<EndScreenSong, std::string> endScreenRefs;
  std::map<EndScreenSong, engine::AudioClipRef> endScreenSongs;
  std::vector<std::vector<std::string>> raidSongs;

  std::vector<std::string> GetMenuSongsRefs() const override { return menuSongsRefs; }
  void AddMenuSong(const engine::AudioClipRef& clip) override { menuSongs.push_back(clip); }
  // Drops the clips only; the addresses in `menuSongsRefs` stay and can be asked for again.
  void ClearMenuSongs() override { menuSongs.clear(); }
  std::string GetEndScreenSongRef(EndScreenSong song) const override {
    // A song without an address gives an empty string. `find` is used because operator[] would
    // insert an entry, which a const method cannot do.
    const auto found = endScreenRefs.find(song);
    return found != endScreenRefs.end() ? found->second : std::string();
  }
  // A second clip for the same song replaces the first.
  void SetEndScreenSong(EndScreenSong song, const engine::AudioClipRef& clip) override { endScreenSongs[song] = clip; }
  // Keeps only the names of the normal songs. Boss songs and ambience are dropped, so
  // `ambientSounds` does not change through this call. A call with no songs still adds an empty
  // entry, which makes the size of `raidSongs` the number of calls.
  void SetupRaidSongs(std::vector<engine::AudioClipRef> songs, std::vector<engine::AudioClipRef> /*bossSongs*/,
                      std::optional<std::vector<engine::AudioClipRef>> /*ambientSounds*/) override {
    std::vector<std::string> names;
    for (const engine::AudioClipRef& clip : songs) names.push_back(Name(clip));
    raidSongs.push_back(std::move(names));
  }

 private:
  // A null clip is written as "null", so log lines can be built without checking the clip first.
  static std::string Name(const engine::AudioClipRef& clip) { return clip ? clip->name : "null"; }
};

// Visuals count as on until a test sets `noVisuals`.
class RecordingFightPlayback : public FightPlayback {
 public:
  bool noVisuals = false;
  bool IsNoVisuals() const override { return noVisuals; }
};

// Reports mobile by default; a test of the other case has to clear the flag.
class RecordingOrientation : public Orientation {
 public:
  bool mobile = true;
  bool IsMobile() const override { return mobile; }
};

// The target and the three local switches are independent: turning on `localValidator`, for
// example, leaves `target` at DEV.
class RecordingBackendTarget : public BackendTargetSource {
 public:
  BackendTarget target = BackendTarget::DEV;
  bool localValidator = false;
  bool localMatchMaker = false;
  bool localTolkId = false;
  BackendTarget GetBackendTarget() const override { return target; }
  bool IsLocalHostTestValidator() const override { return localValidator; }
  bool IsLocalHostTestMatchMaker() const override { return localMatchMaker; }
  bool IsLocalHostTestTolkID() const override { return localTolkId; }
};

// Starts as loaded but without data: ids and addresses read as empty strings, the maintenance time
// as 0 and the offers as nullopt. Clearing `loaded` does not hide the other fields, whose getters
// keep answering.
class RecordingServerData : public ServerDataView {
 public:
  bool loaded = true;
  std::string eulaVersion;
  std::string activeBattlepass;
  // GetURL searches with a string_view, which the transparent `std::less<>` allows; an unknown key
  // gives an empty string.
  std::map<std::string, std::string, std::less<>> urls;
  std::int64_t maintenanceTimeMs = 0;
  std::string weeklyRaidId;
  // Returned whatever elo is asked for. Unset and an empty list stay distinct for the caller.
  std::optional<std::vector<std::string>> singleSkillOffers;

  bool IsLoaded() const override { return loaded; }
  std::int64_t GetMaintenanceTime() const override { return maintenanceTimeMs; }
  std::string GetWeeklyRaidId() const override { return weeklyRaidId; }
  std::optional<std::vector<std::string>> GetSingleSkillOfferIds(std::int32_t /*bestElo*/) const override {
    return singleSkillOffers;
  }
  std::string GetCurrentEULAVersion() const override { return eulaVersion; }
  std::string GetActiveBattlepass() const override { return activeBattlepass; }
  std::string GetURL(std::string_view key) const override;
};

// Stand-in for the menus' profile overview panels (the header's and the
// profile section's own).
class RecordingProfileOverview : public ProfileOverview {
 public:
  std::vector<std::string> calls;
  // Rises together with the "Setup" lines in `calls`, so a test can check the number without
  // searching the log.
  int setups = 0;
  int newAvatars = -1;  // the last count shown; -1 before any

  void Setup() override {
    ++setups;
    calls.emplace_back("Setup");
  }
  void UpdateNewAvatarsValue(int count) override {
    newAvatars = count;
    calls.push_back("UpdateNewAvatarsValue " + std::to_string(count));
  }
  void SetGameplayInfo(const std::string& nickname, int level, int elo, const engine::SpritePtr& avatar) override {
    // A null avatar is written as "none": level 3 and elo 1200 for "Player" give "SetGameplayInfo
    // Player 3 1200 none".
    calls.push_back("SetGameplayInfo " + nickname + " " + std::to_string(level) + " " + std::to_string(elo) + " " +
                    (avatar != nullptr ? avatar->name : std::string("none")));
  }
  void ToggleShown() override {
    // The log line does not tell which state resulted, so a test should read `shown`; two calls
    // bring it back to false.
    shown = !shown;
    calls.emplace_back("ToggleShown");
  }
  bool shown = false;
};

// Stand-in for the menus' main header bar and its profile overview.
class RecordingMenusHeader : public MainMenuHeader {
 public:
  std::vector<std::string> calls;
  RecordingProfileOverview overview;

  void UpdateUsername() override { calls.emplace_back("UpdateUsername"); }
  void UpdateAvatar() override { calls.emplace_back("UpdateAvatar"); }
  // The method is const but has to return a mutable panel, hence the cast. The result is never
  // null and is the same `overview` each time, so calls made through it land in `overview.calls`,
  // not in the header's own list.
  ProfileOverview* GetProfileOverview() const override { return const_cast<RecordingProfileOverview*>(&overview); }
  void ReturnToMainMenu() override { calls.emplace_back("ReturnToMainMenu"); }
};

// Stand-in for the menus manager. Its profile section is whatever a test
// puts into `profile`: SetProfileSection makes it current and sets it up,
// OnGoBack there asks its CloseProfile and goes home when it agrees.
class RecordingMenus : public MenusNavigation {
 public:
  static constexpr int kHomeSection = 1;

  // Within this class only SetProfileSection and OnGoBack change it. The store, battle pass and
  // destroy calls are logged without moving it.
  int section = 0;
  int lastArena = 0;
  std::vector<std::string> calls;
  // Neither this object nor the button below is owned: the test keeps them alive, and null is
  // returned until it sets them.
  engine::Object* canvas = nullptr;
  engine::Object* progressionButton = nullptr;
  RecordingMenusHeader header;
  // Not owned, and may be null: SetProfileSection then skips the setup, and OnGoBack goes home
  // without asking.
  ProfileSection* profile = nullptr;
  bool tutorialRunning = false;

  int GetCurrentSection() const override { return section; }
  void LeaveBattlePassSection() override { calls.emplace_back("LeaveBattlePassSection"); }
  void SetRuneStore() override { calls.emplace_back("SetRuneStore"); }
  void SetECStore() override { calls.emplace_back("SetECStore"); }
  int GetLastArena() const override { return lastArena; }

  void SetProfileSection() override;
  void OnGoBack() override;
  void DestroyOnDemandSection(int destroyed) override {
    calls.push_back("DestroyOnDemandSection " + std::to_string(destroyed));
  }
  void UpdateNumberAvatarsToClaim() override { calls.emplace_back("UpdateNumberAvatarsToClaim"); }
  void UpdateCurrencies() override { calls.emplace_back("UpdateCurrencies"); }
  bool IsTutorialRunning() const override { return tutorialRunning; }
  void GoToSkill(const SkillInstance& skill) override;

  engine::Object* Canvas() const override { return canvas; }
  engine::Object* ProgressionButton() const override { return progressionButton; }
  // Cast for the same reason as in GetProfileOverview. Calls made through the result are logged in
  // `header.calls`, apart from the menus' own `calls`.
  MainMenuHeader* HeaderManager() const override { return const_cast<RecordingMenusHeader*>(&header); }
  ProfileSection* ProfileManager() const override { return profile; }
};

// Gives the same text on each call until a test replaces it.
class RecordingStoreCurrency : public StoreCurrency {
 public:
  std::string text = "$";
  std::string GetStoreCurrencyText() const override { return text; }
};

// A server clock that stands still unless a test moves it.
class RecordingServerClock : public ServerClock {
 public:
  // A test may also set an earlier time, as nothing here makes the clock run forward only.
  std::int64_t nowMs = 0;
  std::int64_t GetCurrentEpochTimeMilliSeconds() const override { return nowMs; }
};

// The cameras are not owned and are null until a test sets them. A shake is only noted and moves
// neither of them.
class RecordingCameras : public Cameras {
 public:
  engine::Camera* main = nullptr;
  engine::Camera* ui = nullptr;
  std::vector<std::pair<float, float>> shakes;  // strength, duration

  engine::Camera* GetMainCamera() const override { return main; }
  engine::Camera* GetUICamera() const override { return ui; }
  void ShakeCamera(float strength, float duration) override { shakes.emplace_back(strength, duration); }
};

// Starts with an authenticated user on a build that is not web3; the two flags do not affect each
// other.
class RecordingAuthentication : public Authentication {
 public:
  bool authenticated = true;
  bool web3Build = false;
  bool IsUserAuthenticated() const override { return authenticated; }
  bool IsWeb3Build() const override { return web3Build; }
};

// One of each stand-in; FillAll puts them into an engine's slots (the server
// clock only when asked, since most tests want the device clock).
struct RecordingSlots {
  RecordingPlayer player;
  RecordingTracking tracking;
  RecordingPopups popups;
  RecordingInput input;
  RecordingAudio audio;
  RecordingFightPlayback fightPlayback;
  RecordingOrientation orientation;
  RecordingBackendTarget backendTarget;
  RecordingServerData serverData;
  RecordingMenus menus;
  RecordingStoreCurrency storeCurrency;
  RecordingServerClock serverClock;
  RecordingAuthentication authentication;
  RecordingBrowser browser;
  RecordingCameras cameras;

  void FillAll(engine::Engine& engine, bool withServerClock = false);
};

}  // namespace core_testing

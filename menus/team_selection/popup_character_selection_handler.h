// `PopupCharacterSelectionHandler`: the team selection, the last screen
// before a fight. The team stands on the menus' pedestals with one
// selection visor per place; the play bar shows the mode's title, its extra
// data (arena win streak, weekly raid areas and passes) and the play button
// (or, for friendly matches, create and join). Editing a member swaps the
// play bar for the hero list from which a replacement is picked. Team
// changes go to the pending selection of the owner (the tournament entry in
// event mode, else the player) and are saved when an edit is closed. It
// fills the fight's hero-picker slot while it lives.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/asset_handle.h"
#include "engine/audio/audio.h"
#include "engine/core/object.h"
#include "engine/core/task.h"
#include "engine/core/tracked.h"
#include "fight/hero_picker/character_selection_hero_slot.h"
#include "fight/hero_picker/character_selection_visor_handler.h"
#include "fight/matchmaking/match_launch.h"
#include "menus/links/play_mode.h"
#include "menus/links/section_screen.h"
#include "menus/links/team_selection_links.h"
#include "ui/popups/popup_confirmation_options.h"

namespace fight {
class CharacterSelectionHeroSlot;
class CharacterSelectionVisorHandler;
class HeroPicker;
class MatchManager;
}  // namespace fight
class HeroDef;
class SkillInstance;
#include "core/errors/backend_response_code.h"
#include "core/slots/slot.h"
#include "ui/kit/refs.h"
#include "ui/kit/services.h"

namespace engine {
class Button;
class Label;
class RectNode;
}  // namespace engine

namespace Model {
class Tournament;
class TournamentPlayer;
}  // namespace Model

namespace net {
class ServerDataManager;
}

namespace ui {
class PersistentUIManager;
class PopupsManager;
}  // namespace ui

namespace menus {

class ContainerCharacterVisor;
class HeroShellLinks;
class MenusManager;
class MenusShellLinks;
class ContainerCharacterVisorSkills;
class WinStreakHandler;

// What the layout sets, in one value: the handler's copy (a template's
// instance) copies every one of them.
struct CharacterSelectionRefs : ui::kit::Refs<CharacterSelectionRefs> {
  engine::Ref<engine::Object> m_ContainerHeroSlots;
  engine::Ref<engine::Object> m_ContainerPlayBar;
  engine::Ref<engine::Object> m_HeroSlotPrefab;
  engine::Ref<engine::Button> m_PlayButton;
  engine::Ref<engine::Button> m_CreateButton;
  engine::Ref<engine::Button> m_JoinButton;
  engine::Ref<engine::Label> m_GamemodeText;
  std::vector<engine::Ref<fight::CharacterSelectionVisorHandler>> m_Visors;
  engine::Ref<engine::RectNode> m_RightVisorConfirmButton;
  engine::Ref<WinStreakHandler> m_WinStreakHandler;
  engine::Ref<engine::Object> m_ExtraDataArena;
  engine::Ref<engine::Object> m_ExtraDataRaid;
  engine::Ref<engine::Object> m_ExtraDataNone;
  engine::Ref<engine::Label> m_RaidScoreText;
  engine::Ref<engine::Label> m_RaidPassesText;
};

// What the team selection uses of the rest of the game, handed in by its
// registration (`RegisterCollection`).
struct PopupCharacterSelectionServices : ui::kit::Services<PopupCharacterSelectionServices> {
  // The warnings, the refusals, the saving blocker and the friend-code
  // asker.
  ui::PopupsManager* m_Popups = nullptr;
  // The menus shell while the menus are loaded: its tutorial and the team
  // selection's section.
  Slot<MenusShellLinks>* m_Shell = nullptr;
  // The menus shell's face to the hero screens: the pedestals, their camera
  // and the header and sections the screen hides.
  Slot<HeroShellLinks>* m_Heroes = nullptr;
  // The seat the screen takes as the fight layer's hero picker.
  Slot<fight::HeroPicker>* m_PickerSeat = nullptr;
  // The match the menus tutorial's arena launch starts.
  ui::kit::Source<fight::MatchManager> m_Match;
  // The server data naming the week's raid.
  ui::kit::Source<net::ServerDataManager> m_ServerData;
  // The session's tournament entry, whose team and selection the event mode
  // edits; none without one.
  ui::kit::Source<Model::TournamentPlayer> m_TournamentPlayer;
  // The camera picture the screen clears.
  ui::PersistentUIManager* m_PersistentUi = nullptr;
  // Handed to the hero list's slots and to the line-up's visors.
  fight::CharacterSelectionHeroSlotServices m_HeroSlot;
  fight::CharacterSelectionVisorServices m_Visor;
};

class PopupCharacterSelectionHandler : public SectionScreen,
                                       public TeamSelectionLinks,
                                       public CharacterSelectionRefs,
                                       public PopupCharacterSelectionServices {
 public:
  // One entry of the hero list.
  struct HeroSlotEntry {
    std::string m_HeroId;
    bool m_IsOwned = false;
  };

  // ---- state ----
  const HeroDef* m_Hero = nullptr;
  std::vector<const HeroDef*> m_TeamHeroes;
  std::vector<engine::Ref<fight::CharacterSelectionHeroSlot>> m_HeroSlotHandlers;
  std::vector<HeroSlotEntry> m_SetHeroes;
  std::string m_SelectedHeroId;
  std::string m_ClickedHeroID;
  bool m_VoiceLineLoaded = false;
  engine::Handle<engine::AudioClip> m_VoiceLineHandle;
  engine::TaskHandle m_PreviousVoiceLineRoutine;
  engine::TaskHandle m_VoiceLineRoutine;
  PlayMode m_PlayMode = PlayMode::NONE;
  bool m_EditMode = false;

  explicit PopupCharacterSelectionHandler(const PopupCharacterSelectionServices& services = {});
  PopupCharacterSelectionHandler(const PopupCharacterSelectionHandler& other);

  ~PopupCharacterSelectionHandler() override;

  void OnCreate() override;
  void OnDestroyed() override;
  void OnDisabled() override;

  // ---- the menus' section ----
  // Set up again with the current mode (the details closing, the shell).
  void Setup() override { Setup(m_PlayMode); }
  bool Close() override { return CloseCharacterSelection(); }

  // ---- the team ----
  void Setup(PlayMode mode) override;
  // The team view, editing the member `heroId` (none when empty); the
  // flag resets the camera's background.
  void Setup(const std::string& heroId, bool resetBackground);
  void Refresh() { Setup(m_SelectedHeroId, true); }
  void ReloadHeroSlots() override;
  void OnHeroSlotClicked(const std::string& heroId);
  void SwapHeroTeamPositions(int first, int second);
  void ButtonCollectionClicked(int position);
  // Always true: an edit with changes ends after its save or discard.
  bool CloseCharacterSelection();
  PlayMode GetPlayMode() const override { return m_PlayMode; }
  const HeroDef* GetDisplayedVariant() const { return m_Hero; }
  void SetHero(const std::string& heroId);
  void SelectHero(const std::string& heroId);
  void SetSelectedHeroSlot(const std::string& heroId);
  void ChangeHeroSlotVisibility(const std::string& heroId, bool visible);
  void UpdateVisibleHeroSlots();
  void SetCharacterVisors();
  // No pedestal surface of the visors stays selected.
  void ClearVisorSelection() override;
  void ShowScreenAgain() override;

  // ---- the play bar ----
  void OnPlayButtonClicked();
  void LaunchMatch();
  void OnCreateFriendlyMatch();
  void OnJoinFriendlyMatch();
  // "" for an accepted code, else the text id of what is wrong with it.
  static std::string ValidateFriendCode(const std::string& code);
  void JoinFriendlyMatchWithCode(const std::vector<std::string>& inputs);
  void EnablePlayButton(bool on);

  // The selection opened for a match kind, as the fight's match search and
  // the headless driver ask for it.
  void OpenSelection(fight::PlayMode mode, const RaidDef* raid);

 private:
  // The refusal of an event team while no tournament runs (none, not
  // started yet or ended), its texts in the player's language.
  static ui::PopupConfirmationOptions TournamentClosedRefusal(const Model::Tournament* tournament);
  void SetTeam();
  void SetupPlayBar();
  void StoreTeam(const std::vector<std::string>& team);
  void OnClose();
  void SaveSelection(std::function<void(BackendResponseCode)> done);
  void DiscardSelection();
  engine::Task PlayAddToPartyVoiceLine();
  void ReleaseVoiceLine();
  bool HasCompleteDecks();
  void Warn(const std::string& textId, bool invalidMark);
  // The pedestal surface of visor `index`; null when it has none.
  ContainerCharacterVisor* SurfaceOf(std::size_t index) const;
  // The skills panel of the visor of team place `index`.
  ContainerCharacterVisorSkills* DeckOf(std::size_t index) const;
  // A team member's skills: the tournament entry's in event mode.
  std::vector<SkillInstance> OwnerHeroSkills(const HeroDef& hero) const;

  // A launch the headless driver asked for that the play modes do not
  // name (a training ground's raid, the endless raid): the play button
  // starts it as asked. Cleared by each set-up for a mode.
  struct DirectLaunch {
    fight::PlayMode mode = fight::PlayMode::PVP;
    const RaidDef* raid = nullptr;
  };
  std::optional<DirectLaunch> m_DirectLaunch;
  // What fills the fight's hero-picker slot while this screen lives.
  class PickerLink;
  std::unique_ptr<PickerLink> m_PickerLink;
};

// The team selection `shell` holds; null while none.
PopupCharacterSelectionHandler* TeamSelectionOf(const MenusManager& shell);

}  // namespace menus

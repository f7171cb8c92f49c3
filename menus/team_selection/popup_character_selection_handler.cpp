// The team selection's set-ups, its hero list, picking and swapping team
// members, the opening of a member's details and the add-to-party voice
// line.
#include "menus/team_selection/popup_character_selection_handler.h"

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "content/defs/hero_def.h"
#include "content/defs/raid_def.h"
#include "content/defs/skill_instance.h"
#include "content/lookup/game_data_lookup.h"
#include "core/audio/sound_id.h"
#include "core/log/game_log.h"
#include "core/text/to_upper.h"
#include "core/text/translation.h"
#include "core/utils/manager_access.h"
#include "core/utils/sound.h"
#include "engine/assets/assets.h"
#include "engine/core/engine.h"
#include "engine/render/virtual_camera.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "fight/hero_picker/character_selection_hero_slot.h"
#include "fight/hero_picker/character_selection_visor_handler.h"
#include "menus/frame/character_visor.h"
#include "menus/frame/menus_manager.h"
#include "menus/links/hero_shell_links.h"
#include "menus/links/menus_shell_links.h"
#include "menus/links/pending_selection.h"
#include "menus/progression/win_streak_handler.h"
#include "menus/team_selection/character_selection_layout.h"
#include "menus/team_selection/container_character_visor.h"
#include "menus/team_selection/container_character_visor_skills.h"
#include "model/player/player_data.h"
#include "model/server/server_config_data.h"
#include "model/tournament/tournament.h"
#include "model/tournament/tournament_player.h"
#include "net/session/server_data_manager.h"
#include "net/session/session_access.h"
#include "net/session/session_managers.h"
#include "ui/kit/controls.h"
#include "ui/popups/persistent_ui_manager.h"
#include "ui/toolkit/buttons/button_visuals.h"

namespace menus {

namespace {

constexpr const char* kRaidPassesTail = "/7<sprite name=\"raid_entry_icon\">";
// Divides the raid stage into whole areas by integer division: stages 0 to 5 show area 0, and
// stage 13 shows 13 / 6 = 2, so "2/7".
constexpr int kStagesPerArea = 6;

// Null members are skipped, so a team with a gap can be searched without a check by the caller.
bool Contains(const std::vector<const HeroDef*>& team, const std::string& heroId) {
  return std::any_of(team.begin(), team.end(),
                     [&](const HeroDef* hero) { return hero != nullptr && hero->m_Id == heroId; });
}

// Returns a translation key, not display text; SetupPlayBar translates it and turns it to upper
// case. Raids take the key from the weekly raid's own definition, which is why the server data is
// needed.
std::string TitleOf(PlayMode mode, const net::ServerDataManager* server) {
  switch (mode) {
    case PlayMode::ARENA:
      return "MAIN_MENU/TID_TEXT_ARENA";
    case PlayMode::TRAINING:
      return "MAIN_MENU/TID_TEXT_TRAINING";
    case PlayMode::FAKE_PVP:
      return "MAIN_MENU/TID_SANDBOX";
    case PlayMode::FRIENDLY_PVP:
      return "MAIN_MENU/TID_VS_FRIENDS";
    case PlayMode::EVENT:
      return "MAIN_MENU/TID_EVENT";
    case PlayMode::RAIDS: {
      const Model::ServerConfigData* config = server != nullptr ? server->GetServerConfigData() : nullptr;
      // The weekly raid id is optional, so it is tested before it is dereferenced below; without a
      // configuration or an id there is no raid to look up.
      if (config == nullptr || !config->m_WeeklyRaidId) return "";
      return GameUtils::GameData().GetRaidById(*config->m_WeeklyRaidId).m_NameTID;
    }
    case PlayMode::NONE:
      break;
  }
  return "";
}

}  // namespace

PopupCharacterSelectionHandler::PopupCharacterSelectionHandler(const PopupCharacterSelectionServices& services)
    : PopupCharacterSelectionServices(services) {
  RegisterCall("OnPlayButtonClicked", &PopupCharacterSelectionHandler::OnPlayButtonClicked);
  RegisterCall("OnCreateFriendlyMatch", &PopupCharacterSelectionHandler::OnCreateFriendlyMatch);
  RegisterCall("OnJoinFriendlyMatch", &PopupCharacterSelectionHandler::OnJoinFriendlyMatch);
}

// The tasks, the voice line and the picker's slot belong to each instance.
PopupCharacterSelectionHandler::PopupCharacterSelectionHandler(const PopupCharacterSelectionHandler& other)
    : SectionScreen(other), CharacterSelectionRefs(other), PopupCharacterSelectionServices(other) {}

// The screen as the fight layer reaches it.
class PopupCharacterSelectionHandler::PickerLink : public fight::HeroPicker {
 public:
  explicit PickerLink(PopupCharacterSelectionHandler& selection) : selection_(selection) {}
  void OpenSelection(fight::PlayMode mode, const RaidDef* raid) override { selection_.OpenSelection(mode, raid); }
  void PressPlay() override { selection_.OnPlayButtonClicked(); }
  void CreateFriendlyMatch() override { selection_.OnCreateFriendlyMatch(); }
  void EnablePlayButton(bool enabled) override { selection_.EnablePlayButton(enabled); }
  void CloseCharacterSelection() override { selection_.CloseCharacterSelection(); }
  bool IsEditMode() const override { return selection_.m_EditMode; }
  const engine::RectNode* ConfirmButton() const override { return selection_.m_RightVisorConfirmButton.Get(); }
  void OnHeroSlotClicked(const std::string& heroId) override { selection_.OnHeroSlotClicked(heroId); }
  void SwapHeroTeamPositions(int first, int second) override { selection_.SwapHeroTeamPositions(first, second); }
  void ButtonCollectionClicked(int position) override { selection_.ButtonCollectionClicked(position); }

 private:
  // A plain reference is enough because the selection owns the link through m_PickerLink, so the
  // link does not outlive what it points to.
  PopupCharacterSelectionHandler& selection_;
};

// Defined here, after PickerLink's body, because destroying the owned link needs its complete
// type.
PopupCharacterSelectionHandler::~PopupCharacterSelectionHandler() = default;

// Each instance makes its own link and puts it in the shared seat, through which the fight layer
// then reaches this screen. The seat refers to the link without owning it, so OnDestroyed has to
// take it out again.
void PopupCharacterSelectionHandler::OnCreate() {
  m_PickerLink = std::make_unique<PickerLink>(*this);
  if (m_PickerSeat != nullptr) m_PickerSeat->Fill(*m_PickerLink);
}

void PopupCharacterSelectionHandler::OnDestroyed() {
  // Clears the seat only while it still holds this instance's link. If another instance has filled
  // it since, clearing would cut the fight layer off from that one.
  if (m_PickerSeat != nullptr && m_PickerLink != nullptr && m_PickerSeat->Get() == m_PickerLink.get()) {
    m_PickerSeat->Clear();
  }
}

// The voice line task releases its clip only after the clip's full length, so a screen disabled
// earlier has to give it back here.
void PopupCharacterSelectionHandler::OnDisabled() { ReleaseVoiceLine(); }

// Can be called repeatedly: the flag makes a second call do nothing. The flag is raised before the
// load starts, so it may be true while the handle is still invalid, hence the separate check on
// the handle.
void PopupCharacterSelectionHandler::ReleaseVoiceLine() {
  if (!m_VoiceLineLoaded) return;
  if (m_VoiceLineHandle.IsValid()) GetEngine().Facility<engine::Assets>().Release(m_VoiceLineHandle);
  m_VoiceLineHandle = {};
  m_VoiceLineLoaded = false;
}

// ---- set-ups ----

void PopupCharacterSelectionHandler::Setup(PlayMode mode) {
  m_DirectLaunch.reset();
  HeroShellLinks* shell = ui::kit::Seated(m_Heroes);
  engine::VirtualCamera* camera = shell != nullptr ? shell->CharacterDetailsCamera() : nullptr;
  if (camera != nullptr) camera->priority = MenusManager::kCharacterDetailsCameraPriority;
  if (shell != nullptr) shell->ReloadHeroes(mode == PlayMode::EVENT);
  // The old mode is kept before it is overwritten, because the test for rebuilding the slots
  // compares the two. ARENA to RAIDS keeps the slots, while ARENA to EVENT or back rebuilds them.
  const PlayMode previous = m_PlayMode;
  m_PlayMode = mode;
  // Ownership counts differently in event mode.
  if (m_HeroSlotHandlers.empty() || (previous != mode && (previous == PlayMode::EVENT || mode == PlayMode::EVENT))) {
    ReloadHeroSlots();
  }
  // The play bar reads m_PlayMode, so it comes after the assignment above. The call after it
  // passes no hero, so a mode set-up ends outside edit mode with the play bar shown and the hero
  // list hidden.
  SetupPlayBar();
  Setup(std::string(), true);
}

// Sets every part of the bar from m_PlayMode alone, hiding as well as showing, so nothing is left
// over from the mode before. The one exception is the title, which keeps its text for NONE.
void PopupCharacterSelectionHandler::SetupPlayBar() {
  const bool friendly = m_PlayMode == PlayMode::FRIENDLY_PVP;
  ui::kit::SetShown(m_PlayButton, !friendly);
  // A friendly match swaps the play button for create and join. Both are made interactable again
  // on each set-up, whatever state they were left in.
  for (const engine::Ref<engine::Button>& ref : {m_CreateButton, m_JoinButton}) {
    if (engine::Button* button = ref.Get()) {
      button->GetObject().SetActive(friendly);
      button->SetInteractable(true);
    }
  }
  ui::kit::SetShown(m_ExtraDataArena, m_PlayMode == PlayMode::ARENA);
  ui::kit::SetShown(m_ExtraDataRaid, m_PlayMode == PlayMode::RAIDS);
  ui::kit::SetShown(m_ExtraDataNone, m_PlayMode != PlayMode::ARENA && m_PlayMode != PlayMode::RAIDS);
  if (m_PlayMode != PlayMode::NONE) {
    if (engine::Label* title = m_GamemodeText.Get())
      title->SetText(GameUtils::ToUpper(GameUtils::GetTranslation(TitleOf(m_PlayMode, ui::kit::Seated(m_ServerData)))));
  }
  if (m_PlayMode == PlayMode::ARENA) {
    if (WinStreakHandler* streak = m_WinStreakHandler.Get()) streak->SetupCurrentWinStreak(m_PlayMode, false);
  }
  if (m_PlayMode == PlayMode::RAIDS) {
    const Model::PlayerData* player = GameUtils::GetPlayerData();
    // Without player data the raid bar shows stage 0 and 0 tickets instead of keeping old numbers.
    const int stage = player != nullptr ? player->m_RaidProgress.m_Stage : 0;
    const int tickets = player != nullptr ? player->m_RaidTickets : 0;
    if (engine::Label* score = m_RaidScoreText.Get()) {
      score->SetText(GameUtils::GetTranslation("RAIDS/TID_AREAS") + " " + std::to_string(stage / kStagesPerArea) +
                     "/7");
    }
    if (engine::Label* passes = m_RaidPassesText.Get()) {
      passes->SetText(GameUtils::GetTranslation("GAMEPLAY/TID_BUTTON_PASSES") + ": " + std::to_string(tickets) +
                      kRaidPassesTail);
    }
  }
}

// Rebuilds m_TeamHeroes from the stored team of the current owner, the tournament player in event
// mode. The pointers refer to the game data's definitions and are not owned here. A change made
// only in m_TeamHeroes is lost at the next call, so StoreTeam has to come before Setup.
void PopupCharacterSelectionHandler::SetTeam() {
  m_TeamHeroes.clear();
  for (const std::string& id : OwnerHeroTeam(m_PlayMode == PlayMode::EVENT, ui::kit::Seated(m_TournamentPlayer))) {
    m_TeamHeroes.push_back(&GameUtils::GameData().GetHeroById(id));
  }
}

// Redraws the whole screen around one edited hero, or around none when the id is empty. The team
// is loaded first because SetHero checks membership in it. A hero outside the team can make
// SetHero call SelectHero, which runs this method again, nested, once the hero has been stored in
// the team.
void PopupCharacterSelectionHandler::Setup(const std::string& heroId, bool resetBackground) {
  SetTeam();
  m_EditMode = !heroId.empty();
  SetHero(heroId);
  SetCharacterVisors();
  if (heroId.empty()) {
    if (HeroShellLinks* shell = ui::kit::Seated(m_Heroes)) shell->ResetHeroVisorHovers();
  }
  for (std::size_t i = 0; i < m_TeamHeroes.size() && i < m_Visors.size(); ++i) {
    fight::CharacterSelectionVisorHandler* visor = m_Visors[i].Get();
    if (visor == nullptr) continue;
    // Only the edited member gets its buttons, its lit surface and its deck button. The others are
    // explicitly switched off, so moving from one member to another leaves no second one marked.
    const bool edited = m_TeamHeroes[i] != nullptr && m_TeamHeroes[i]->m_Id == heroId;
    visor->SetActiveVisorButtons(edited && m_EditMode);
    if (ContainerCharacterVisor* surface = SurfaceOf(i)) surface->m_Clicked = edited && m_EditMode;
    if (ContainerCharacterVisorSkills* skills = DeckOf(i)) skills->ToggleEditButton(edited && m_EditMode);
  }
  bool invalidDeck = false;
  const Model::PlayerData* player = GameUtils::GetPlayerData();
  for (std::size_t i = 0; i < m_TeamHeroes.size() && i < m_Visors.size(); ++i) {
    fight::CharacterSelectionVisorHandler* visor = m_Visors[i].Get();
    const Raid::SkinInstanceData* instance = player != nullptr && m_TeamHeroes[i] != nullptr
                                                 ? player->GetSelectedHeroInstance(m_TeamHeroes[i]->m_Id)
                                                 : nullptr;
    // Members without a hero instance are passed over, so their visors keep what they showed and
    // have no say in invalidDeck.
    if (visor == nullptr || instance == nullptr) continue;
    visor->Setup(*instance, m_PlayMode == PlayMode::EVENT);
    // One invalid deck is enough: with results false, true, false the flag ends true, and the play
    // button looks disabled for the whole team.
    invalidDeck = invalidDeck || visor->m_InvalidDeck;
    if (ContainerCharacterVisorSkills* skills = DeckOf(i)) skills->SetSkills(OwnerHeroSkills(*m_TeamHeroes[i]));
  }
  // It looks disabled but stays clickable: its click explains the refusal.
  if (engine::Button* play = m_PlayButton.Get()) {
    if (auto* visuals = play->GetObject().Get<ui::ButtonVisuals>()) visuals->ForceNonInteractableVisuals(invalidDeck);
  }
  WinStreakHandler* streak = m_WinStreakHandler.Get();
  if (streak != nullptr) {
    streak->SetupCurrentWinStreak(m_PlayMode, false);
    // The badge itself only hides a streak of 0; the arena bar shows a
    // running one, also after an edit hid it.
    const Model::PlayerData* streakOwner = GameUtils::GetPlayerData();
    streak->GetObject().SetActive(m_PlayMode == PlayMode::ARENA && streakOwner != nullptr &&
                                  streakOwner->GetWinStreak() > 0);
  }
  // Assigned only after SetHero has run, because SelectHero needs the former value to find the
  // member being replaced.
  m_SelectedHeroId = heroId;
  m_ClickedHeroID = heroId;
  if (!heroId.empty()) {
    SetSelectedHeroSlot(heroId);
    // Has the last word over the visibility set above: while a member is edited the badge stays
    // hidden, even in the arena with a running streak.
    if (streak != nullptr) streak->GetObject().SetActive(false);
  }
  if (resetBackground) {
    if (ui::PersistentUIManager* persistentUi = m_PersistentUi) persistentUi->SetCameraBackgroundImage(nullptr);
  }
}

// Goes from the visor at this index to its surface object and then to the component. An index out
// of range or a missing link gives null, so callers can loop and simply test the result.
ContainerCharacterVisor* PopupCharacterSelectionHandler::SurfaceOf(std::size_t index) const {
  const fight::CharacterSelectionVisorHandler* visor = index < m_Visors.size() ? m_Visors[index].Get() : nullptr;
  const engine::Object* surface = visor != nullptr ? visor->m_CharacterVisor.Get() : nullptr;
  return surface != nullptr ? surface->Get<ContainerCharacterVisor>() : nullptr;
}

// The deck is found as a child of the visor by the name in CharacterSelectionControls::kDeck, so
// the layout's object has to keep that name. As with SurfaceOf, a failed step gives null.
ContainerCharacterVisorSkills* PopupCharacterSelectionHandler::DeckOf(std::size_t index) const {
  const fight::CharacterSelectionVisorHandler* visor = index < m_Visors.size() ? m_Visors[index].Get() : nullptr;
  engine::Object* deck = visor != nullptr ? visor->GetObject().FindChild(CharacterSelectionControls::kDeck) : nullptr;
  return deck != nullptr ? deck->Get<ContainerCharacterVisorSkills>() : nullptr;
}

// Skills come from the same owner as the team: the tournament player in event mode, the player
// data otherwise. With no owner the list is empty, and SetSkills then leaves the pictures as they
// are.
std::vector<SkillInstance> PopupCharacterSelectionHandler::OwnerHeroSkills(const HeroDef& hero) const {
  if (m_PlayMode == PlayMode::EVENT) {
    Model::TournamentPlayer* tournament = ui::kit::Seated(m_TournamentPlayer);
    return tournament != nullptr ? tournament->GetHeroSkills(hero.m_Id, GameUtils::GetCurrentTournament())
                                 : std::vector<SkillInstance>{};
  }
  Model::PlayerData* player = GameUtils::GetPlayerData();
  return player != nullptr ? player->GetHeroSkills(hero) : std::vector<SkillInstance>{};
}

// Pairs surface i with the shell's pedestal i, so both have to be in the same order. Without a
// shell the surfaces get null, and their pointer handlers then ignore hovering.
void PopupCharacterSelectionHandler::SetCharacterVisors() {
  const HeroShellLinks* shell = ui::kit::Seated(m_Heroes);
  for (std::size_t i = 0; i < m_Visors.size(); ++i) {
    ContainerCharacterVisor* surface = SurfaceOf(i);
    if (surface != nullptr) {
      surface->SetCharacterVisor(shell != nullptr ? shell->GetCharacterVisors(static_cast<int>(i)) : nullptr);
    }
  }
}

// Undoes the hiding at the end of ButtonCollectionClicked; the set-up is not run again, so the
// edited member stays selected.
void PopupCharacterSelectionHandler::ShowScreenAgain() { GetObject().SetActive(true); }

// Gives null when the shell's manager is unset or is of another type, so callers have to test the
// result.
PopupCharacterSelectionHandler* TeamSelectionOf(const MenusManager& shell) {
  return dynamic_cast<PopupCharacterSelectionHandler*>(shell.m_CharacterSelectionManager.Get());
}

// Drops only the mark on the surfaces; m_SelectedHeroId and m_EditMode stay. A surface under the
// pointer remains lit through its own m_Hovered.
void PopupCharacterSelectionHandler::ClearVisorSelection() {
  for (std::size_t i = 0; i < m_Visors.size(); ++i) {
    if (ContainerCharacterVisor* surface = SurfaceOf(i)) surface->m_Clicked = false;
  }
}

// ---- the hero list ----

void PopupCharacterSelectionHandler::ReloadHeroSlots() {
  // The old slot objects are destroyed before the handles are dropped, since the handles are the
  // way to reach them.
  for (const engine::Ref<fight::CharacterSelectionHeroSlot>& ref : m_HeroSlotHandlers) {
    if (fight::CharacterSelectionHeroSlot* slot = ref.Get()) GetEngine().Destroy(slot->GetObject());
  }
  m_HeroSlotHandlers.clear();
  m_SetHeroes.clear();
  const Model::PlayerData* player = GameUtils::GetPlayerData();
  if (player != nullptr) {
    // Owned heroes are entered first and the remaining ones after them, so the list shows owned
    // heroes at the front. With A, B and C defined and B owned, the order is B, A, C.
    for (const std::string& id : player->GetOwnedHeroDefIds()) m_SetHeroes.push_back({id, true});
  }
  for (const HeroDef* hero : GameUtils::GameData().GetAllHeroes()) {
    if (hero == nullptr) continue;
    const bool listed = std::any_of(m_SetHeroes.begin(), m_SetHeroes.end(),
                                    [&](const HeroSlotEntry& entry) { return entry.m_HeroId == hero->m_Id; });
    if (!listed) m_SetHeroes.push_back({hero->m_Id, false});
  }
  // A tournament that does not validate ownership unlocks every slot. Outside event mode, or with
  // no current tournament, only owned heroes are unlocked.
  bool everyoneUnlocked = false;
  if (m_PlayMode == PlayMode::EVENT) {
    const Model::Tournament* tournament = GameUtils::GetCurrentTournament();
    everyoneUnlocked = tournament != nullptr && !tournament->m_ValidateOwnership;
  }
  const engine::Object* prefab = m_HeroSlotPrefab.Get();
  engine::Object* container = m_ContainerHeroSlots.Get();
  if (prefab != nullptr && container != nullptr) {
    for (const HeroSlotEntry& entry : m_SetHeroes) {
      engine::Object& object = engine::Instantiate(*prefab, container);
      object.SetName("HeroSlot_" + entry.m_HeroId);
      object.SetActive(true);
      auto* slot = object.Get<fight::CharacterSelectionHeroSlot>();
      if (slot == nullptr) continue;
      m_HeroSlotHandlers.emplace_back(slot);
      slot->Setup(entry.m_HeroId, entry.m_IsOwned || everyoneUnlocked);
    }
  }
  // The new slots were all activated above, so those of heroes already in the team have to be
  // hidden now.
  UpdateVisibleHeroSlots();
}

void PopupCharacterSelectionHandler::UpdateVisibleHeroSlots() {
  // Reads the stored team and not m_TeamHeroes, because a mode set-up reloads the slots before
  // SetTeam has run and m_TeamHeroes may still hold the former mode's team.
  const std::vector<std::string> team =
      OwnerHeroTeam(m_PlayMode == PlayMode::EVENT, ui::kit::Seated(m_TournamentPlayer));
  for (const engine::Ref<fight::CharacterSelectionHeroSlot>& ref : m_HeroSlotHandlers) {
    fight::CharacterSelectionHeroSlot* slot = ref.Get();
    if (slot == nullptr || slot->m_HeroDef == nullptr) continue;
    slot->GetObject().SetActive(std::find(team.begin(), team.end(), slot->m_HeroDef->m_Id) == team.end());
  }
}

// Changes the first slot with this hero and stops. An id without a slot changes nothing.
void PopupCharacterSelectionHandler::ChangeHeroSlotVisibility(const std::string& heroId, bool visible) {
  for (const engine::Ref<fight::CharacterSelectionHeroSlot>& ref : m_HeroSlotHandlers) {
    fight::CharacterSelectionHeroSlot* slot = ref.Get();
    if (slot == nullptr || slot->m_HeroDef == nullptr || slot->m_HeroDef->m_Id != heroId) continue;
    slot->GetObject().SetActive(visible);
    return;
  }
}

void PopupCharacterSelectionHandler::SetSelectedHeroSlot(const std::string& heroId) {
  for (const engine::Ref<fight::CharacterSelectionHeroSlot>& ref : m_HeroSlotHandlers) {
    fight::CharacterSelectionHeroSlot* slot = ref.Get();
    if (slot == nullptr) continue;
    // Every slot is written, not just the matching one, so the former mark goes in the same pass.
    // A locked slot is never marked, even when its hero is the one clicked.
    slot->m_IsClicked = !slot->m_IsLocked && slot->m_HeroDef != nullptr && slot->m_HeroDef->m_Id == heroId;
    slot->Refresh();
  }
}

// ---- picking and swapping ----

void PopupCharacterSelectionHandler::OnHeroSlotClicked(const std::string& heroId) {
  // For a hero that can join, this already swaps it in and redraws the screen. The two lines below
  // matter for a refused hero, where no nested Setup runs: the click is still recorded and the
  // marks are refreshed.
  SetHero(heroId);
  m_ClickedHeroID = heroId;
  SetSelectedHeroSlot(heroId);
}

// Switches between play bar and hero list, then tries to bring the hero into the team. m_Hero and
// m_ClickedHeroID are set even when the hero is refused further down, so they do not prove
// membership.
void PopupCharacterSelectionHandler::SetHero(const std::string& heroId) {
  if (heroId.empty()) {
    m_Hero = nullptr;
    m_ClickedHeroID.clear();
    ui::kit::SetShown(m_ContainerHeroSlots, false);
    ui::kit::SetShown(m_ContainerPlayBar, true);
    return;
  }
  ui::kit::SetShown(m_ContainerPlayBar, false);
  ui::kit::SetShown(m_ContainerHeroSlots, true);
  m_Hero = &GameUtils::GameData().GetHeroById(heroId);
  m_ClickedHeroID = heroId;
  // Ends the recursion: SelectHero stores the hero and calls Setup, which comes back here with the
  // hero now in the team. It also keeps a member from being added twice and from speaking its line
  // on a plain edit.
  if (Contains(m_TeamHeroes, heroId)) return;
  const Model::PlayerData* player = GameUtils::GetPlayerData();
  // Outside event mode the player's m_MaxELO has to reach the hero's m_UnlockELO: with 500
  // required, 499 is refused and 500 is accepted. Missing player data refuses too.
  if (m_PlayMode != PlayMode::EVENT && (player == nullptr || player->m_MaxELO < m_Hero->m_UnlockELO)) return;
  SelectHero(heroId);
  const HeroDef::VoicelineRefs& lines = m_Hero->GetVoicelineRefs();
  // The key is tested before At, and an empty list is ruled out, so the task starts only when
  // there is a line to pick from.
  if (lines.ContainsKey(VoiceLineType::ADD_TO_PARTY) && lines.At(VoiceLineType::ADD_TO_PARTY) != nullptr &&
      !lines.At(VoiceLineType::ADD_TO_PARTY)->empty()) {
    m_VoiceLineRoutine = engine::StartTask(*this, PlayAddToPartyVoiceLine());
  }
}

// Replaces the edited member and keeps the others in place. With team A, B, C, B selected and D
// picked, B's slot reappears, D's is hidden, A, D, C is stored, and the shell changes the hero at
// index 1.
void PopupCharacterSelectionHandler::SelectHero(const std::string& heroId) {
  // Only an edited member is ever replaced.
  if (m_SelectedHeroId.empty()) return;
  // Stays -1 when the selected hero is not in the team; the shell is then not asked to change a
  // pedestal.
  int index = -1;
  std::vector<std::string> team;
  for (std::size_t i = 0; i < m_TeamHeroes.size(); ++i) {
    const HeroDef* member = m_TeamHeroes[i];
    if (member != nullptr && member->m_Id == m_SelectedHeroId) {
      ChangeHeroSlotVisibility(member->m_Id, true);
      ChangeHeroSlotVisibility(heroId, false);
      m_TeamHeroes[i] = &GameUtils::GameData().GetHeroById(heroId);
      index = static_cast<int>(i);
    }
    // Taken after the replacement, so the list holds the new id. A null member becomes an empty
    // string, which keeps the later positions from moving up.
    team.push_back(m_TeamHeroes[i] != nullptr ? m_TeamHeroes[i]->m_Id : std::string());
  }
  m_SelectedHeroId = heroId;
  // Stored before Setup, which reloads the team from storage and would otherwise bring the old
  // member back.
  StoreTeam(team);
  if (HeroShellLinks* shell = ui::kit::Seated(m_Heroes); shell != nullptr && index >= 0) {
    shell->ChangeHero(index, heroId);
  }
  Setup(heroId, true);
}

// Writes to the same owner that SetTeam reads from, so the two have to agree on the event flag.
void PopupCharacterSelectionHandler::StoreTeam(const std::vector<std::string>& team) {
  StoreOwnerHeroTeam(m_PlayMode == PlayMode::EVENT, ui::kit::Seated(m_TournamentPlayer), team);
}

// Swaps in a copy of the ids and lets Setup rebuild m_TeamHeroes from storage. Positions 0 and 2
// turn A, B, C into C, B, A. The selected hero stays selected at its new place, and an empty
// selection leaves the screen outside edit mode.
void PopupCharacterSelectionHandler::SwapHeroTeamPositions(int first, int second) {
  std::vector<std::string> team;
  for (const HeroDef* member : m_TeamHeroes) team.push_back(member != nullptr ? member->m_Id : std::string());
  const auto a = static_cast<std::size_t>(first);
  const auto b = static_cast<std::size_t>(second);
  // The signed values are tested as well, because a negative position turns into a huge index in
  // the casts above. A bad position returns before anything is stored.
  if (first < 0 || second < 0 || a >= team.size() || b >= team.size()) return;
  std::swap(team[a], team[b]);
  StoreTeam(team);
  if (HeroShellLinks* shell = ui::kit::Seated(m_Heroes)) shell->SwapHeroVisors(first, second, m_SelectedHeroId);
  Setup(m_SelectedHeroId, true);
}

void PopupCharacterSelectionHandler::ButtonCollectionClicked(int position) {
  if (!GameUtils::CanProcessInput()) return;
  const MenusShellLinks* menus = ui::kit::Seated(m_Shell);
  HeroShellLinks* shell = ui::kit::Seated(m_Heroes);
  if (menus == nullptr || shell == nullptr || menus->IsTutorialRunning()) return;
  if (position < 0 || static_cast<std::size_t>(position) >= m_TeamHeroes.size()) return;
  const HeroDef* hero = m_TeamHeroes[static_cast<std::size_t>(position)];
  if (hero == nullptr) return;
  // The hero comes from m_TeamHeroes, so this set-up only marks it as edited and replaces nobody.
  // It is skipped in edit mode, where a member is already selected.
  if (!m_EditMode) Setup(hero->m_Id, true);
  shell->Handle3DHeroesVisualization(true, false);
  shell->SetCharacterDetailsSection(*hero, m_PlayMode == PlayMode::EVENT);
  // The screen is hidden last, once the shell has received the hero and the event flag;
  // ShowScreenAgain brings it back.
  GetObject().SetActive(false);
}

// ---- the add-to-party voice line ----

engine::Task PopupCharacterSelectionHandler::PlayAddToPartyVoiceLine() {
  if (m_VoiceLineLoaded) {
    ReleaseVoiceLine();
    // The former run has to stop: on waking after its clip's length it would call ReleaseVoiceLine
    // and take away the clip loaded by this run.
    if (m_PreviousVoiceLineRoutine.IsRunning()) GetEngine().StopTask(m_PreviousVoiceLineRoutine);
  }
  const HeroDef* hero = m_Hero;
  if (hero == nullptr) co_return;
  const std::vector<std::string>* lines = hero->GetVoicelineRefs().At(VoiceLineType::ADD_TO_PARTY);
  if (lines == nullptr || lines->empty()) co_return;
  // Raised before the first wait, so a pick made while the clip is still loading finds it set and
  // cleans up first.
  m_VoiceLineLoaded = true;
  // Both bounds are included, so three lines give 0 to 2. The check for an empty list above keeps
  // size() - 1 from wrapping around.
  std::uniform_int_distribution<std::size_t> pick(0, lines->size() - 1);
  std::random_device device;
  // A copy, so the address stays valid across the wait below.
  const std::string address = (*lines)[pick(device)];
  // By the next frame SetHero has finished storing the started task in m_VoiceLineRoutine, which
  // is copied further down.
  co_await engine::NextFrame();
  m_VoiceLineHandle = GetEngine().Facility<engine::Assets>().Load<engine::AudioClip>(address);
  m_PreviousVoiceLineRoutine = m_VoiceLineRoutine;
  co_await engine::Until([this] { return m_VoiceLineHandle.IsDone(); });
  const engine::AudioClipRef clip = m_VoiceLineHandle.Shared();
  // A failed load leaves m_VoiceLineLoaded true, so the handle is released by the next run or by
  // OnDisabled.
  if (clip == nullptr) {
    GameUtils::GameLog::LogError("Error loading ADD_TO_PARTY addressable voiceline", true);
    co_return;
  }
  GameUtils::PlayVoiceLine(clip, false);
  // Waits out the clip before the release, so the sound is not taken away while it plays.
  co_await engine::Seconds(clip->length);
  ReleaseVoiceLine();
}

}  // namespace menus

// The hero details' back action, one inner panel per call, and at the last
// layer the save (one PUT of the pending selection, behind the blocker) or
// the discard of the pending selection; the reloads after a change of the
// player's data.
#include <string>

#include "content/defs/hero_def.h"
#include "content/defs/hero_variant_def.h"
#include "core/text/translation.h"
#include "core/utils/manager_access.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/render/virtual_camera.h"
#include "menus/hero_details/panel_hero_level_up_handler.h"
#include "menus/hero_details/panel_tracking_handler.h"
#include "menus/hero_details/popup_character_details_handler.h"
#include "menus/links/hero_shell_links.h"
#include "menus/links/menus_shell_links.h"
#include "menus/links/pending_selection.h"
#include "menus/links/section_screen.h"
#include "menus/perks/panel_perks_handler.h"
#include "menus/perks/perks_visor_handler.h"
#include "menus/skill_book/popup_skillbook_handler.h"
#include "menus/tutorials/tutorial_menus_manager.h"
#include "model/player/player_data.h"
#include "model/tournament/tournament_player.h"
#include "net/session/session_access.h"
#include "ui/kit/controls.h"
#include "ui/popups/popups_manager.h"

namespace menus {

namespace {

bool Shown(const engine::Ref<engine::Object>& ref) {
  const engine::Object* object = ref.Get();
  return object != nullptr && object->ActiveSelf();
}

// Gives 0 without a tutorial manager, which CloseCharacterDetails treats like any stage other than
// 5: a running tutorial then keeps the details open.
int TutorialStage(const MenusShellLinks& shell) {
  const TutorialMenusManager* tutorial = shell.MenusTutorial();
  return tutorial != nullptr ? tutorial->GetTutorialStage() : 0;
}

}  // namespace

// Closes at most one panel and tells whether it did; the order of the tests decides which goes
// first when several are shown. With lore and perks both shown, the first call hides the lore and
// the second the perks.
bool PopupCharacterDetailsHandler::CloseSidePanel() {
  const auto restore = [this] {
    ui::kit::SetShown(m_ContainerLeft, true);
    ui::kit::SetShown(m_ContainerHeroPanel, true);
    ui::kit::SetShown(m_ContainerSkinsPanel, true);
    ui::kit::SetShown(m_PerksVisor, true);
    SetCameraPriority(0);
  };
  if (Shown(m_ContainerLorePanel)) {
    ui::kit::SetShown(m_ContainerLorePanel, false);
    return true;
  }
  if (Shown(m_ContainerPanelHeroInfo)) {
    ui::kit::SetShown(m_ContainerPanelHeroInfo, false);
    return true;
  }
  if (PanelPerksHandler* perks = m_PanelPerks.Get(); perks != nullptr && perks->IsShown()) {
    perks->Show(false);
    restore();
    SetupPerkSlots();
    SetupUltimateCard();
    return true;
  }
  if (PanelTrackingHandler* tracking = m_PanelTracking.Get(); tracking != nullptr && tracking->IsShown()) {
    tracking->Show(std::nullopt, false);
    restore();
    return true;
  }
  if (PanelHeroLevelUpHandler* levelUp = m_PanelHeroLevelUp.Get(); levelUp != nullptr && levelUp->IsShown()) {
    levelUp->Show(false);
    return true;
  }
  return false;
}

// True means the details are being left; false means this call was spent on an inner layer, was
// refused, or waits for the save. The layers go from the inside out: book, side panel, tutorial
// popup, then the selection.
bool PopupCharacterDetailsHandler::CloseCharacterDetails() {
  if (m_SkillbookIsOpen) {
    // The book leaves its inner states (equipping, open card buttons) first.
    PopupSkillbookHandler* book = GetObject().GetInChildren<PopupSkillbookHandler>(true);
    if (book != nullptr && !book->HandleClose()) return false;
    m_SkillbookIsOpen = false;
    // In event mode the same call goes on to the layers below; otherwise closing the book uses up
    // the press.
    if (!m_IsEventMode) return false;
  }
  if (CloseSidePanel()) return false;
  const MenusShellLinks* shell = ui::kit::Seated(m_Shell);
  if (shell == nullptr) return false;
  // Placed after the inner layers, so a running tutorial still lets the book and panels close but
  // lets the screen go only at stage 5.
  if (shell->IsTutorialRunning() && TutorialStage(*shell) != 5) return false;
  if (m_ShowingTutorialPopup) {
    ui::kit::SetShown(m_TutorialPopup, false);
    m_ShowingTutorialPopup = false;
    return false;
  }
  if (m_DisplayedVariant == nullptr) {
    // Left before its hero came in: what was on its way goes all the same.
    AfterLeaving();
    return true;
  }
  if (m_SelectedSkin) {
    Model::PlayerData* player = GameUtils::GetPlayerData();
    const HeroDef* hero = m_DisplayedVariant->m_ParentHero.Get();
    // Written before the pending test below, so the test runs on player data that already holds
    // the chosen skin; a skin the player does not own is not written.
    if (player != nullptr && hero != nullptr && player->OwnsHeroVariant(m_SelectedSkin->m_DefId.value_or(""))) {
      player->SetHeroSkin(hero->m_Id, *m_SelectedSkin);
    }
    if (HasPendingSelection(m_IsEventMode, ui::kit::Seated(m_TournamentPlayer))) {
      if (ui::PopupsManager* popups = ui::kit::Seated(m_Popups)) {
        // Blocked only with a blocker to show: the save's answer, or its
        // discard, lets the input go again.
        GameUtils::BlockInput(true);
        // The blocker keeps both actions past this popup (its discard comes
        // with a later press).
        engine::Ref<PopupCharacterDetailsHandler> self(this);
        popups->ShowPopupBlocker(
            GameUtils::GetTranslation("MISC/TID_SAVING_CHANGES"),
            [self](std::function<void(BackendResponseCode)> done) {
              if (PopupCharacterDetailsHandler* details = self.Get()) details->SaveSelection(std::move(done));
            },
            [self] {
              if (PopupCharacterDetailsHandler* details = self.Get()) details->DiscardSelection();
            });
      }
      // The screen stays for now: the OnGoBack in a successful save or in the discard takes up the
      // leaving again.
      return false;
    }
  }
  SelectSkillSelector(nullptr);
  AfterLeaving();
  const HeroShellLinks* heroes = ui::kit::Seated(m_Heroes);
  if (shell->CurrentSection() == SECTIONS::CHARACTER_SELECTION && heroes != nullptr) {
    if (SectionScreen* selection = heroes->SectionScreenOf(SECTIONS::CHARACTER_SELECTION)) selection->Setup();
  }
  return true;
}

void PopupCharacterDetailsHandler::AfterLeaving() {
  if (HeroShellLinks* shell = ui::kit::Seated(m_Heroes)) shell->AfterClosingCharacterDetailsCaller();
  // Inside ClosePopup only a note is left, and that method closes the popup itself; asking the
  // manager here would start a second close within the first.
  if (m_InManagerClose) {
    m_LeaveRequested = true;
    return;
  }
  if (!GetObject().ActiveSelf()) return;
  ui::PopupsManager* popups = ui::kit::Seated(m_Popups);
  if (popups == nullptr) return;
  // Raised just around the manager's call, so that a ClosePopup arriving through it goes straight
  // to the base class, while a later one walks the layers again.
  m_LeaveAccepted = true;
  popups->ClosePopup(&GetObject());
  m_LeaveAccepted = false;
}

// Turns a close from outside into one step back. With the perks panel open, CloseCharacterDetails
// hides the panel, m_LeaveRequested stays false and the popup stays; with no layer left,
// AfterLeaving raises the flag and the base class closes it.
bool PopupCharacterDetailsHandler::ClosePopup(bool byManager, bool runDefault) {
  if (m_LeaveAccepted) return ui::PopupHandler::ClosePopup(byManager, runDefault);
  // A close asked for while the step back is still running is refused, or the layers would be
  // walked twice.
  if (m_InManagerClose) return false;
  m_InManagerClose = true;
  m_LeaveRequested = false;
  MenusShellLinks* shell = ui::kit::Seated(m_Shell);
  if (shell != nullptr && shell->CurrentSection() == SECTIONS::CHARACTER_DETAILS) {
    shell->OnGoBack();
  } else {
    CloseCharacterDetails();
  }
  m_InManagerClose = false;
  const bool leave = m_LeaveRequested;
  m_LeaveRequested = false;
  return leave && ui::PopupHandler::ClosePopup(byManager, runDefault);
}

void PopupCharacterDetailsHandler::OnCharacterDetailsClose() {
  // The close control leaves as the back key does: through the menus, so
  // that the section changes with the screen.
  MenusShellLinks* shell = ui::kit::Seated(m_Shell);
  if (shell != nullptr && shell->CurrentSection() == SECTIONS::CHARACTER_DETAILS) {
    shell->OnGoBack();
    return;
  }
  CloseCharacterDetails();
}

// The answer goes one of three ways: a success with the popup and player data still there is
// committed and goes back, a selection error resets the pending selection and reloads the popup in
// place, and other codes only reach done, the pending selection left as it is.
void PopupCharacterDetailsHandler::SaveSelection(std::function<void(BackendResponseCode)> done) {
  // Not a task of this popup: a save that was answered is kept, and the
  // blocker told, also when the popup went meanwhile.
  engine::Ref<PopupCharacterDetailsHandler> self(this);
  // Copied, because the answer may come when the popup can no longer be asked.
  const bool eventMode = m_IsEventMode;
  // The entry is read again when the answer comes, also for a screen gone
  // meanwhile.
  const auto answered = [self, eventMode, done, tournament = m_TournamentPlayer](
                            BackendResponseCode code, const std::optional<Model::SelectionErrorResponse>& error) {
    GameUtils::BlockInput(false);
    PopupCharacterDetailsHandler* details = self.Get();
    Model::PlayerData* player = GameUtils::GetPlayerData();
    if (code == BackendResponseCode::SUCCESS && details != nullptr && player != nullptr) {
      const HeroVariantDef* variant = details->m_DisplayedVariant;
      const HeroDef* hero = variant != nullptr ? variant->m_ParentHero.Get() : nullptr;
      const std::optional<Model::HeroId> selected =
          hero != nullptr ? player->GetSelectedHeroId(hero->m_Id) : std::nullopt;
      if (eventMode) {
        if (Model::TournamentPlayer* entry = ui::kit::Seated(tournament)) entry->ApplySelection();
      } else {
        player->CommitSelection();
      }
      // Fetched before done runs, so the OnGoBack after it does not need details to be alive
      // still.
      HeroShellLinks* heroes = ui::kit::Seated(details->m_Heroes);
      MenusShellLinks* shell = ui::kit::Seated(details->m_Shell);
      if (heroes != nullptr && hero != nullptr && selected)
        heroes->ReloadHero(hero->m_Id, selected->m_DefId.value_or(""));
      if (done) done(code);
      if (shell != nullptr) shell->OnGoBack();
      return;
    }
    if (code == BackendResponseCode::SELECTION_ERROR && player != nullptr) {
      if (error) player->ApplySelectionError(*error);
      // Reset even when the answer carried no error details or the popup is gone.
      ResetPendingSelection(eventMode, ui::kit::Seated(tournament));
      if (details != nullptr) details->ReloadPopup();
    }
    if (done) done(code);
  };
  PutPendingSelection(eventMode, ui::kit::Seated(m_TournamentPlayer), answered);
}

void PopupCharacterDetailsHandler::DiscardSelection() {
  // First of all, since the early return below would otherwise leave the input blocked.
  GameUtils::BlockInput(false);
  ResetPendingSelection(m_IsEventMode, ui::kit::Seated(m_TournamentPlayer));
  const Model::PlayerData* player = GameUtils::GetPlayerData();
  const HeroDef* hero = m_DisplayedVariant != nullptr ? m_DisplayedVariant->m_ParentHero.Get() : nullptr;
  // Read again after the reset: the discarded skin, if left here, would be written back to the
  // player data by the next CloseCharacterDetails.
  if (player != nullptr && hero != nullptr) m_SelectedSkin = player->GetSelectedHeroId(hero->m_Id);
  HeroShellLinks* heroes = ui::kit::Seated(m_Heroes);
  MenusShellLinks* shell = ui::kit::Seated(m_Shell);
  if (shell == nullptr) return;
  if (hero != nullptr && heroes != nullptr) heroes->ReloadHero(hero->m_Id, "");
  shell->OnGoBack();
}

void PopupCharacterDetailsHandler::ReloadPopup() {
  // Cleared so that the next back press is not spent on a book from before the reload.
  m_SkillbookIsOpen = false;
  Model::PlayerData* player = GameUtils::GetPlayerData();
  if (player == nullptr) return;
  player->ResetSelectionRequest();
  const HeroDef* hero = m_DisplayedVariant != nullptr ? m_DisplayedVariant->m_ParentHero.Get() : nullptr;
  if (hero == nullptr) return;
  const std::optional<Model::HeroId> selected = player->GetSelectedHeroId(hero->m_Id);
  // A hero the player does not own keeps what it shows.
  if (!selected) return;
  const HeroVariantDef* variant = player->GetSelectedHeroVariant(hero->m_Id);
  SetDisplayedVariant(variant, selected);
  if (HeroShellLinks* shell = ui::kit::Seated(m_Heroes)) shell->ReloadHero(hero->m_Id, "");
  LoadVariant(variant, selected);
}

// Takes over the given id first, then redoes just the mint button and the collectible; unlike
// ReloadPopup it loads no variant.
void PopupCharacterDetailsHandler::ReloadOnMint(const Model::HeroId& hero) {
  m_CurrentHero = hero;
  SetupMintButton();
  SetupCollectible();
}

}  // namespace menus

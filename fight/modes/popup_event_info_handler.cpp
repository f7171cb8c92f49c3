/*
 * Presents a tournament in a popup and runs the join from its button. BuildEventInfoLayout creates
 * the handler and binds its controls, and Setup then writes the texts and picks which of the join
 * button and closed notice is visible. The tournament given to Setup is not kept: a click reads
 * the current one again and ends in a registration prompt, a "not running" message or
 * JoinTournamentTask. That task makes two backend requests in sequence and closes the popup only
 * when both succeed.
 */
#include "fight/modes/popup_event_info_handler.h"

#include <memory>
#include <string>

#include "core/audio/sound_id.h"
#include "core/errors/backend_response_code.h"
#include "core/errors/error_texts.h"
#include "core/log/game_log.h"
#include "core/slots/manager_slots.h"
#include "core/text/translation.h"
#include "core/time/tolk_date.h"
#include "engine/core/engine.h"
#include "engine/core/while_alive.h"
#include "model/player/player_data.h"
#include "net/endpoints/matches_api.h"
#include "net/session/backend_manager.h"
#include "net/session/session_access.h"
#include "net/session/session_managers.h"
#include "ui/kit/controls.h"
#include "ui/kit/layout_kit.h"
#include "ui/popups/popup_layouts.h"
#include "ui/popups/popups_manager.h"

namespace fight {

namespace {

std::string LocalDateTime(std::int64_t epochMs) { return TolkDate(epochMs, true).ToLocalDateTimeString(); }

// Puts both dates on one line, each behind its translated label: start label, start, " - ", end
// label, end.
std::string DurationLine(const Model::Tournament& tournament) {
  return GameUtils::GetTranslation("POPUPS/TID_START_DATE") + " " + LocalDateTime(tournament.m_StartDate) + " - " +
         GameUtils::GetTranslation("POPUPS/TID_END_DATE") + " " + LocalDateTime(tournament.m_EndDate);
}

// An unbound or vanished label reads as an empty string, so ShownTexts needs no null checks of its
// own.
std::string TextOf(const engine::Ref<engine::Label>& label) {
  const engine::Label* shown = label.Get();
  return shown != nullptr ? shown->Text() : std::string();
}

void LogFailure(BackendResponseCode code) { GameUtils::GameLog::LogError(GameUtils::GetErrorText(code), true); }

}  // namespace

// The ids registered here must match the call ids BuildEventInfoLayout gives the buttons, since a
// click finds its method by that id.
PopupEventInfoHandler::PopupEventInfoHandler(const PopupEventInfoServices& services)
    : PopupEventInfoServices(services) {
  RegisterCall(EventInfoControls::kJoin, &PopupEventInfoHandler::OnJoinClicked);
  RegisterCall(EventInfoControls::kExit, &PopupEventInfoHandler::Close);
}

void PopupEventInfoHandler::Setup(const Model::Tournament* tournament) {
  if (tournament == nullptr) {
    GameUtils::GameLog::LogError("event information popup opened without a tournament");
    // The loop goes over pointers to the handles, so it writes through the members themselves
    // without copying them.
    for (const auto* label : {&m_EventInfoName, &m_EventInfoSubtitle, &m_EventInfoDescription, &m_EventInfoDuration}) {
      ui::kit::SetText(*label, "");
    }
    ui::kit::SetShown(m_JoinButton, false);
    ui::kit::SetShown(m_EventIsClosed, true);
    return;
  }
  // A tournament without information falls back to a default one, and each missing field to "", so
  // no text of a previously shown tournament stays behind.
  const Model::Tournament::TournamentInformation info =
      tournament->m_Information.value_or(Model::Tournament::TournamentInformation{});
  ui::kit::SetText(m_EventInfoName, info.m_Name.value_or(""));
  ui::kit::SetText(m_EventInfoSubtitle, info.m_Summary.value_or(""));
  ui::kit::SetText(m_EventInfoDescription, info.m_Description.value_or(""));
  ui::kit::SetText(m_EventInfoDuration, DurationLine(*tournament));
  // While it runs, a player without a tournament record sees the join button, and one who has a
  // record sees neither button nor notice. Outside that time the button is hidden in both cases,
  // and only a tournament that has ended turns the notice on.
  if (tournament->IsRunning()) {
    ui::kit::SetShown(m_JoinButton, GameUtils::GetTournamentPlayer() == nullptr);
    ui::kit::SetShown(m_EventIsClosed, false);
    return;
  }
  ui::kit::SetShown(m_JoinButton, false);
  // Before its start the notice keeps whatever it showed last.
  if (tournament->HasEnded()) ui::kit::SetShown(m_EventIsClosed, true);
}

// The checks run in a fixed order: a current tournament must exist, then the registration it may
// require, then it must be running. A player who lacks a required registration is therefore asked
// for it even when the tournament is not running.
void PopupEventInfoHandler::OnJoinClicked() {
  const Model::Tournament* tournament = GameUtils::GetCurrentTournament();
  if (tournament == nullptr) {
    // Callers only offer the join with a current tournament; one that has
    // gone since is reported as the join task would report it.
    LogFailure(BackendResponseCode::UNDEFINED);
    return;
  }
  const Model::PlayerData* player = GameUtils::GetPlayerData();
  // Missing player data counts as not registered, but only matters when the tournament requires a
  // Tolk ID.
  if (tournament->m_TolkIdRequired && (player == nullptr || !player->IsTolk())) {
    ShowRegisterFirst();
    return;
  }
  if (tournament->IsRunning()) {
    engine::StartTask(*this, JoinTournamentTask());
    return;
  }
  ShowNotRunning(*tournament);
}

void PopupEventInfoHandler::ShowRegisterFirst() {
  ui::PopupsManager* popups = m_Popups;
  if (popups == nullptr) return;
  // The callbacks run after this method has returned, so they hold a Ref and ask it for the
  // manager at the time of the click instead of keeping the raw pointer.
  engine::Ref<ui::PopupsManager> manager(popups);
  popups->ShowPopupConfirmation({.title = GameUtils::GetTranslation("POPUPS/TID_ATTENTION"),
                                 .text = GameUtils::GetTranslation("POPUPS/TID_NEED_TO_REGISTER_Tolk_ID"),
                                 .confirmText = GameUtils::GetTranslation("LOGIN/TID_REGISTER"),
                                 .onConfirm =
                                     [manager] {
                                       if (ui::PopupsManager* m = manager.Get()) {
                                         m->ShowPopup(ui::PopupKind::ACCOUNT, true);
                                       }
                                     },
                                 .cancelText = GameUtils::GetTranslation("MISC/TID_BUTTON_CANCEL"),
                                 .onCancel =
                                     [manager] {
                                       if (ui::PopupsManager* m = manager.Get()) m->CloseLastShownPopup();
                                     }});
}

void PopupEventInfoHandler::ShowNotRunning(const Model::Tournament& tournament) {
  ui::PopupsManager* popups = m_Popups;
  if (popups == nullptr) return;
  // OnJoinClicked comes here only when IsRunning is false, so a tournament that has started must
  // be over. One that starts tomorrow gives false and the "not started" text.
  const bool ended = tournament.HasStarted();
  popups->ShowPopupConfirmation(
      {.title = GameUtils::GetTranslation("POPUPS/TID_TEXT_ERROR"),
       .text = GameUtils::GetTranslation(ended ? "POPUPS/TID_TOURNAMENT_ENDED" : "POPUPS/TID_TOURNAMENT_NOT_STARTED"),
       .confirmText = GameUtils::GetTranslation("POPUPS/TID_TEXT_ACCEPT"),
       .onConfirm = engine::WhileAlive(*this, [ended](PopupEventInfoHandler& handler) {
         if (!ended) return;
         ui::kit::SetShown(handler.m_JoinButton, false);
         ui::kit::SetShown(handler.m_EventIsClosed, true);
       })});
}

void PopupEventInfoHandler::BlockInput(bool block) {
  if (InputControl* input = ui::kit::Seated(m_Input)) input->BlockInput(block);
}

void PopupEventInfoHandler::SetJoinInteractable(bool interactable) {
  if (engine::Button* join = m_JoinButton.Get()) join->SetInteractable(interactable);
}

// Input and the join button are blocked before the first request, so a second click cannot start
// another join while this one waits. Both are released on the single path after the requests,
// before the result is examined, which leaves the popup usable after a failure.
engine::Task PopupEventInfoHandler::JoinTournamentTask() {
  BlockInput(true);
  SetJoinInteractable(false);
  // The result is shared with the callback, so the value stays valid for as long as either the
  // task or a copy of the callback holds it.
  auto result = std::make_shared<BackendResponseCode>(BackendResponseCode::UNDEFINED);
  auto store = [result](BackendResponseCode code) { *result = code; };
  co_await net::MatchesApi::JoinTournament(store);
  if (*result != BackendResponseCode::SUCCESS) {
    LogFailure(*result);
  } else {
    *result = BackendResponseCode::UNDEFINED;
    net::BackendManager* backend = ui::kit::Seated(m_Backend);
    if (GameUtils::GetCurrentTournament() != nullptr && backend != nullptr) {
      co_await backend->RequestTournamentPlayer(store);
    }
    if (*result != BackendResponseCode::SUCCESS) LogFailure(*result);
  }
  SetJoinInteractable(true);
  BlockInput(false);
  // Success here means that the enrolment and the fetch of the player's record both went through.
  if (*result != BackendResponseCode::SUCCESS) co_return;
  if (AudioPlayback* audio = ui::kit::Seated(m_Audio)) audio->PlaySound(SoundId::CLAIM_ITEM);
  ClosePopup(false, true);
}

// Reports what is on display, leaving out the description. The join button's label is listed only
// while its object is active, so an enrolled player's popup reports no buttons.
ui::PopupTexts PopupEventInfoHandler::ShownTexts() const {
  ui::PopupTexts texts;
  texts.title = TextOf(m_EventInfoName);
  texts.text = TextOf(m_EventInfoSubtitle);
  texts.subtext = TextOf(m_EventInfoDuration);
  if (const engine::Button* join = m_JoinButton.Get(); join != nullptr && join->GetObject().ActiveSelf()) {
    texts.buttons.push_back(ui::kit::LabelOf(m_JoinButton));
  }
  return texts;
}

void BuildEventInfoLayout(engine::Object& root, const PopupEventInfoServices& services) {
  using C = EventInfoControls;
  ui::BuildPopupWindow(root);
  // The handler has to exist before the buttons, which take it as the target of their clicks.
  auto& h = root.Add<PopupEventInfoHandler>(services);
  h.m_PopupType = ui::PopupKind::EVENT_INFO;
  // The four labels start blank, as Setup supplies their texts.
  h.m_EventInfoName = &ui::kit::Label(root, C::kName, "", {0.0f, 240.0f}, {820.0f, 60.0f});
  h.m_EventInfoSubtitle = &ui::kit::Label(root, C::kSubtitle, "", {0.0f, 180.0f}, {820.0f, 50.0f});
  h.m_EventInfoDescription = &ui::kit::Label(root, C::kDescription, "", {0.0f, 60.0f}, {820.0f, 170.0f});
  h.m_EventInfoDuration = &ui::kit::Label(root, C::kDuration, "", {0.0f, -60.0f}, {820.0f, 50.0f});
  // The notice starts hidden: a tournament not started yet keeps it so.
  engine::Label& closed =
      ui::kit::Label(root, C::kEventIsClosed, "MISC/TID_BUTTON_CLOSED", {0.0f, -140.0f}, {820.0f, 50.0f});
  closed.GetObject().SetActive(false);
  h.m_EventIsClosed = &closed.GetObject();
  h.m_JoinButton =
      &ui::kit::Button(root, C::kJoin, "MISC/TID_BUTTON_JOIN", {-190.0f, -230.0f}, {320.0f, 90.0f}, h, C::kJoin);
  h.m_ExitButton =
      &ui::kit::Button(root, C::kExit, "MISC/TID_BUTTON_CLOSE", {190.0f, -230.0f}, {320.0f, 90.0f}, h, C::kExit);
}

}  // namespace fight

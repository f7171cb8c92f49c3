/*
 * Requests the player's raid batch, sorts it by score and deals its players into promotion,
 * staying and demotion lists, with a pinned copy of the player's own row. OnStart sends the
 * request, a coroutine waits for the answer, and Setup builds the rows or the warning box shows
 * the error. m_Batch and m_BatchShown carry the progress across hiding and showing, so that an
 * interrupted wait is taken up again without a second request.
 */
#include "menus/rankings/popup_ranking_pve_handler.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include "content/describe/description_text_builder.h"
#include "content/game_utils/league_utils.h"
#include "core/errors/error_texts.h"
#include "core/paths/endpoints.h"
#include "core/text/translation.h"
#include "core/utils/player_names.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_node.h"
#include "menus/rankings/leaderboard_rows.h"
#include "menus/rankings/league_summary.h"
#include "menus/rankings/popup_ranking_info.h"
#include "menus/rankings/ranking_player_slot_pve.h"
#include "menus/rankings/ranking_slots.h"
#include "model/player/player_data.h"
#include "model/replies/vorn_response.h"
#include "net/rest/backend_reply.h"
#include "net/rest/rest_client_helper.h"
#include "net/session/session_access.h"
#include "ui/kit/controls.h"

namespace menus {

namespace {

void Rebuild(const engine::Ref<engine::Object>& container) {
  if (engine::Object* object = container.Get()) {
    if (auto* rect = object->Get<engine::RectNode>()) engine::RebuildLayoutNow(*rect);
  }
}

// The largest whole number not above the single-precision product.
std::int32_t FloorOfShare(float share, std::size_t players) {
  // `share` is a fraction of one, and rounding down never grants a partial place: 0.25 of 10
  // players is 2.5 and gives 2.
  return static_cast<std::int32_t>(std::floor(share * static_cast<float>(players)));
}

}  // namespace

PopupRankingPveHandler::PopupRankingPveHandler(const PopupRankingPveServices& services)
    : PopupRankingPveServices(services) {
  RegisterCall("OpenInfoPopup", &PopupRankingPveHandler::OpenInfoPopup);
}

void PopupRankingPveHandler::OnEnabled() {
  // Repeats the error of an earlier failed answer when the panel is shown again. SUCCESS and
  // UNDEFINED both mean that there is no error to show.
  if (m_LastErrorCode != BackendResponseCode::SUCCESS && m_LastErrorCode != BackendResponseCode::UNDEFINED) {
    ui::kit::SetShown(m_WarningBox, true);
    ui::kit::SetText(m_WarningText, GameUtils::GetErrorText(m_LastErrorCode));
  }
  // Hidden before the answer came: the same request is waited for again.
  if (m_Batch && !m_BatchShown) engine::StartTask(*this, ShowBatchWhenAnswered());
}

void PopupRankingPveHandler::OnStart() {
  // RequestBatch fills m_Batch and nothing here empties it, so the batch is requested once for
  // this panel, even after a failure.
  if (!m_Batch) engine::StartTask(*this, RequestBatch());
}

void PopupRankingPveHandler::SetupPlayer() {
  const Model::PlayerData* player = GameUtils::GetPlayerData();
  if (player == nullptr) return;
  const Raid::League league = player->m_LeaguePVE;
  const Raid::Division division = player->m_DivisionPVE;
  std::string text = DescriptionTextBuilder::GetLeagueName(league);
  // The top league has no divisions to name, so its text is the league name alone;
  // ShowLeaguePictures applies the same condition to the picture.
  if (division != Raid::Division::NONE && league != Raid::League::QUILLMAR)
    text += " " + DescriptionTextBuilder::GetDivisionText(division);
  ui::kit::SetText(m_Rank, GameUtils::ColorByLeague(text, league));
  ui::kit::SetText(m_Trophies, RaidScoreText(player->m_RaidProgress.m_Score));
  ShowLeaguePictures(m_Ring.Get(), m_Division.Get(), league, division, LeagueTrophy::RING);
}

// Three-way comparison for descending scores: 300 against 200 gives -1 and puts `a` first, equal
// scores give 0.
std::int32_t PopupRankingPveHandler::PlayerGoesFirstInRanking(const Entry& a, const Entry& b) {
  return b.m_Score < a.m_Score ? -1 : (b.m_Score > a.m_Score ? 1 : 0);
}

void PopupRankingPveHandler::Setup(Model::BatchInstanceData batch) {
  // The old rows go first, since the loop below only adds rows.
  ClearRows(m_PromoContainer.Get());
  ClearRows(m_NormalContainer.Get());
  ClearRows(m_DemoteContainer.Get());
  SetupPlayer();
  std::vector<Entry> players = batch.m_Players.value_or(std::vector<Entry>{});
  // The sort is stable, so players with equal scores keep the order in which the batch listed
  // them.
  std::stable_sort(players.begin(), players.end(),
                   [](const Entry& a, const Entry& b) { return PlayerGoesFirstInRanking(a, b) < 0; });
  // promoteCount is the last promoted place and demoteFrom the last staying one. With 10 players
  // and shares of 0.25 each, they are 2 and 10 - 2 = 8: places 1 and 2 rise, 3 to 8 stay, 9 and 10
  // fall.
  const std::int32_t promoteCount = FloorOfShare(batch.m_PromotePercentage, players.size());
  const std::int32_t demoteFrom =
      static_cast<std::int32_t>(players.size()) - FloorOfShare(batch.m_DemotePercentage, players.size());
  const Model::PlayerData* self = GameUtils::GetPlayerData();
  const std::string ownId = self != nullptr ? self->m_Id.value_or("") : "";
  const engine::Object* prefab = m_PrefabSlotPVE.Get();
  bool promotions = false;
  bool demotions = false;
  bool ownShown = false;
  std::int32_t position = 0;
  for (const Entry& entry : players) {
    ++position;
    engine::Object* container = nullptr;
    // Promotion is tested first, so it wins if the two shares overlap.
    if (position <= promoteCount) {
      container = m_PromoContainer.Get();
      promotions = true;
    } else if (position <= demoteFrom) {
      container = m_NormalContainer.Get();
    } else {
      container = m_DemoteContainer.Get();
      demotions = true;
    }
    // The flags only ever turn true, so after the last player each heading matches whether its
    // section received a place. This stands before the `continue` so that a missing container or
    // template does not affect the headings.
    ui::kit::SetShown(m_PromoParent, promotions);
    ui::kit::SetShown(m_StayParent, true);
    ui::kit::SetShown(m_DemoteParent, demotions);
    if (container == nullptr || prefab == nullptr) continue;
    engine::Object& made = engine::Instantiate(*prefab, container);
    made.SetActive(true);
    const std::string id = entry.m_Id.value_or("");
    // An entry without an id never counts as the player's own, although both ids fall back to the
    // same empty string.
    const bool own = self != nullptr && entry.m_Id.has_value() && id == ownId;
    const std::string name = GameUtils::GetPlayerDisplayName(id, entry.m_Username.value_or(""), false);
    if (auto* row = made.Get<RankingPlayerSlotPVE>()) {
      // The row receives the weekly number less the entry's tickets, so an entry holding all of
      // them is shown with 0.
      row->Setup(own, position, name, kWeeklyTickets - entry.m_RaidTickets, entry.m_Score);
    }
    // The player's row appears twice, in its section and in the pinned slot, with the same place
    // and score; the pinned one also takes the weekly total.
    if (RankingPlayerSlot* pinned = m_OwnRow.Get(); own && pinned != nullptr) {
      pinned->GetObject().SetActive(true);
      pinned->Setup(true, position, name, kWeeklyTickets - entry.m_RaidTickets, kWeeklyTickets, entry.m_Score);
      ownShown = true;
    }
  }
  // Hides the pinned row when the batch does not contain the player, so that it cannot keep values
  // from before.
  if (RankingPlayerSlot* pinned = m_OwnRow.Get(); pinned != nullptr && !ownShown) pinned->GetObject().SetActive(false);
  // The inner lists are laid out before the main container, which can then be arranged around
  // their new sizes.
  Rebuild(m_PromoContainer);
  Rebuild(m_NormalContainer);
  Rebuild(m_DemoteContainer);
  Rebuild(m_MainContainer);
}

void PopupRankingPveHandler::OpenInfoPopup() { ShowPopupRankingInfo(m_Popups, false); }

engine::Task PopupRankingPveHandler::RequestBatch() {
  // Stored before the first suspension, so that OnEnabled finds the request if the panel is hidden
  // during the wait.
  m_Batch = net::RestClientHelper::Get<BatchReply>(std::string(GameUtils::Endpoints::RankingsRaidPve), {}, {});
  ui::kit::SetShown(m_WarningBox, true);
  ui::kit::SetText(m_WarningText, GameUtils::GetTranslation("LOGIN/TID_TEXT_LOADING"));
  co_await engine::NextFrame();
  co_await ShowBatchWhenAnswered();
}

engine::Task PopupRankingPveHandler::ShowBatchWhenAnswered() {
  // Needs m_Batch to be set, which both callers ensure. A successful answer may lack a payload;
  // Setup then gets an empty batch, which clears the lists and hides the pinned row.
  const auto reply = co_await net::Reply(*m_Batch, net::PayloadRule::Optional);
  // Set for failures as well, so that a later OnEnabled does not wait for an answer already
  // handled.
  m_BatchShown = true;
  if (reply.Ok()) {
    ui::kit::SetShown(m_WarningBox, false);
    Setup(reply.Payload() != nullptr ? *reply.Payload() : Model::BatchInstanceData{});
    co_return;
  }
  // The code is remembered for OnEnabled only when the backend's envelope arrived; otherwise the
  // error is shown now and m_LastErrorCode keeps its value.
  if (reply.envelope != nullptr) m_LastErrorCode = reply.code;
  ui::kit::SetShown(m_WarningBox, true);
  ui::kit::SetText(m_WarningText, GameUtils::GetErrorText(reply.code));
  // Setup did not run on this path, so the player's league and score are filled in here, beside
  // the error.
  SetupPlayer();
}

}  // namespace menus

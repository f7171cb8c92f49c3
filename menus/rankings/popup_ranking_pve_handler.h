// `PopupRankingPveHandler`: the PvE tab of the rankings popup: the player's
// raid league, division, ring and score, and the ranking of the player's
// raid batch, asked for once in the panel's life, sorted by score and split
// into its promotion, stay and demotion zones, with the player's own row
// (place, raid progress in tickets, score) pinned above them.
#pragma once

#include <cstdint>
#include <optional>

#include "core/errors/backend_response_code.h"
#include "engine/core/component.h"
#include "engine/core/task.h"
#include "engine/core/tracked.h"
#include "model/documents/ranking_documents.h"
#include "model/replies/vorn_response.h"
#include "net/rest/rest_outcome.h"
#include "ui/kit/refs.h"
#include "ui/kit/services.h"

namespace engine {
class Image;
class Label;
class Object;
}  // namespace engine

namespace ui {
class PopupsManager;
}

namespace menus {

// What the raid ranking uses of the rest of the game.
struct PopupRankingPveServices : ui::kit::Services<PopupRankingPveServices> {
  // The ranking information popup.
  ui::PopupsManager* m_Popups = nullptr;
};

class RankingPlayerSlot;

// The handles of `PopupRankingPveHandler` its layout binds, in one value the
// compiler copies.
struct PopupRankingPveRefs : ui::kit::Refs<PopupRankingPveRefs> {
  engine::Ref<engine::Label> m_Rank;
  engine::Ref<engine::Label> m_Trophies;
  engine::Ref<engine::Image> m_Ring;
  engine::Ref<engine::Image> m_Division;
  engine::Ref<engine::Object> m_PrefabSlotPVE;
  engine::Ref<engine::Object> m_MainContainer;
  engine::Ref<engine::Object> m_PromoContainer;
  engine::Ref<engine::Object> m_NormalContainer;
  engine::Ref<engine::Object> m_DemoteContainer;
  engine::Ref<engine::Object> m_PromoParent;
  engine::Ref<engine::Object> m_StayParent;
  engine::Ref<engine::Object> m_DemoteParent;
  engine::Ref<engine::Object> m_WarningBox;
  engine::Ref<engine::Label> m_WarningText;
  // The player's own row; hidden until a batch holding the player arrives.
  engine::Ref<RankingPlayerSlot> m_OwnRow;
};

class PopupRankingPveHandler : public engine::Component, public PopupRankingPveRefs, public PopupRankingPveServices {
 public:
  using Entry = Model::BatchInstanceData::BatchPlayerEntry;
  // The tickets a player has each week.
  static constexpr std::int32_t kWeeklyTickets = 7;

  explicit PopupRankingPveHandler(const PopupRankingPveServices& services = {});
  PopupRankingPveHandler(const PopupRankingPveHandler&) = default;

  BackendResponseCode m_LastErrorCode = BackendResponseCode::UNDEFINED;

  void OnEnabled() override;
  void OnStart() override;

  // The player summary.
  void SetupPlayer();
  void Setup() { SetupPlayer(); }
  // Rebuilds the batch's rows in their zones.
  void Setup(Model::BatchInstanceData batch);
  // Negative when `a` has the higher score: higher scores first.
  static std::int32_t PlayerGoesFirstInRanking(const Entry& a, const Entry& b);
  // The information popup on its raid page.
  void OpenInfoPopup();

 private:
  using BatchReply = Model::VornResponse<Model::BatchInstanceData>;
  engine::Task RequestBatch();
  engine::Task ShowBatchWhenAnswered();

  // The panel's one request; kept so that a panel hidden before the answer
  // shows it when it is shown again.
  std::optional<net::BackendCall<BatchReply>> m_Batch;
  bool m_BatchShown = false;
};

}  // namespace menus

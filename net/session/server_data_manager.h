// `ServerDataManager`: the persistent manager of the server configuration
// (the cloud document its listener delivers) and of the data derived from
// it. Every delivery checks the application version and the maintenance
// time, passes the season to the menus and, while a user is signed in,
// starts a refresh of the derived data (new day, shop items, tournament,
// season, battle passes); refreshes run one after the other. `Setup` ends
// once a first configuration is held, offering a retry after 20 s without
// one. It fills the server data slot of core while it lives.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/manager.h"
#include "core/slots/server_data_view.h"
#include "engine/core/event.h"
#include "model/battle_pass/qx_battle_pass.h"
#include "model/player/account_tables.h"
#include "model/season/season_models.h"
#include "model/server/server_config_data.h"
#include "model/shop/shop_models.h"
#include "model/tournament/tournament.h"
#include "net/session/session_slots.h"
#include "sim/records/enums.h"

namespace net {

enum class ServerDataState : std::int32_t { UNDEFINED = 0, LOADING = 1, READY = 2 };

// One progression reward of the season.
using ProgressionReward = Model::ProgressionRoadReward;

class ServerDataManager : public Manager, public ServerDataView, public ServerConfigReceiver {
 public:
  using UrlKey = Model::ServerConfigData::UrlKey;

  static constexpr float kWaitSeconds = 20.0f;
  static constexpr float kRetryWaitSeconds = 15.0f;

  engine::Event<> m_EventNewServerData;
  std::shared_ptr<Model::GetShopItemsResponse> m_ShopItemsResponse;
  std::shared_ptr<const Model::ServerConfigData> m_ServerConfigData;
  std::shared_ptr<Model::Tournament> m_CurrentTournament;
  std::int32_t m_PendingRequests = 0;
  std::set<std::string> m_ItemsInProcess;
  std::shared_ptr<Model::SeasonResponse> m_CurrentSeason;
  std::vector<ProgressionReward> m_SeasonalRewards;
  std::shared_ptr<Model::QuillmarChestResponse> m_QuillmarChest;
  std::shared_ptr<Model::QXBattlePassData> m_BattlepassData;
  ServerDataState m_CurrentState = ServerDataState::UNDEFINED;

  void OnCreate() override;

  // Ends once a configuration is held.
  engine::Task Setup() override;
  void OnServerConfigValueChange(const platform::DocumentSnapshot& snapshot) override;
  // Checks and stores a configuration, as a delivery does.
  void Apply(const Model::ServerConfigData& config);
  // The refresh of the derived data with `config`.
  engine::Task SetUp(std::shared_ptr<const Model::ServerConfigData> config);
  // The shop list fetched again as a refresh fetches it (after a fetch that
  // failed), once no refresh runs; the data is not ready meanwhile. It
  // raises no new-data event: the screen that asked builds from the list.
  engine::Task ReloadShopItems();
  // The application version passes; otherwise the update popup, and false.
  bool HandleLogin();
  void HandleLogOut();
  bool RequestTournament() const;

  // --- Accessors ------------------------------------------------------------
  bool IsServerConfigDataLoaded() const { return m_ServerConfigData != nullptr; }
  const Model::ServerConfigData* GetServerConfigData() const { return m_ServerConfigData.get(); }
  bool IsReady() const { return m_CurrentState == ServerDataState::READY; }
  std::optional<std::string> GetURL(UrlKey key) const;
  std::optional<std::string> GetURL(UrlKey key, const std::vector<std::string>& arguments) const;
  std::int32_t GetCurrentSeason() const;
  std::int64_t GetEndOfSeason() const;
  std::int32_t GetGuildCreationSoftCost() const;
  std::int32_t GetGuildImageSoftCost() const;
  // The soft-currency price of a nickname change after the free one.
  std::int32_t GetChangeUsernameCost() const;
  std::optional<std::string> GetCurrentPPVersion() const;
  bool IsVersionValid(std::string_view version) const;
  bool IsSetupWaitPopupShown() const { return waitPopupShown_; }

  // ServerDataView.
  bool IsLoaded() const override { return m_IsLoaded; }
  std::string GetCurrentEULAVersion() const override;
  std::string GetActiveBattlepass() const override;
  std::string GetURL(std::string_view keyName) const override;
  // The announced maintenance start of the configuration held; 0 without
  // one.
  std::int64_t GetMaintenanceTime() const override;
  std::string GetWeeklyRaidId() const override;
  // From the daily offers of the shop answer held, priced at `bestElo`.
  std::optional<std::vector<std::string>> GetSingleSkillOfferIds(std::int32_t bestElo) const override;

 private:
  engine::Task VersionAndMaintenance(std::shared_ptr<const Model::ServerConfigData> config);
  void ShowUpdatePopup(const Model::ServerConfigData& config);
  std::string ApplicationVersion() const;

  float waitSeconds_ = 0.0f;
  bool waitPopupShown_ = false;
};

}  // namespace net

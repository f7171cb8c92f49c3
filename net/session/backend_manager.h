// `BackendManager`: the persistent manager of the signed-in player's
// session: the player record and its merge rule, the private account data,
// the player's record in the current tournament, and the backend target
// the REST client addresses with its three local-test flags. It fills the
// backend target slot of core while it lives, and the player slot while a
// record is loaded.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/base/manager.h"
#include "core/errors/backend_response_code.h"
#include "core/slots/backend_target.h"
#include "model/account/user_models.h"
#include "model/fight/match_models.h"
#include "model/player/player_data.h"
#include "model/tournament/tournament_player.h"
#include "net/session/session_player_services.h"
#include "net/session/session_private_data.h"
#include "net/slots/signed_in_player.h"

namespace net {

class BackendManager : public Manager, public BackendTargetSource, public SignedInPlayer {
 public:
  // Null when no record is loaded; shared with every reader.
  std::shared_ptr<Model::PlayerData> m_Player;
  std::shared_ptr<Model::TournamentPlayer> m_TournamentPlayer;
  std::shared_ptr<Model::GetUserResponse> m_PrivateData;
  // The last stored record was not null.
  bool m_PlayerDataLoaded = false;
  bool m_LocalHostTestValidator = false;
  bool m_LocalHostTestMatchMaker = false;
  bool m_LocalHostTestTolkID = false;
  BackendTarget m_BackendPointingTo = BackendTarget::DEV;
  bool m_ServicesInitStarted = false;

  static constexpr std::string_view kDependencyLogPathKey = "cloudDependencyLogPath";

  void OnCreate() override;
  void OnDestroyed() override;
  // Starts the set-up of the outside services once the device is online
  // and the environment is known; it runs once per run.
  void OnUpdate() override;

  // Drops the record, waits a frame and ends.
  engine::Task Setup() override;

  // Stores `player` (null allowed) and returns it; with `keepLocalState`
  // and both records set, the client-side state of the current record is
  // carried over into the new one first.
  std::shared_ptr<Model::PlayerData> SetPlayerData(std::shared_ptr<Model::PlayerData> player, bool keepLocalState);

  Model::GetUserResponse* GetUserPrivate() const { return m_PrivateData.get(); }
  // The private data, made empty first when there is none.
  Model::GetUserResponse& InitializePrivateData();
  void ClearPrivateData() { m_PrivateData.reset(); }
  // Drops the tournament player, the private data and the player record.
  void OnPerformLogout();
  // The application quits: the QUIT event, then the record is dropped.
  void OnApplicationQuit();

  using CodeCallback = std::function<void(BackendResponseCode)>;
  using CodeTextCallback = std::function<void(BackendResponseCode, const std::string&)>;

  // GET "GetPlayerData" with this request's device, system and language
  // headers; a success resets the session and stores the record.
  void RequestPlayerData(CodeTextCallback callback);
  // Each ends once its callback has been called.
  engine::Task RequestPlayerPrivate(CodeCallback callback);
  engine::Task UpdatePlayerPrivate(CodeCallback callback, Model::UpdateUserRequest request);
  engine::Task RequestTournamentPlayer(CodeCallback callback);
  engine::Task AcceptLegal(CodeTextCallback callback, bool licenceAccepted, bool privacyPolicyAccepted);

  // Round actions of an online fight: posts the local player's actions,
  // and fetches the resolved round for the fight controller. Both retry by
  // the gameplay server-error policy with one try less.
  void PostPlayerInputs(const Model::AddRoundInputRequest& request, int triesLeft);
  void GetRoundActions(int retriesLeft);

  // BackendTargetSource.
  BackendTarget GetBackendTarget() const override { return m_BackendPointingTo; }
  bool IsLocalHostTestValidator() const override { return m_LocalHostTestValidator; }
  bool IsLocalHostTestMatchMaker() const override { return m_LocalHostTestMatchMaker; }
  bool IsLocalHostTestTolkID() const override { return m_LocalHostTestTolkID; }

  // SignedInPlayer: applied to the loaded record; nothing without one.
  void AddOrReplaceHeroInstance(const Raid::SkinInstanceData& hero) override;
  bool TrySpendCurrency(Raid::CurrencyType currency, std::int32_t amount) override;
  void AddExperience(std::int32_t amount) override;

 private:
  void StartServices();
  void OnDependencies(bool available, const std::string& status, const std::string& failure);
  void CloudServicesReady();
  engine::Task RequestNotificationPermission();

  SessionPlayerServices playerServices_;
  SessionPrivateData privateData_{*this};
};

}  // namespace net

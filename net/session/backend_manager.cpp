/*
 * Holds the signed-in player's record and publishes it, with the manager's other data, through
 * slots that other code reads. A new or dropped record passes through SetPlayerData, which merges
 * client state if asked, swaps the shared pointer and then fills or empties the player slot, so
 * the record, its loaded flag and the slot change together. OnCreate fills the fixed slots and
 * hooks the cheat answers in.
 */
#include "net/session/backend_manager.h"

#include <memory>

#include "core/log/game_log.h"
#include "core/slots/manager_slots.h"
#include "engine/core/engine.h"
#include "net/rest/rest_transport.h"
#include "net/session/session_access.h"
#include "net/session/session_managers.h"
#include "net/slots/net_slots.h"
#include "net/tracking/tracking_service.h"

namespace net {

void BackendManager::OnCreate() {
  SessionManagersOf(GetEngine()).backend = engine::Ref<BackendManager>(this);
  SlotsOf(GetEngine()).backendTarget.Fill(*this);
  GetEngine().Facility<NetSlots>().player.Fill(*this);
  // The services and the private data are members registered by address, so OnDestroyed has to
  // take them out again.
  Model::PlayerServicesSlot(GetEngine()).Fill(playerServices_);
  SlotsOf(GetEngine()).privateData.Fill(privateData_);
  // A cheat's answer is the account as the backend now holds it.
  GetEngine().Facility<RestTransport>().cheatPlayerDataSink =
      [self = engine::Ref<BackendManager>(this)](const Model::PlayerData& player) {
        // The sink stays in the transport after this manager is gone; the reference then gives
        // null and the answer is ignored.
        if (BackendManager* manager = self.Get())
          manager->SetPlayerData(std::make_shared<Model::PlayerData>(player), true);
      };
}

void BackendManager::OnDestroyed() {
  // The record is not an engine object: its slot is ours to empty.
  ManagerSlots& slots = SlotsOf(GetEngine());
  // Each slot is cleared only while it still points at this manager's object, so an entry filled
  // by another owner survives.
  if (slots.player.Get() == m_Player.get()) slots.player.Clear();
  Slot<Model::PlayerServices>& services = Model::PlayerServicesSlot(GetEngine());
  if (services.Get() == &playerServices_) services.Clear();
  if (slots.privateData.Get() == &privateData_) slots.privateData.Clear();
}

engine::Task BackendManager::Setup() {
  SetPlayerData(nullptr, false);
  co_await engine::NextFrame();
}

std::shared_ptr<Model::PlayerData> BackendManager::SetPlayerData(std::shared_ptr<Model::PlayerData> player,
                                                                 bool keepLocalState) {
  // The merge reads the old record, so it must come before the swap. The first record after a
  // log-out has nothing to merge with and is stored as received.
  if (keepLocalState && player != nullptr && m_Player != nullptr) {
    const ServerDataView* serverData = FindCurrent(&ManagerSlots::serverData);
    player->CarryOverFrom(*m_Player, serverData != nullptr ? serverData->GetActiveBattlepass() : std::string());
  }
  m_Player = std::move(player);
  m_PlayerDataLoaded = m_Player != nullptr;
  ManagerSlots& slots = SlotsOf(GetEngine());
  if (m_Player != nullptr) {
    slots.player.Fill(*m_Player);
  } else {
    slots.player.Clear();
  }
  return m_Player;
}

// Data already held is returned untouched. The reference ends with that object, which a log-out or
// a newly stored answer lets go.
Model::GetUserResponse& BackendManager::InitializePrivateData() {
  if (m_PrivateData == nullptr) m_PrivateData = std::make_shared<Model::GetUserResponse>();
  return *m_PrivateData;
}

void BackendManager::OnApplicationQuit() {
  GameUtils::GameLog::Log("[BackendManager] The application ran for " +
                          std::to_string(GetEngine().GetTime().RealSinceStartupDouble()) + " s");
  if (TrackingService* tracking = GameUtils::GetTrackingService()) {
    tracking->SendTrackingEvent(TrackingService::TrackingEvent::QUIT);
  }
  // With a null record the flag has no effect: nothing is merged.
  SetPlayerData(nullptr, true);
}

void BackendManager::OnPerformLogout() {
  m_TournamentPlayer.reset();
  m_PrivateData.reset();
  SetPlayerData(nullptr, true);
}

void BackendManager::AddOrReplaceHeroInstance(const Raid::SkinInstanceData& hero) {
  if (m_Player != nullptr) m_Player->AddOrReplaceHeroInstance(hero);
}

// Without a record this reads as a refused payment.
bool BackendManager::TrySpendCurrency(Raid::CurrencyType currency, std::int32_t amount) {
  return m_Player != nullptr && m_Player->TrySpendCurrency(static_cast<float>(amount), currency);
}

void BackendManager::AddExperience(std::int32_t amount) {
  if (m_Player != nullptr) m_Player->AddExperience(amount);
}

}  // namespace net

// Recording stand-ins for the net slots: the fight client's sending flag and
// silent re-checks, and the signed-in player's operations, each call kept as
// one line in order.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "net/slots/net_slots.h"

namespace net_testing {

class RecordingFightClient : public FightClientState {
 public:
  bool sendingActions = false;
  std::vector<int> silentRechecks;  // the retries left of each

  bool IsSendingActions() const override { return sendingActions; }
  void RepeatCheckMatchSilent(int retriesLeft) override { silentRechecks.push_back(retriesLeft); }
};

// Holds balances as a player record would and refuses a spend it cannot
// cover.
class RecordingSignedInPlayer : public SignedInPlayer {
 public:
  std::int32_t heroFragments = 0;
  std::int32_t softCurrency = 0;
  std::int32_t experience = 0;
  std::vector<std::string> calls;

  void AddOrReplaceHeroInstance(const Raid::SkinInstanceData& hero) override {
    calls.push_back("AddOrReplaceHeroInstance " + hero.m_Id.value_or(""));
  }
  bool TrySpendCurrency(Raid::CurrencyType currency, std::int32_t amount) override {
    calls.push_back("TrySpendCurrency " + std::to_string(static_cast<int>(currency)) + " " + std::to_string(amount));
    std::int32_t* balance = currency == Raid::CurrencyType::HERO_FRAGMENT ? &heroFragments
                            : currency == Raid::CurrencyType::SOFT        ? &softCurrency
                                                                          : nullptr;
    if (balance == nullptr || *balance < amount) return false;
    *balance -= amount;
    return true;
  }
  void AddExperience(std::int32_t amount) override {
    calls.push_back("AddExperience " + std::to_string(amount));
    experience += amount;
  }
};

struct RecordingNetSlots {
  RecordingFightClient fightClient;
  RecordingSignedInPlayer player;

  void FillAll(engine::Engine& engine) {
    net::NetSlots& slots = engine.Facility<net::NetSlots>();
    slots.fightClient.Fill(fightClient);
    slots.player.Fill(player);
  }
};

}  // namespace net_testing

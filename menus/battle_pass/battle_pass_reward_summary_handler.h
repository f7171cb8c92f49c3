// `BattlePassRewardSummaryHandler`: the upgrade popup's rewards summary: in
// rich text, what the premium rail gives, and what the premium and VIP
// rails give together (chests opened into their contents).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/tracked.h"

namespace engine {
class Label;
}

namespace Model {
class QXBattlePassData;
}

namespace menus {

class BattlePassRewardSummaryHandler : public engine::Component {
 public:
  // What the rails listed so far give.
  struct Tallies {
    std::vector<std::string> chestIds;
    std::vector<std::string> aspectIds;
    int64_t soft = 0;
    int64_t hard = 0;
    int64_t heroFragments = 0;
    int64_t emotes = 0;
    int64_t avatars = 0;
  };

  engine::Ref<engine::Label> m_PremiumSummaryText;
  engine::Ref<engine::Label> m_VIPSummaryText;

  void SetupRewardsSummary(const Model::QXBattlePassData& pass);
  static void CollectRailRewards(const Model::QXBattlePassData& pass, int32_t rail, Tallies& tallies);
  static std::string SummaryText(const Tallies& tallies);
};

}  // namespace menus

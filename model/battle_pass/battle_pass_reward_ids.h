// The ids of a battle pass's rewards whose pictures the battle pass screen
// holds while it is open: emotes, hero skins and skill copies.
#pragma once

#include "content/memory/memory_manager.h"

namespace Model {

class QXBattlePassData;

BattlePassRewardIds RewardIdsOf(const QXBattlePassData& pass);

}  // namespace Model

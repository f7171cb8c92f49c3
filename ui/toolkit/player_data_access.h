// The signed-in player's full record, for components that read balances the
// core player view does not carry. Null until the session has the data.
#pragma once

namespace Model {
class PlayerData;
}

namespace ui {

const Model::PlayerData* CurrentPlayerData();

}  // namespace ui

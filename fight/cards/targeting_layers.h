// The physics layers that the fight's pointer targeting casts its rays on:
// the battle board's spawn points and side areas, and the power cards
// shown in 3D.
#pragma once

namespace fight {

// "Targeting": one collider under each spawn point.
inline constexpr int kTargetingLayer = 8;
// "Targeting_AOE_Allies": the first player's side of the board.
inline constexpr int kAlliesAreaLayer = 9;
// "Targeting_AOE_Enemies": the second player's side.
inline constexpr int kEnemiesAreaLayer = 10;
// "UI": the power cards shown in 3D, seen through the UI camera.
inline constexpr int kUiLayer = 5;

}  // namespace fight

// `TargetingSpawnPoint`: what a pointer ray learns from a hit on the
// "Targeting" collider under a character's spawn point: the side and the
// slot of the character standing there. LEAST FORM until the battle map's
// spawn points are built; the collider is a child of the object carrying it.
#pragma once

#include "engine/core/component.h"

class TargetingSpawnPoint : public engine::Component {
 public:
  // The battle scene's physics layers that pointer targeting casts on:
  // "Targeting" (one collider under each spawn point), and the two area
  // zones "Targeting_AOE_Allies" (the first player's side) and
  // "Targeting_AOE_Enemies".
  static constexpr int kTargetingLayer = 8;
  static constexpr int kAlliesAreaLayer = 9;
  static constexpr int kEnemiesAreaLayer = 10;

  TargetingSpawnPoint() = default;
  TargetingSpawnPoint(const TargetingSpawnPoint&) = default;

  // The first player's side.
  bool m_PlayerSide = true;
  // The slot in the side's line of characters.
  int m_Index = 0;
};

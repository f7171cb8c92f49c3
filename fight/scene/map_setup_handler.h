// `MapSetupHandler`: the map's set-up in the fight scene, found by the
// tag "MapSetup". LEAST FORM until the battle map's stages and spawn
// points are built: it names the map and, when the scene was made for one,
// the raid (none here: the controller takes the match's own).
#pragma once

#include <string>

#include "engine/core/component.h"

class RaidDef;

class MapSetupHandler : public engine::Component {
 public:
  static constexpr const char* kTag = "MapSetup";

  MapSetupHandler() = default;
  MapSetupHandler(const MapSetupHandler&) = default;

  std::string m_MapId;
  const RaidDef* m_RaidDef = nullptr;
};

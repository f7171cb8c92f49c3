// `HeroOverviewHandler`: the panel that details a hero of the fight (its
// perks and powers). What stands here is the least the raid HUD drives: the
// panel shown or closed, and the status records of the character it shows
// kept for its icons. The raid HUD's work completes this class.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "fight/hud/status_effect_handler.h"

class HeroOverviewHandler : public engine::Component {
 public:
  HeroOverviewHandler() = default;
  HeroOverviewHandler(const HeroOverviewHandler&) = default;

  // `animate` asks for the panel's transition, which the full panel brings.
  void ShowOverview(bool show, bool /*animate*/) { GetObject().SetActive(show); }

  // The id of the character the panel shows; empty while it shows none.
  std::string m_ShownCharacterId;
  std::vector<StatusEffectHandler::StatusDisplayData> m_StatusRecords;

  // Takes a HUD's records when the panel shows that character or none.
  void UpdateStatusEffects(const std::vector<StatusEffectHandler::StatusDisplayData>& records,
                           const std::string& characterId) {
    if (!m_ShownCharacterId.empty() && m_ShownCharacterId != characterId) return;
    m_StatusRecords = records;
  }
};

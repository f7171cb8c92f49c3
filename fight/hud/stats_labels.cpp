/*
 * Writes fight summary values into whichever labels the layout has wired, skipping those that are
 * absent.
 */
#include "fight/hud/stats_labels.h"

#include "core/utils/player_names.h"
#include "sim/records/player_info.h"

namespace fight {

// The colour follows the change, not the printed total: a critical chance of base 20 with change
// -5 reads "15%" in light red. A change of 0 stays without a colour tag.
std::string StatHandler::Text(Raid::CharacterStatType kind, int change, int baseValue) {
  using Kind = Raid::CharacterStatType;
  std::string number;
  switch (kind) {
    case Kind::CRIT_CHANCE:
    case Kind::CRIT_DAMAGE:
      number = std::to_string(change + baseValue) + "%";
      break;
    case Kind::HEALTH:
      number = std::to_string(change + baseValue);
      break;
    // The base is left out here: an attack change of 10 on a base of 200 reads "10%".
    default:
      number = std::to_string(change) + "%";
      break;
  }
  if (change > 0) return "<color=#00FF00>" + number + "</color>";
  if (change < 0) return "<color=#FFA2A2>" + number + "</color>";
  return number;
}

void StatHandler::SetUp(Raid::CharacterStatType kind, int change, int baseValue) {
  if (engine::Label* number = m_number.Get()) number->SetText(Text(kind, change, baseValue));
}

// A missing id or user name is passed on as empty text, and the display-name helper decides what
// to show.
void StatsPlayerHandler::SetUp(const Raid::PlayerInfo& info, bool tournament) {
  if (engine::Label* name = m_PlayerName.Get())
    name->SetText(GameUtils::GetPlayerDisplayName(info.m_Id.value_or(""), info.m_Username.value_or(""), false));
  if (engine::Label* trophies = m_Trophies.Get()) {
    trophies->SetText(std::to_string(info.m_ELO) +
                      (tournament ? "<sprite name=trophy_event_icon>" : "<sprite name=trophy_icon>"));
  }
  if (engine::Label* level = m_Level.Get()) level->SetText(std::to_string(info.m_Level));
}

void StatsRoundsHandler::SetUp(const std::string& text) {
  if (engine::Label* rounds = m_Rounds.Get()) rounds->SetText(text);
}

}  // namespace fight

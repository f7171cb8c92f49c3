/*
 * Joins the decimal amount, a space and the gold icon's tag.
 */
#include "fight/hud/raid_gold_text.h"

#include "core/utils/rich_text_constants.h"

namespace fight {

std::string RaidGoldText(int gold) {
  std::string text = std::to_string(gold);
  text += ' ';
  text += GameUtils::kGoldIcon;
  return text;
}

}  // namespace fight

// `RewardLook`: what a reward slot shows of a reward named by its item type,
// definition id and amount — the definition's picture, the reward's name and
// the count written before it — so that the screens captioning rewards the
// same way share one look-up.
#pragma once

#include <cstdint>
#include <string>

#include "sim/records/enums.h"

struct RewardLook {
  // The definition's picture address. Empty for the kinds a screen pictures
  // by amount (crystals, rune stones, hero orbs, vanity orbs), for a kind it
  // does not know and for an id the content lacks.
  std::string picture;
  // The translated name: the definition's (an avatar's after the word for
  // avatar), or the kind's for the kinds pictured by amount. Name and count
  // are empty where the definition is.
  std::string name;
  // The count before the name: "12 " for crystals, rune stones and hero orbs;
  // "x3 " for chests, skill copies and vanity orbs from two on; nothing for
  // the one-off kinds (skins, avatars, emotes).
  std::string amount;
  // A kind named by a definition whose non-empty id names none loaded.
  bool missing = false;

  std::string Caption() const { return amount + name; }

  static RewardLook Of(Raid::ItemType type, const std::string& id, std::int32_t amount);
};

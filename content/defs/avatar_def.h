// `AvatarDef`: a profile picture a player can choose. One that requires
// unlocking is the player's once unlocked, or claimable while the player's
// account is no newer than the avatar's registration-date limit.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "content/defs/def.h"
#include "content/defs/def_reader.h"
#include "sim/records/economy.h"

class AvatarDef : public Def {
 public:
  // The limit as Unix milliseconds: midnight UTC at the start of the day
  // written "dd/MM/yyyy" in m_strRequiresRegistrationDate; 0 when there is
  // none, and 0 with an error line when the text is not such a date.
  int64_t m_RequiresRegistrationDate() const;

  // The registration-date rule: claimable by an account created at
  // `creationTime` (Unix milliseconds) up to and including the limit. An
  // avatar without a limit is never claimable this way.
  bool IsClaimableFor(int64_t creationTime) const;

  // The simulator's record: id, blocked when it requires unlocking, and the
  // limit.
  Raid::Avatar ToSimData() const;

  bool m_RequiresUnlock = false;
  std::string m_strRequiresRegistrationDate;
};

void ReadFields(Raid::Json::FieldReader& read, AvatarDef& def);

// Midnight UTC of the day written exactly "dd/MM/yyyy", as Unix
// milliseconds; nothing for any other text or a day the calendar lacks.
std::optional<int64_t> ParseDayMonthYear(std::string_view text);

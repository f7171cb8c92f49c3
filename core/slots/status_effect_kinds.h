// `StatusEffectKinds`: the status effect definitions as the fight's status
// display reads them: the expiration kind a definition declares. The content
// layer fills it once the definitions are loaded.
#pragma once

#include <optional>
#include <string_view>

#include "sim/records/enums.h"

class StatusEffectKinds {
 public:
  virtual ~StatusEffectKinds() = default;

  // None when no definition has that id.
  virtual std::optional<Raid::Expiration> GetExpiration(std::string_view statusEffectId) const = 0;
};

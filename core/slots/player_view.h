// `PlayerView`: what core and content read of the signed-in player. The
// player data model implements it and the backend session puts the current
// player into the player slot once the player's data has arrived.
#pragma once

#include <string>
#include <string_view>

class PlayerView {
 public:
  virtual ~PlayerView() = default;

  virtual std::string GetPlayerId() const = 0;
  virtual int GetAccountLevel() const = 0;
  virtual int GetBestElo() const = 0;
  // Copies of an owned skill (0 when the player does not own it).
  virtual int GetSkillCopies(std::string_view skillId) const = 0;
  virtual bool IsTutorialCompleted() const = 0;
  // The end-user licence version the player accepted ("" when none).
  virtual std::string GetEulaVersion() const = 0;
  // The name shown to the player, as the profile writes it.
  virtual std::string GetDisplayName() const = 0;
  // The player's account is linked to a Tolk id.
  virtual bool HasTolkAccount() const = 0;
};

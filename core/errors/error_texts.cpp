/*
 * Turns backend response codes into the texts shown for them. A constant table pairs each covered
 * code with a text getter, and GetErrorText looks the code up and calls its getter. A code outside
 * the table is logged and gets the internal error text, so a caller always receives some text.
 */
#include "core/errors/error_texts.h"

#include "core/log/game_log.h"
#include "core/text_ids/text_ids.h"

namespace GameUtils {

// The table is built on the first call and then lives until the program ends, so callers may keep
// the reference. Initialization of a local static is thread-safe, and nothing changes the map
// afterwards.
const std::map<BackendResponseCode, ErrorTextGetter>& ErrorTextGetters() {
  using C = BackendResponseCode;
  namespace T = TextIds;
  // The rows hold function addresses, not strings: the text is produced at each lookup, where a
  // stored string would stay as it was when the table was built. Several codes may share a getter,
  // as USER_ALREADY_LINKED_STEAM and USER_ALREADY_LINKED_ELIXIR do. The map orders rows by code,
  // so their order here has no effect, but a code listed twice would keep just one of its rows
  // without any error.
  static const std::map<BackendResponseCode, ErrorTextGetter> kGetters{
      {C::INTERNAL_ERROR, &T::Error::TidInternalError},
      {C::MAINTENANCE, &T::Error::TidMaintenance},
      {C::USER_NOT_ALLOWED, &T::Error::TidUserNotAllowed},
      {C::USER_BANNED, &T::Error::TidUserBanned},
      {C::USER_ALREADY_EXISTS, &T::Error::UserAlreadyExists},
      {C::USER_ALREADY_LINKED_STEAM, &T::Login::TidVornAlreadyLinked},
      {C::USER_ALREADY_LINKED_ELIXIR, &T::Login::TidVornAlreadyLinked},
      {C::USER_ALREADY_LINKED_TOLK, &T::Login::TidTolkIdAlreadyLinked},
      {C::PVE_BATCH_NOT_FOUND, &T::Error::TidPveBatchNotFound},
      {C::PVE_BATCH_NOT_ASSIGN, &T::Error::TidPveBatchNotAssign},
      {C::USERNAME_INVALID, &T::Error::TidUsernameInvalid},
      {C::USERNAME_EMPTY, &T::Popups::TidUsernameEmpty},
      {C::USERNAME_LENGTH, &T::Popups::TidUsernameLength},
      {C::USERNAME_HAS_SYMBOLS, &T::Popups::TidUsernameHasSymbols},
      {C::USERNAME_HAS_INVALID_WORDS, &T::Error::TidUsernameHasInvalidWords},
      {C::USERNAME_USED, &T::Error::TidUsernameUsed},
      {C::PASSWORD_LENGTH, &T::Login::TidPasswordLength},
      {C::PASSWORD_WHITESPACES, &T::Login::TidPasswordWhitespaces},
      {C::PASSWORD_DIGIT, &T::Login::TidPasswordDigits},
      {C::PASSWORD_UPPER, &T::Login::TidPasswordUppercase},
      {C::PASSWORD_LOWER, &T::Login::TidPasswordLowercase},
      {C::PASSWORD_SYMBOL, &T::Login::TidPasswordSymbols},
      {C::BIRTH_DATE_INVALID, &T::Error::TidBirthDateInvalid},
      {C::BIRTH_DATE_UNDER_AGE, &T::Error::TidBirthDateUnderAge},
      {C::EMAIL_ALREADY_VERIFIED, &T::Login::TidEmailAlreadyVerified},
      {C::EMAIL_ALREADY_SENT, &T::Login::TidWaitToVerifyAgain},
      {C::PRODUCT_TIMEOUT, &T::Error::TidProductNotAvailable},
      {C::NOT_ENOUGH_CURRENCY, &T::Error::TidNotEnoughCurrency},
      {C::ROOM_NOT_EXIST, &T::Error::TidRoomNotExist},
      {C::CONNECTION_ERROR, &T::Error::TidConnectionError},
      {C::COMMUNITY_NOT_FOUND, &T::Settings::TidCommunityNotFound},
      {C::PLAYER_ALREADY_JOINED_COMMUNITY, &T::Settings::TidCommunityAlreadyJoined},
      {C::ALREADY_MINTING, &T::Web3::TidMintAlreadyInProgress},
      {C::ALREADY_BURNING, &T::Web3::TidBurnAlreadyInProgress},
      {C::BURN_NOT_APPROVED, &T::Web3::TidBurnNotApproved},
      {C::MINT_NOT_APPROVED, &T::Web3::TidMintNotApproved},
      {C::SELECTION_ERROR, &T::Web3::TidCollectibleNotInAccount},
      {C::PATCHNOTES_NOT_FOUND, &T::Error::TidPatchNotesNotFound},
      {C::MINT_LIMIT_REACHED, &T::Web3::TidPendingMintsLimit},
      {C::MINT_UNAVAILABLE, &T::Hero::TidHeroMintingUnavailable},
      {C::INVALID_EQUIPMENTS, &T::Web3::TidErrorReviewYourHeroes},
  };
  return kGetters;
}

// For ROOM_NOT_EXIST the lookup finds the address of TidRoomNotExist and returns what that call
// gives. A code newly added to the enum compiles without a row here and takes the fallback path
// until it gets one.
std::string GetErrorText(BackendResponseCode code) {
  const auto& getters = ErrorTextGetters();
  if (const auto found = getters.find(code); found != getters.end()) return found->second();
  // The fallback text is the same one INTERNAL_ERROR gets, so this log line is what tells an
  // unmapped code from a real internal error.
  GameLog::LogError("Error code has no tid: " + BackendResponseCodeName(code), true);
  // Called directly and not through the table, so the fallback does not depend on the
  // INTERNAL_ERROR row being there.
  return TextIds::Error::TidInternalError();
}

}  // namespace GameUtils

/*
 * Lists the JSON fields of the user, registration, link, ban and small reply records. Each
 * template passes a visitor the key and the member it belongs to, and the macros at the end join
 * template and record. The key texts are the wire names, and in this file they equal the member
 * names; renaming a member alone leaves the JSON unchanged, while changing a key changes the
 * format. The templates share no state and do not call one another.
 */
#include "model/account/user_models.h"
#include "sim/json/json_fields.h"

namespace Model {
namespace {

// The visitor is taken by non-const reference, so it can carry state from one field to the next.
template <class V, class R>
void GetUserResponseFields(V& visit, R& r) {
  visit("name", r.name);
  visit("surname", r.surname);
  visit("birthYear", r.birthYear);
  visit("birthMonth", r.birthMonth);
  visit("birthDay", r.birthDay);
  visit("country", r.country);
  visit("email", r.email);
}

// Sends no email: a member that is not listed here never reaches the visitor.
template <class V, class R>
void UpdateUserRequestFields(V& visit, R& r) {
  visit("name", r.name);
  visit("surname", r.surname);
  visit("birthYear", r.birthYear);
  visit("birthMonth", r.birthMonth);
  visit("birthDay", r.birthDay);
  visit("country", r.country);
  visit("username", r.username);
}

template <class V, class R>
void UsernameRequestFields(V& visit, R& r) {
  visit("username", r.username);
}

// The birth parts go out as int32_t members, so the visitor is called with integers here and with
// optional strings for the same keys in GetUserResponse.
template <class V, class R>
void RegisterRequestFields(V& visit, R& r) {
  visit("name", r.name);
  visit("surname", r.surname);
  visit("username", r.username);
  visit("birthYear", r.birthYear);
  visit("birthMonth", r.birthMonth);
  visit("birthDay", r.birthDay);
  visit("country", r.country);
  visit("email", r.email);
}

// Walks the eight RegisterRequest fields first and the password last. The base list is repeated,
// not called, so a new base field that is added only above would be left out of this body.
template <class V, class R>
void PasswordRegisterRequestFields(V& visit, R& r) {
  visit("name", r.name);
  visit("surname", r.surname);
  visit("username", r.username);
  visit("birthYear", r.birthYear);
  visit("birthMonth", r.birthMonth);
  visit("birthDay", r.birthDay);
  visit("country", r.country);
  visit("email", r.email);
  visit("password", r.password);
}

// country is visited as an integer, while the same key in the other registration lists carries
// text.
template <class V, class R>
void ElixirRegisterRequestFields(V& visit, R& r) {
  visit("username", r.username);
  visit("token", r.token);
  visit("birthYear", r.birthYear);
  visit("birthMonth", r.birthMonth);
  visit("birthDay", r.birthDay);
  visit("country", r.country);
}

template <class V, class R>
void SteamRegisterRequestFields(V& visit, R& r) {
  visit("username", r.username);
  visit("token", r.token);
}

template <class V, class R>
void PlaystationRegisterRequestFields(V& visit, R& r) {
  visit("token", r.token);
}

template <class V, class R>
void ExternalProviderLoginRequestFields(V& visit, R& r) {
  visit("token", r.token);
}

template <class V, class R>
void LinkPasswordRequestFields(V& visit, R& r) {
  visit("email", r.email);
  visit("password", r.password);
}

// All three fields are visited on every call, so unbanTime is passed on even when permanent is
// true.
template <class V, class R>
void BanUserRequestFields(V& visit, R& r) {
  visit("userId", r.userId);
  visit("permanent", r.permanent);
  visit("unbanTime", r.unbanTime);
}

template <class V, class R>
void UnbanUserRequestFields(V& visit, R& r) {
  visit("userId", r.userId);
}

template <class V, class R>
void AuthMessageResponseFields(V& visit, R& r) {
  visit("message", r.message);
}

template <class V, class R>
void RefreshWalletResponseFields(V& visit, R& r) {
  visit("wallet", r.wallet);
}

// All three forms of the time are listed, although the clients of the record use only the last.
template <class V, class R>
void ServerTimeResponseFields(V& visit, R& r) {
  visit("strTime", r.strTime);
  visit("epochTime", r.epochTime);
  visit("millisecondsEpochTime", r.millisecondsEpochTime);
}

template <class V, class R>
void PatchNotesResponseFields(V& visit, R& r) {
  visit("build", r.build);
  visit("patchNotes", r.patchNotes);
}

}  // namespace

// The field templates sit in the unnamed namespace, so these lines must stay in this source file,
// below the templates they name.
RAID_JSON_RECORD(GetUserResponse, GetUserResponseFields)
RAID_JSON_RECORD(UpdateUserRequest, UpdateUserRequestFields)
RAID_JSON_RECORD(UsernameRequest, UsernameRequestFields)
RAID_JSON_RECORD(RegisterRequest, RegisterRequestFields)
RAID_JSON_RECORD(PasswordRegisterRequest, PasswordRegisterRequestFields)
RAID_JSON_RECORD(ElixirRegisterRequest, ElixirRegisterRequestFields)
RAID_JSON_RECORD(SteamRegisterRequest, SteamRegisterRequestFields)
RAID_JSON_RECORD(PlaystationRegisterRequest, PlaystationRegisterRequestFields)
RAID_JSON_RECORD(ExternalProviderLoginRequest, ExternalProviderLoginRequestFields)
RAID_JSON_RECORD(LinkPasswordRequest, LinkPasswordRequestFields)
RAID_JSON_RECORD(BanUserRequest, BanUserRequestFields)
RAID_JSON_RECORD(UnbanUserRequest, UnbanUserRequestFields)
RAID_JSON_RECORD(AuthMessageResponse, AuthMessageResponseFields)
RAID_JSON_RECORD(RefreshWalletResponse, RefreshWalletResponseFields)
RAID_JSON_RECORD(ServerTimeResponse, ServerTimeResponseFields)
RAID_JSON_RECORD(PatchNotesResponse, PatchNotesResponseFields)

}  // namespace Model

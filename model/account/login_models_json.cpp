/*
 * Binds the log-in records to their JSON keys. Each record has one field template that hands a
 * visitor pairs of a key and a reference to the member, and the macros at the end tie that
 * template to the record. What happens to a pair is up to the visitor, so the lists hold no
 * reading or writing logic. A nested user record is handed over whole under one key.
 */
#include "model/account/login_models.h"
#include "sim/json/json_fields.h"

namespace Model {
namespace {

// R is deduced, so the same list takes a const record as well as a mutable one.
template <class V, class R>
void UserLoginResponseFields(V& visit, R& r) {
  visit("id", r.id);
  visit("email", r.email);
  visit("walletAddress", r.walletAddress);
  visit("twoFactorAuth", r.twoFactorAuth);
  visit("role", r.role);
  visit("acceptEULA", r.acceptEULA);
}

template <class V, class R>
void LoginResponseFields(V& visit, R& r) {
  visit("userId", r.userId);
  visit("authToken", r.authToken);
  visit("username", r.username);
  visit("missingUserData", r.missingUserData);
  visit("user", r.user);
}

template <class V, class R>
void UserTolkResponseFields(V& visit, R& r) {
  visit("id", r.id);
  visit("email", r.email);
  visit("username", r.username);
  visit("displayName", r.displayName);
  visit("tagline", r.tagline);
  visit("usernameUpdateTime", r.usernameUpdateTime);
  visit("antiphishingCode", r.antiphishingCode);
  visit("twoFactorAuth", r.twoFactorAuth);
  visit("communications", r.communications);
  visit("profilePicture", r.profilePicture);
  visit("role", r.role);
}

// Spells out the eleven base fields instead of calling UserTolkResponseFields, so the two lists
// must be kept in step by hand.
template <class V, class R>
void UserLoginTolkResponseFields(V& visit, R& r) {
  visit("id", r.id);
  visit("email", r.email);
  visit("username", r.username);
  visit("displayName", r.displayName);
  visit("tagline", r.tagline);
  visit("usernameUpdateTime", r.usernameUpdateTime);
  visit("antiphishingCode", r.antiphishingCode);
  visit("twoFactorAuth", r.twoFactorAuth);
  visit("communications", r.communications);
  visit("profilePicture", r.profilePicture);
  visit("role", r.role);
  visit("acceptTerms", r.acceptTerms);
}

template <class V, class R>
void LoginTolkResponseFields(V& visit, R& r) {
  visit("authToken", r.authToken);
  visit("user", r.user);
}

}  // namespace

RAID_JSON_RECORD(UserLoginResponse, UserLoginResponseFields)
RAID_JSON_RECORD(LoginResponse, LoginResponseFields)
RAID_JSON_RECORD(UserTolkResponse, UserTolkResponseFields)
RAID_JSON_RECORD(UserLoginTolkResponse, UserLoginTolkResponseFields)
RAID_JSON_RECORD(LoginTolkResponse, LoginTolkResponseFields)

}  // namespace Model

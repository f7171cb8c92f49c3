/*
 * Runs the account sign-up, linking, profile-update and terms flows of `login_` against a local
 * backend and a fake cloud sign-in. A test arranges accounts or tokens, drives one flow to its end
 * with `Run`, then checks three sides: the code reported to the caller, the request body the
 * backend received, and what changed in accounts, session and player. Flows given `Recorder()`
 * leave their reports in `reports_`, which grows over a test, so later steps read `back()` or
 * clear it first. Linking and update flows report a bare code, which those tests collect in a
 * vector of their own.
 */
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "account/login/login_manager.h"
#include "account/testing/sequences_fixture.h"
#include "backend/identity_routes.h"
#include "core/text/text_table.h"
#include "core/text_ids/text_id_lookup.h"
#include "model/account/user_models.h"
#include "model/player/player_data.h"
#include "net/rest/rest_client_helper.h"
#include "net/session/backend_manager.h"

namespace {

using account_testing::Reported;
using account_testing::Translated;
using Code = BackendResponseCode;
using nlohmann::json;

// No flow is handed this id. The tests look guest accounts up by it and compare it with the posted
// `deviceId`, so it has to equal the id the test environment gives the login code.
constexpr const char* kSignUpDevice = "test-device-0001";

// The sequences' environment with the session's manager holding a player,
// so links and private data have a record to change.
class SignUpTest : public account_testing::SequencesTest {
 protected:
  SignUpTest() {
    // The manager is created as a component of an engine object before a test body runs, so the
    // flows find it when they need a player or private data.
    backendManager_ = &engine_.CreateObject("Backend").Add<net::BackendManager>();
    backendManager_->m_BackendPointingTo = BackendTarget::PROD;
    backendManager_->m_LocalHostTestValidator = true;
    backendManager_->m_LocalHostTestMatchMaker = true;
    backendManager_->m_LocalHostTestTolkID = true;
  }

  // A guest account of its own with a loaded player, signed in, its id
  // token on every request as the session would put it.
  std::string SignedInGuest(const std::string& deviceId) {
    // The steps build on each other: the account yields the uid, the sign-in uses that uid, and
    // the header carries the id token current for it. The player comes last. A test that needs a
    // refused request can take the "FBT" header away again afterwards.
    const std::string uid = accounts_->SetGuestPlayer(deviceId, local_backend::AuthRoutes::NewPlayer("p"));
    SignInAs(uid);
    net::RestClientHelper::SetDefaultHeader("FBT", cloud_.accounts.CurrentIdToken(uid));
    player_ = std::make_shared<Model::PlayerData>();
    backendManager_->SetPlayerData(player_, false);
    return uid;
  }

  std::string CurrentCloudUser() const {
    // Nobody being signed in gives an empty string rather than a null access, so a comparison with
    // an expected uid fails plainly.
    const auto user = net::CloudServices::Auth()->GetCurrentUser();
    return user != nullptr ? user->GetUserId() : std::string();
  }

  // The "value" of the cloud analytics events of that name, in order.
  std::vector<std::string> CloudEventValues(const std::string& name) const {
    // An event without a "value" parameter adds nothing, so the result can be shorter than the
    // number of events. Comparing with a one-element vector therefore checks both the value and
    // that it was sent once.
    std::vector<std::string> values;
    for (const auto& event : services_.analytics.Named(name)) {
      for (const auto& parameter : event.parameters) {
        if (parameter.name == "value") values.push_back(parameter.value);
      }
    }
    return values;
  }
  std::size_t AttributionEvents(const std::string& name) const {
    std::size_t count = 0;
    // The comparison is evaluated before the addition, so a matching event adds 1 and another adds
    // 0.
    for (const auto& event : services_.attribution.Events()) count += event.name == name ? 1u : 0u;
    return count;
  }

  // Not owned: the component belongs to the engine object made in the constructor.
  net::BackendManager* backendManager_ = nullptr;
  // Empty until `SignedInGuest` runs. The manager works on this same object, which is why the link
  // tests can read `m_TolkId` through it after a flow, or reset it between two flows.
  std::shared_ptr<Model::PlayerData> player_;
};

// Starts with nobody signed in, so the flow has to create an anonymous account first, register
// with it, and then switch to the account the backend made.
TEST_F(SignUpTest, AFirstGuestSignsInAnonymouslyRegistersAndLoadsAsTheNewAccount) {
  // Taken before the flow, so the later check counts just the accounts it adds: one anonymous and
  // one registered, hence plus 2.
  const std::size_t accountsBefore = cloud_.accounts.Count();
  ASSERT_TRUE(Run(login_->SignUpGuest(Recorder())));

  EXPECT_EQ(reports_, (std::vector<Reported>{{Code::SUCCESS, ""}}));
  const std::optional<std::string> uid = accounts_->GuestUser(kSignUpDevice);
  ASSERT_TRUE(uid.has_value());
  const auto posted = backend_.RequestsTo("auth/guest/register");
  ASSERT_EQ(posted.size(), 1u);
  // The body is parsed before comparing, so key order and spacing do not matter, but an extra or
  // missing field fails the test.
  EXPECT_EQ(json::parse(posted[0].body), json({{"deviceId", kSignUpDevice}}));
  // The anonymous account served the registration; the new one is signed in
  // and its token reached the session before the player load.
  EXPECT_EQ(cloud_.accounts.Count(), accountsBefore + 2);
  // Being signed in as the registered uid, and not anonymous, shows that the flow left the
  // temporary account behind.
  EXPECT_EQ(CurrentCloudUser(), *uid);
  EXPECT_FALSE(net::CloudServices::Auth()->GetCurrentUser()->IsAnonymous());
  EXPECT_TRUE(session_->tokenReceived);
  EXPECT_EQ(session_->loads, 1);
  // The cloud event carries the new uid as its value, while the attribution event is checked by
  // its count alone.
  EXPECT_EQ(CloudEventValues("fb_guest_registration"), std::vector<std::string>{*uid});
  EXPECT_EQ(AttributionEvents("af_guest_registration"), 1u);
  EXPECT_EQ(ThreadErrors(), 0u);
}

// The counterpart of the first test: with an anonymous user already present, one account is added
// instead of two.
TEST_F(SignUpTest, AGuestAlreadySignedInAnonymouslyIsRegisteredAtOnce) {
  // The order matters here. Signing in first puts the anonymous account into `accountsBefore`, and
  // clearing the requests afterwards makes `requests.front()` the first one the flow itself sends.
  SignInAnonymously();
  const std::size_t accountsBefore = cloud_.accounts.Count();
  backend_.ClearRequests();
  // The flag is set by hand because the sign-in took place outside the flow under test.
  session_->tokenReceived = true;

  ASSERT_TRUE(Run(login_->SignUpGuest(Recorder())));

  EXPECT_EQ(reports_, (std::vector<Reported>{{Code::SUCCESS, ""}}));
  // No second anonymous account: the registration was the first request.
  EXPECT_EQ(cloud_.accounts.Count(), accountsBefore + 1);
  const auto requests = backend_.Requests();
  ASSERT_FALSE(requests.empty());
  EXPECT_EQ(requests.front().Route(), "auth/guest/register");
  // With no guest stored, `value_or("none")` gives a text that matches neither a uid nor the empty
  // string for nobody signed in, so the check cannot pass by accident.
  EXPECT_EQ(CurrentCloudUser(), accounts_->GuestUser(kSignUpDevice).value_or("none"));
  EXPECT_EQ(session_->loads, 1);
}

TEST_F(SignUpTest, AFailedGuestRegistrationReportsItsCodeAndKeepsTheAnonymousAccount) {
  // The device already has a guest account, so the backend answers the registration with
  // `USER_ALREADY_EXISTS`.
  accounts_->SetGuestPlayer(kSignUpDevice, local_backend::AuthRoutes::NewPlayer("p"));
  ASSERT_TRUE(Run(login_->SignUpGuest(Recorder())));
  EXPECT_EQ(reports_, (std::vector<Reported>{{Code::USER_ALREADY_EXISTS, ""}}));
  // Reads the sign-in remembered for this app, then looks the account up to see that it is still
  // the anonymous one. No load and no registration event may follow a failed registration.
  const std::optional<std::string> signedIn = cloud_.accounts.RememberedSignIn(FakeAuth().AppName());
  ASSERT_TRUE(signedIn.has_value());
  const auto account = cloud_.accounts.Find(*signedIn);
  ASSERT_TRUE(account.has_value());
  EXPECT_TRUE(account->anonymous);
  EXPECT_EQ(session_->loads, 0);
  EXPECT_TRUE(CloudEventValues("fb_guest_registration").empty());
}

TEST_F(SignUpTest, ATolkAccountGetsAGameAccountWithWhatTheFlowGave) {
  session_->tolkToken = "tolk-token-ana";
  // The five empty optionals are year, month, day, country and username, and the last flag is the
  // acceptance of the terms. Compare the filled-in call in the next test.
  ASSERT_TRUE(Run(login_->SignUpQXFromTolk(std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, false,
                                           Recorder())));
  EXPECT_EQ(reports_, (std::vector<Reported>{{Code::SUCCESS, ""}}));
  const auto posted = backend_.RequestsTo("auth/tolk/register");
  ASSERT_EQ(posted.size(), 1u);
  // Details that were not given are posted as JSON null, not left out, and the refused terms go
  // out as false. The token comes from the session rather than from an argument.
  EXPECT_EQ(json::parse(posted[0].body), json({{"username", nullptr},
                                               {"token", "tolk-token-ana"},
                                               {"birthYear", nullptr},
                                               {"birthMonth", nullptr},
                                               {"birthDay", nullptr},
                                               {"country", nullptr},
                                               {"eulaAccepted", false}}));
  const std::optional<std::string> uid = accounts_->TolkUser("tolk-token-ana");
  ASSERT_TRUE(uid.has_value());
  EXPECT_EQ(CurrentCloudUser(), *uid);
  EXPECT_EQ(session_->loads, 1);
  EXPECT_EQ(CloudEventValues("fb_TolkID_registration"), std::vector<std::string>{*uid});
  EXPECT_EQ(AttributionEvents("af_TolkID_registration"), 1u);
}

TEST_F(SignUpTest, AFailedTolkRegistrationStillSignsTheAnonymousAccountOut) {
  // Gives the Tolk token a game account beforehand, which makes the registration fail. Unlike a
  // failed guest registration, this flow does not keep the anonymous sign-in.
  accounts_->SetTolkPlayer("tolk-token-bea", local_backend::AuthRoutes::NewPlayer("p"));
  session_->tolkToken = "tolk-token-bea";
  ASSERT_TRUE(Run(login_->SignUpQXFromTolk("1990", "7", "4", "FR", "Bea", true, Recorder())));
  EXPECT_EQ(reports_, (std::vector<Reported>{{Code::USER_ALREADY_EXISTS, ""}}));
  // Nobody stays signed in on the device.
  EXPECT_EQ(cloud_.accounts.RememberedSignIn(FakeAuth().AppName()), std::nullopt);
  EXPECT_EQ(session_->loads, 0);
}

TEST_F(SignUpTest, TheCheckedTolkSignUpSendsTheCountryCodeOrTheFirstFormError) {
  // Fixes the clock so the age check gives the same answer on any day: 1990 plus 18 is 2008, well
  // before 2026.
  harness_.SetUtcNow(1767225600000);  // 2026-01-01
  session_->tolkToken = "tolk-token-cid";
  ASSERT_TRUE(Run(login_->SignUpQXFromTolkAndValidate("2000", "2", "31", "France", "Cid", true, Recorder())));
  EXPECT_EQ(reports_, (std::vector<Reported>{{Code::HANDLED_ERROR, Translated("ERROR/TID_BIRTH_DATE_INVALID")}}));
  // Two things are wrong here: "france" is not the exact list name and "a_b" holds a symbol. The
  // username's text is the one reported, as it comes before the country in the form's order.
  ASSERT_TRUE(Run(login_->SignUpQXFromTolkAndValidate("1990", "7", "4", "france", "a_b", true, Recorder())));
  EXPECT_EQ(reports_.back(), (Reported{Code::HANDLED_ERROR, Translated("POPUPS/TID_USERNAME_HAS_SYMBOLS")}));
  // Both refused forms must stop before the network, so no registration may have been posted yet.
  EXPECT_TRUE(backend_.RequestsTo("auth/tolk/register").empty());

  // Drops the two form errors, so the whole-vector comparison below sees the third call's report
  // alone.
  reports_.clear();
  ASSERT_TRUE(Run(login_->SignUpQXFromTolkAndValidate("1990", "7", "4", "France", "Cid", true, Recorder())));
  EXPECT_EQ(reports_, (std::vector<Reported>{{Code::SUCCESS, ""}}));
  const auto posted = backend_.RequestsTo("auth/tolk/register");
  ASSERT_EQ(posted.size(), 1u);
  const json body = json::parse(posted[0].body);
  // The typed "France" is posted as its code, while the day stays the typed text "4" and does not
  // become a number.
  EXPECT_EQ(body["country"], "FR");
  EXPECT_EQ(body["birthDay"], "4");
  EXPECT_EQ(body["username"], "Cid");
}

TEST_F(SignUpTest, ATolkLinkMarksThePlayerAndClaimsRewardsWhateverItsOutcome) {
  const std::string uid = SignedInGuest("device-link");
  std::vector<Code> codes;
  // The lambda holds `codes` by reference, so the vector has to outlive the flows it is passed to.
  // Codes add up across both links.
  const auto record = [&codes](Code code) { codes.push_back(code); };

  ASSERT_TRUE(Run(login_->LinkTolk(record, "dana")));
  // The reward claim may finish after `Run` returns, so the test waits for the claim to be counted
  // and for the last request to end before it looks at the player.
  ASSERT_TRUE(Until([&] { return accounts_->RewardClaims(uid) == 1 && http_.InFlight() == 0; }));
  EXPECT_EQ(codes, std::vector<Code>{Code::SUCCESS});
  // The player gets the fixed marker "linked", not the Tolk token that was passed in.
  EXPECT_EQ(player_->m_TolkId, "linked");
  EXPECT_EQ(accounts_->TolkUser("dana"), uid);

  // A Tolk account another game account holds cannot be linked.
  accounts_->SetTolkPlayer("erin", local_backend::AuthRoutes::NewPlayer("other"));
  // Clears the marker of the first link. Without this the final check could not tell a failed link
  // that leaves the field alone from one that sets it.
  player_->m_TolkId.reset();
  ASSERT_TRUE(Run(login_->LinkTolk(record, "erin")));
  // Claims are counted per account over the whole test, so the second link, although refused,
  // brings the count to 2.
  ASSERT_TRUE(Until([&] { return accounts_->RewardClaims(uid) == 2 && http_.InFlight() == 0; }));
  EXPECT_EQ(codes, (std::vector<Code>{Code::SUCCESS, Code::USER_ALREADY_LINKED_TOLK}));
  EXPECT_FALSE(player_->m_TolkId.has_value());
}

TEST_F(SignUpTest, EveryOtherLinkPostsItsTokenToItsOwnPath) {
  const std::string uid = SignedInGuest("device-links");
  std::vector<Code> codes;
  const auto record = [&codes](Code code) { codes.push_back(code); };
  ASSERT_TRUE(Run(login_->LinkSteam(record, "steam-ticket")));
  ASSERT_TRUE(Run(login_->LinkElixir(record, "elixir-ticket")));
  ASSERT_TRUE(Run(login_->LinkPlaystation(record, "psn-ticket")));
  EXPECT_EQ(codes, (std::vector<Code>{Code::SUCCESS, Code::SUCCESS, Code::SUCCESS}));
  // The whole map is compared, so a token stored under another provider's name, or an additional
  // link, fails the test.
  EXPECT_EQ(accounts_->Links(uid),
            (std::map<std::string, std::string>{
                {"elixir", "elixir-ticket"}, {"playstation", "psn-ticket"}, {"steam", "steam-ticket"}}));
  // None of them claims rewards or touches the Tolk id.
  EXPECT_EQ(accounts_->RewardClaims(uid), 0u);
  EXPECT_FALSE(player_->m_TolkId.has_value());

  // Without the signed-in user's token the backend refuses the link.
  net::RestClientHelper::RemoveDefaultHeader("FBT");
  ASSERT_TRUE(Run(login_->LinkSteam(record, "steam-ticket")));
  EXPECT_EQ(codes.back(), Code::UNAUTHORIZED);
}

TEST_F(SignUpTest, AFailedUpdateLeavesThePrivateDataAsItWas) {
  SignedInGuest("device-private");
  // The reference is filled directly to give the record known old values. The later checks read it
  // again through `GetUserPrivate`.
  Model::GetUserResponse& stored = backendManager_->InitializePrivateData();
  stored.birthYear = "1980";
  stored.country = "ES";
  stored.name = "Old";
  std::vector<Code> codes;
  const auto record = [&codes](Code code) { codes.push_back(code); };

  // The scripted reply serves one matching PUT. The two failing updates each script their own, and
  // the third reaches the backend's normal answer.
  backend_.Once("PUT", "users/self", local_backend::ScriptedReply::Code(Code::USER_NOT_ALLOWED));
  // The arguments run day, month, year, name, country, unlike the sign-up calls, which start with
  // the year and end with the username. The field checks after the successful update would show a
  // swap.
  ASSERT_TRUE(Run(login_->UpdateUserData("4", "7", "1990", "Newname", "FR", record)));
  EXPECT_EQ(codes, std::vector<Code>{Code::USER_NOT_ALLOWED});
  const Model::GetUserResponse* kept = backendManager_->GetUserPrivate();
  ASSERT_NE(kept, nullptr);
  EXPECT_EQ(kept->birthYear, "1980");
  EXPECT_EQ(kept->country, "ES");
  EXPECT_EQ(kept->name, "Old");

  // A plain HTTP 500 carries no backend code and is reported as `INTERNAL_ERROR`; the record must
  // still hold the old name.
  backend_.Once("PUT", "users/self", local_backend::ScriptedReply::HttpStatus(500));
  ASSERT_TRUE(Run(login_->UpdateUserData("4", "7", "1990", "Newname", "FR", record)));
  EXPECT_EQ(codes.back(), Code::INTERNAL_ERROR);
  EXPECT_EQ(backendManager_->GetUserPrivate()->name, "Old");

  ASSERT_TRUE(Run(login_->UpdateUserData("4", "7", "1990", "Newname", "FR", record)));
  EXPECT_EQ(codes.back(), Code::SUCCESS);
  const Model::GetUserResponse* changed = backendManager_->GetUserPrivate();
  EXPECT_EQ(changed->birthDay, "4");
  EXPECT_EQ(changed->birthMonth, "7");
  EXPECT_EQ(changed->birthYear, "1990");
  EXPECT_EQ(changed->country, "FR");
  EXPECT_EQ(changed->name, "Newname");
  const auto sent = backend_.RequestsTo("users/self");
  // The last request belongs to the successful update. The name is posted as "username" although
  // the record keeps it in `name`.
  ASSERT_FALSE(sent.empty());
  EXPECT_EQ(json::parse(sent.back().body)["username"], "Newname");
}

TEST_F(SignUpTest, TheCheckedUpdateSendsNothingForBadDataAndTheCodeOtherwise) {
  harness_.SetUtcNow(1767225600000);  // 2026-01-01
  SignedInGuest("device-checked");
  // "Atlantis" is text but no entry of the country list, so the error is the same as for an empty
  // country and nothing is sent.
  ASSERT_TRUE(Run(login_->ValidateUserDataAndUpdate(Recorder(), "4", "7", "1990", "Newname", "Atlantis")));
  EXPECT_EQ(reports_, (std::vector<Reported>{{Code::HANDLED_ERROR, Translated("ERROR/TID_COUNTRY_FIELD_EMPTY")}}));
  EXPECT_TRUE(backend_.RequestsTo("users/self").empty());

  ASSERT_TRUE(Run(login_->ValidateUserDataAndUpdate(Recorder(), "4", "7", "1990", "Newname", "France")));
  EXPECT_EQ(reports_.back(), (Reported{Code::SUCCESS, ""}));
  const auto sent = backend_.RequestsTo("users/self");
  // One request in total proves that the refused call before it did not reach the backend either.
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(json::parse(sent[0].body)["country"], "FR");
}

TEST_F(SignUpTest, TheTermsAreAcceptedWithTheTolkUsersOwnToken) {
  // Lives until the end of the test, so both calls below are answered by the same routes and the
  // accepted terms can be asked for afterwards.
  local_backend::IdentityRoutes identity(backend_, {"project-key", "sandbox-key"});
  ASSERT_TRUE(Run(login_->AcceptEula(Recorder(), identity.TolkTokenOf("fay"))));
  EXPECT_EQ(reports_, (std::vector<Reported>{{Code::SUCCESS, ""}}));
  EXPECT_TRUE(identity.AcceptedTerms("fay"));

  // A token the identity routes did not issue makes the call fail, and the user sees the general
  // text for a failed acceptance.
  ASSERT_TRUE(Run(login_->AcceptEula(Recorder(), "forged-token")));
  EXPECT_EQ(reports_.back(), (Reported{Code::INTERNAL_ERROR, core::ReadTextId("INFO/TID_INFO_EULA_ERROR_ACCEPT")}));
}

}  // namespace

// The code a screen gets for each way a backend call can end, and the
// reply read through a task's co_await.
#include "net/rest/backend_reply.h"

#include <optional>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "engine/core/harness.h"
#include "engine/core/object.h"
#include "engine/core/task.h"
#include "model/replies/vorn_response.h"

namespace net {
namespace {

using Code = BackendResponseCode;
using WithInt = Model::VornResponse<int>;
using Bare = Model::VornResponse<>;

// The ways a call can end, in the order CallEnding tests them; the numbers show up in the failure
// labels.
enum class End { Cancelled, Failed, NoAnswer, EmptyBody, Refused, NoPayload, Payload };

// An answer with a success status, read as `envelope` (none: an empty body).
BackendCall<WithInt> Answered(std::optional<WithInt> envelope) {
  // The outcome counts as succeeded even with no envelope, which is how an empty body differs from
  // a failed request.
  RestOutcome<WithInt> outcome;
  outcome.succeeded = true;
  outcome.value = std::move(envelope);
  BackendCall<WithInt> call;
  call.Succeed(std::move(outcome));
  return call;
}

WithInt EnvelopeOf(Code code, std::optional<int> payload) {
  WithInt envelope;
  envelope.code = code;
  envelope.payload = payload;
  return envelope;
}

// Builds a finished call for each end. Cancelled and Failed leave it without an outcome, while the
// others complete it with one.
BackendCall<WithInt> CallEnding(End end) {
  BackendCall<WithInt> call;
  if (end == End::Cancelled) {
    call.Cancel();
  } else if (end == End::Failed) {
    call.Fail("transport fault");
  } else if (end == End::NoAnswer) {
    // The call itself completes, but its outcome is not marked as succeeded, so the reply must
    // take the outcome's own code.
    RestOutcome<WithInt> outcome;
    outcome.code = Code::CONNECTION_ERROR;
    call.Succeed(std::move(outcome));
  } else if (end == End::EmptyBody) {
    return Answered(std::nullopt);
  } else if (end == End::Refused) {
    return Answered(EnvelopeOf(Code::MAINTENANCE, std::nullopt));
  } else if (end == End::NoPayload) {
    return Answered(EnvelopeOf(Code::SUCCESS, std::nullopt));
  } else {
    return Answered(EnvelopeOf(Code::SUCCESS, 7));
  }
  return call;
}

TEST(BackendReplies, EachEndOfACallGivesTheCodeTheScreensShow) {
  struct Case {
    End end;
    PayloadRule rule;
    Code code;
    bool envelope;
    std::optional<int> payload;
    bool emptyAnswer = false;
  };
  // EmptyBody runs under Optional to show that this rule excuses a missing payload, not a missing
  // envelope. NoPayload runs under both rules, since there the rule alone decides between
  // INTERNAL_ERROR and SUCCESS.
  const Case cases[] = {
      {End::Cancelled, PayloadRule::Required, Code::INTERNAL_ERROR, false, std::nullopt},
      {End::Failed, PayloadRule::Required, Code::INTERNAL_ERROR, false, std::nullopt},
      {End::NoAnswer, PayloadRule::Required, Code::CONNECTION_ERROR, false, std::nullopt},
      {End::EmptyBody, PayloadRule::Optional, Code::INTERNAL_ERROR, false, std::nullopt, true},
      {End::Refused, PayloadRule::Required, Code::MAINTENANCE, true, std::nullopt},
      {End::NoPayload, PayloadRule::Required, Code::INTERNAL_ERROR, true, std::nullopt},
      {End::NoPayload, PayloadRule::Optional, Code::SUCCESS, true, std::nullopt},
      {End::Payload, PayloadRule::Required, Code::SUCCESS, true, 7},
  };
  for (const Case& c : cases) {
    const BackendReply<WithInt> reply(CallEnding(c.end), c.rule);
    // Names the failing row by number: "5/1" is NoPayload under Optional.
    const std::string label = std::to_string(static_cast<int>(c.end)) + "/" + std::to_string(static_cast<int>(c.rule));
    EXPECT_EQ(reply.code, c.code) << label;
    EXPECT_EQ(reply.Ok(), c.code == Code::SUCCESS) << label;
    EXPECT_EQ(reply.envelope != nullptr, c.envelope) << label;
    // The pointer is turned into an optional so that an absent payload and a wrong value both show
    // as a mismatch.
    EXPECT_EQ(reply.Payload() != nullptr ? std::optional<int>(*reply.Payload()) : std::nullopt, c.payload) << label;
    // Success is null for a refused reply and also for the Ok one without payload, the NoPayload
    // row under Optional.
    EXPECT_EQ(reply.Success() != nullptr, reply.Ok() && c.payload.has_value()) << label;
    EXPECT_EQ(reply.emptyAnswer, c.emptyAnswer) << label;
  }
}

// An envelope without a payload field is a success on its code alone.
TEST(BackendReplies, AnEnvelopeWithoutPayloadIsJudgedByItsCode) {
  for (const Code code : {Code::SUCCESS, Code::NOT_ENOUGH_CURRENCY}) {
    Bare envelope;
    envelope.code = code;
    RestOutcome<Bare> outcome;
    outcome.succeeded = true;
    outcome.value = envelope;
    BackendCall<Bare> call;
    call.Succeed(std::move(outcome));
    // Required is passed on purpose: with no payload field the rule is not consulted, so SUCCESS
    // stays SUCCESS.
    EXPECT_EQ(BackendReply<Bare>(call, PayloadRule::Required).code, code);
  }
}

// Stores what the task read, so the test can look at it between steps.
struct Caller : engine::Component {
  engine::Task Ask(BackendCall<WithInt> call) {
    const auto reply = co_await Reply(std::move(call));
    code = reply.code;
    if (const int* value = reply.Payload()) payload = *value;
  }
  // Empty until the task gets past its co_await, which is how the test sees that it is still
  // waiting.
  std::optional<Code> code;
  int payload = 0;
};

// The task waits for the call, and the payload it reads stays alive after
// the call's own handle is gone.
TEST(BackendReplies, ATaskAwaitsTheCallAndReadsItsPayload) {
  engine::Harness h;
  Caller& caller = h.GetEngine().CreateObject("Caller").Add<Caller>();
  // Held in an optional so that the test can destroy its own handle midway.
  std::optional<BackendCall<WithInt>> call(std::in_place);
  // The task gets a copy of the handle; completing the call through the test's handle still
  // reaches it.
  engine::StartTask(caller, caller.Ask(*call));
  // This step runs with the call still pending, so the task must not have stored a code yet.
  h.Step();
  EXPECT_FALSE(caller.code.has_value());
  RestOutcome<WithInt> outcome;
  outcome.succeeded = true;
  outcome.value = EnvelopeOf(Code::SUCCESS, 11);
  call->Succeed(std::move(outcome));
  // Dropped before the task resumes, so the payload can only be alive through the handle that the
  // reply keeps.
  call.reset();
  // The step after completion resumes the task, which then reads the code and the 11.
  h.Step();
  EXPECT_EQ(caller.code, Code::SUCCESS);
  EXPECT_EQ(caller.payload, 11);
}

}  // namespace
}  // namespace net

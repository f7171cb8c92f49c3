#include "platform/testing/fake_http.h"

#include <string>

#include <gtest/gtest.h>

#include "engine/core/harness.h"
#include "platform/testing/http_request.h"

namespace platform {
namespace {

using test_support::Request;

// The answer of a completed result; an empty one (status -1) when there is
// none, so a check on it fails rather than crashes.
HttpResponse AnswerOf(const engine::AsyncResult<HttpResponse>& result) {
  const HttpResponse* answer = result.Value();
  if (answer != nullptr) return *answer;
  HttpResponse none;
  none.status = -1;
  return none;
}

class FakeHttpTest : public ::testing::Test {
 protected:
  engine::Harness harness_;
  FakeHttp http_{harness_.GetEngine()};
};

TEST_F(FakeHttpTest, AnswersFromTheScriptAfterItsFrames) {
  http_.Once(HttpMethod::Get, "/api/users/self", FakeHttpAnswer::Reply(200, "first", 3));
  http_.Always(HttpMethod::Get, "/api/users/self", FakeHttpAnswer::Reply(500, "later"));
  auto first = http_.Send(Request(HttpMethod::Get, "http://h/api/users/self?x=1"));
  auto second = http_.Send(Request(HttpMethod::Get, "http://h/api/users/self"));
  EXPECT_TRUE(first.IsPending());
  ASSERT_TRUE(harness_.Step());
  EXPECT_TRUE(first.IsPending());
  ASSERT_TRUE(second.Succeeded());
  EXPECT_EQ(AnswerOf(second).status, 500);
  ASSERT_TRUE(harness_.Step(2));
  ASSERT_TRUE(first.Succeeded());
  EXPECT_EQ(AnswerOf(first).status, 200);
  EXPECT_EQ(AnswerOf(first).body, "first");
  ASSERT_EQ(http_.Requests().size(), 2u);
  EXPECT_EQ(http_.Requests()[0].url, "http://h/api/users/self?x=1");
}

TEST_F(FakeHttpTest, AScriptForAQueryWinsOverThePath) {
  http_.Always(HttpMethod::Get, "/q?page=1", FakeHttpAnswer::Reply(200, "one"));
  http_.Always(HttpMethod::Get, "/q", FakeHttpAnswer::Reply(200, "any"));
  auto one = http_.Send(Request(HttpMethod::Get, "http://h/q?page=1"));
  auto other = http_.Send(Request(HttpMethod::Get, "http://h/q?page=2"));
  auto post = http_.Send(Request(HttpMethod::Post, "http://h/q?page=1"));
  ASSERT_TRUE(harness_.Step());
  EXPECT_EQ(AnswerOf(one).body, "one");
  EXPECT_EQ(AnswerOf(other).body, "any");
  EXPECT_EQ(AnswerOf(post).status, 404) << "scripts are per method; unscripted is 404";
}

TEST_F(FakeHttpTest, RefusalAndTimeOutGiveStatusZeroAndTheirFault) {
  http_.Always(HttpMethod::Post, "/refused", FakeHttpAnswer::Refused());
  http_.Always(HttpMethod::Get, "/silent", FakeHttpAnswer::Silent());
  http_.Always(HttpMethod::Get, "/late", FakeHttpAnswer::Reply(200, "late", 100));
  auto refused = http_.Send(Request(HttpMethod::Post, "http://h/refused"));
  HttpRequest silent = Request(HttpMethod::Get, "http://h/silent");
  silent.timeoutMs = 500;
  auto timedOut = http_.Send(silent);
  HttpRequest late = Request(HttpMethod::Get, "http://h/late");
  late.timeoutMs = 500;
  auto tooLate = http_.Send(late);
  harness_.SetFrameTime(0.1f);
  ASSERT_TRUE(harness_.Step());
  ASSERT_TRUE(refused.Succeeded());
  EXPECT_EQ(AnswerOf(refused).fault, HttpFault::Refused);
  EXPECT_EQ(AnswerOf(refused).status, 0);
  ASSERT_TRUE(harness_.Step(3));
  EXPECT_TRUE(timedOut.IsPending()) << "0.4 s of a 0.5 s time-out";
  ASSERT_TRUE(harness_.Step());
  for (const auto* result : {&timedOut, &tooLate}) {
    ASSERT_TRUE(result->Succeeded());
    EXPECT_EQ(AnswerOf(*result).fault, HttpFault::TimeOut);
    EXPECT_EQ(AnswerOf(*result).status, 0);
    EXPECT_TRUE(AnswerOf(*result).body.empty());
  }
  const auto lines = harness_.GetJournal().Find("http");
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].Field("fault"), "refused");
  EXPECT_EQ(lines[1].Field("fault"), "time-out");
  EXPECT_EQ(lines[1].Field("ms"), "500");
}

TEST_F(FakeHttpTest, ACallbackMaySendAgainAndAThrowingOneLosesNoOtherAnswer) {
  http_.Always(HttpMethod::Get, "/a", FakeHttpAnswer::Reply(200, "a"));
  engine::AsyncResult<HttpResponse> again;
  auto first = http_.Send(Request(HttpMethod::Get, "http://h/a"));
  first.Then([&](const auto&) { again = http_.Send(Request(HttpMethod::Get, "http://h/a")); });
  auto throwing = http_.Send(Request(HttpMethod::Get, "http://h/a"));
  throwing.Then([](const auto&) { throw std::runtime_error("callback fault"); });
  auto last = http_.Send(Request(HttpMethod::Get, "http://h/a"));
  ASSERT_TRUE(harness_.Step());
  EXPECT_TRUE(last.Succeeded());
  EXPECT_TRUE(again.IsPending()) << "sent inside a completion: answered next frame";
  EXPECT_EQ(harness_.GetJournal().Count("http", "callback failed"), 1u);
  ASSERT_TRUE(harness_.Step());
  EXPECT_TRUE(again.Succeeded());
}

TEST(HttpPaths, PathAndQueryOfAnAddress) {
  struct Case {
    const char* url;
    const char* expected;
  };
  const Case cases[] = {
      {"https://h.test/api/x?y=1", "/api/x?y=1"}, {"http://127.0.0.1:8080", "/"},
      {"http://127.0.0.1:8080?a=b", "/?a=b"},     {"http://h/api/#frag", "/api/"},
      {"http://h/api/x?q=1#frag", "/api/x?q=1"},
  };
  for (const Case& c : cases) EXPECT_EQ(PathAndQuery(c.url), c.expected) << c.url;
}

}  // namespace
}  // namespace platform

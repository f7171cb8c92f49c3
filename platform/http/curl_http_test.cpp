/*
 * Runs the libcurl client over real sockets against an HTTP server inside the test process. The
 * server answers on its own threads while the test thread steps the engine's frames, and it is
 * during those steps that the client moves its transfers and completes results. Tests that need
 * only the answer go through one helper that sends and steps until the result is done; the others
 * hold the result themselves to look at frames, callbacks or cancellation. What the client wrote
 * to the harness's journal is checked beside the answers.
 */
#include "platform/http/curl_http.h"

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <fstream>
#include <limits>
#include <mutex>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "engine/core/harness.h"
#include "platform/http/http_pacing.h"
#include "platform/testing/http_request.h"
#include "platform/testing/real_time_wait.h"

namespace platform {
namespace {

using test_support::Request;

// A loopback server on a free port with a few fixed routes.
class LoopbackServer {
 public:
  LoopbackServer() {
    server_.Get("/ok", [](const httplib::Request&, httplib::Response& res) { res.set_content("fine", "text/plain"); });
    server_.Get("/moved", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/ok"); });
    server_.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
      res.set_content(
          "POST " + req.get_header_value("Content-Type") + " " + req.get_header_value("X-Probe") + " " + req.body,
          "text/plain");
    });
    server_.Put("/echo", [](const httplib::Request& req, httplib::Response& res) {
      res.status = 201;
      res.set_content("PUT " + req.body, "text/plain");
    });
    server_.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
      // Holds the answer for up to 5 s, far past the 200 ms the tests allow, yet Stop() wakes it
      // at once, so closing the server does not sit out the wait.
      std::unique_lock lock(mutex_);
      stopping_.wait_for(lock, std::chrono::seconds(5), [this] { return stopped_; });
      res.set_content("late", "text/plain");
    });
    // Without end, in chunks (no length said), until the client leaves.
    server_.Get("/endless", [this](const httplib::Request&, httplib::Response& res) {
      // Returning false ends the stream, either because the server is stopping or because the
      // write failed once the client had left.
      res.set_chunked_content_provider("application/json", [this](std::size_t, httplib::DataSink& sink) {
        static const std::string chunk(64 << 10, '[');
        return !Stopped() && sink.write(chunk.data(), chunk.size());
      });
    });
    // A length said up front, larger than a client keeps.
    server_.Get("/large", [](const httplib::Request&, httplib::Response& res) {
      // 3 MiB, against the 1 MiB limit the test sets for this route.
      res.set_content(std::string(3 << 20, 'x'), "text/plain");
    });
    // More workers than the client keeps connections open.
    server_.new_task_queue = [] { return new httplib::ThreadPool(32); };
    server_.set_tcp_nodelay(true);
    // Binding comes before the thread starts, so the port is known to Url() as soon as the
    // constructor returns.
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // Stop() only ends a loop that runs.
    while (!server_.is_running()) std::this_thread::yield();
  }
  ~LoopbackServer() { Stop(); }

  void Stop() {
    {
      // The flag changes under the mutex, so a handler about to wait cannot miss the wake-up. The
      // lock is let go before the join below, because handlers need the same mutex to finish.
      std::lock_guard lock(mutex_);
      stopped_ = true;
    }
    stopping_.notify_all();
    server_.stop();
    // A second call finds the thread already joined and skips it, as when a test stops a server
    // that its destructor then stops again.
    if (thread_.joinable()) thread_.join();
  }

  bool Stopped() {
    std::lock_guard lock(mutex_);
    return stopped_;
  }

  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

 private:
  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
  // Guards stopped_, which the test thread writes and the server's threads read.
  std::mutex mutex_;
  std::condition_variable stopping_;
  bool stopped_ = false;
};

class CurlHttpTest : public ::testing::Test {
 protected:
  // Sends and steps frames until the answer is there. A result without a value gives status -1,
  // which cannot be mistaken for the 0 of a failed exchange.
  HttpResponse Exchange(HttpRequest request) {
    auto result = http_.Send(std::move(request));
    EXPECT_TRUE(test_support::StepUntilReal(harness_, [&] { return result.IsDone(); }));
    if (result.Value() != nullptr) return *result.Value();
    HttpResponse none;
    none.status = -1;
    return none;
  }

  // The order matters: members go in reverse, so the client is destroyed before the engine it was
  // made for, and the server outlasts both.
  LoopbackServer server_;
  engine::Harness harness_;
  CurlHttp http_{harness_.GetEngine()};
};

TEST_F(CurlHttpTest, AnswersAreTheServersStatusAndBodyOrTheFault) {
  struct Case {
    const char* name;
    HttpMethod method;
    std::string path;
    int status;
    std::string body;
  };
  const Case cases[] = {
      {"plain get", HttpMethod::Get, "/ok", 200, "fine"},
      {"redirect followed", HttpMethod::Get, "/moved", 200, "fine"},
      {"unknown path", HttpMethod::Get, "/nowhere", 404, ""},
      {"post body and headers", HttpMethod::Post, "/echo", 200, "POST application/json probe-1 {\"a\":1}"},
      {"put body", HttpMethod::Put, "/echo", 201, "PUT {\"a\":1}"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each row sends the same body and headers; only the echo routes hand them back, joined as
    // "POST", content type, X-Probe and body.
    const HttpRequest request =
        Request(c.method, server_.Url(c.path), "{\"a\":1}", "application/json", {{"X-Probe", "probe-1"}});
    const HttpResponse response = Exchange(request);
    EXPECT_EQ(response.fault, HttpFault::None) << response.faultText;
    EXPECT_EQ(response.status, c.status);
    // The table holds no body for the 404, so that row is judged by its status and the absence of
    // a fault.
    if (c.status != 404) {
      EXPECT_EQ(response.body, c.body);
    }
  }
}

TEST_F(CurlHttpTest, AClosedPortIsRefusedWithStatusZero) {
  // A second server takes a free port and then stops, which leaves an address nobody listens on
  // without fixing a port number.
  LoopbackServer closed;
  const std::string url = closed.Url("/ok");
  closed.Stop();
  const HttpResponse response = Exchange(Request(HttpMethod::Get, url));
  EXPECT_EQ(response.fault, HttpFault::Refused);
  EXPECT_EQ(response.status, 0);
  EXPECT_FALSE(response.faultText.empty());
}

TEST_F(CurlHttpTest, ASlowAnswerEndsWithTheTimeOutFault) {
  HttpRequest request = Request(HttpMethod::Get, server_.Url("/slow"));
  request.timeoutMs = 200;
  const HttpResponse response = Exchange(request);
  EXPECT_EQ(response.fault, HttpFault::TimeOut);
  EXPECT_EQ(response.status, 0);
  EXPECT_TRUE(response.body.empty());
}

TEST_F(CurlHttpTest, AnAddressThatIsNotHttpFailsWithoutAnAnswer) {
  const HttpResponse response = Exchange(Request(HttpMethod::Get, "file:///etc/hostname"));
  EXPECT_EQ(response.fault, HttpFault::Other);
  EXPECT_EQ(response.status, 0);
  // An empty body shows that nothing of the named file was read.
  EXPECT_TRUE(response.body.empty());
}

TEST_F(CurlHttpTest, AnswersNeverCompleteInsideSendNorInItsFrame) {
  auto result = http_.Send(Request(HttpMethod::Get, server_.Url("/ok")));
  EXPECT_TRUE(result.IsPending());
  const std::int64_t sentFrame = harness_->GetTime().FrameCount();
  // Stays -1 if the callback never runs, and the comparison with the sending frame then fails.
  std::int64_t completedFrame = -1;
  result.Then([&](const auto&) { completedFrame = harness_->GetTime().FrameCount(); });
  ASSERT_TRUE(test_support::StepUntilReal(harness_, [&] { return result.IsDone(); }));
  EXPECT_GT(completedFrame, sentFrame);
  EXPECT_EQ(http_.InFlight(), 0u);
}

TEST_F(CurlHttpTest, InLockStepEachAnswerComesInTheFrameAfterItsSendTimedOnTheEnginesClock) {
  // Set before the first Send, so that one Step() per request is enough to finish it.
  harness_->Facility<HttpPacing>().lockStep = true;
  for (const char* path : {"/ok", "/nowhere", "/moved"}) {
    auto result = http_.Send(Request(HttpMethod::Get, server_.Url(path)));
    ASSERT_TRUE(harness_.Step());
    EXPECT_TRUE(result.IsDone()) << path;
  }
  HttpRequest slow = Request(HttpMethod::Get, server_.Url("/slow"));
  slow.timeoutMs = 200;
  auto late = http_.Send(slow);
  // This single step spans the 200 ms time-out in real time, since lock step waits for the
  // exchange within the frame.
  ASSERT_TRUE(harness_.Step());
  const HttpResponse* answer = late.Value();
  ASSERT_NE(answer, nullptr);
  EXPECT_EQ(answer->fault, HttpFault::TimeOut);
  // One frame of the harness's fixed clock, however long the exchange took.
  const std::string frameMs = std::to_string(harness_->GetTime().UnscaledDeltaUs() / 1000);
  for (const auto& line : harness_.GetJournal().Find("http")) EXPECT_EQ(line.Field("ms"), frameMs);
}

// AddressSanitizer keeps freed memory aside to catch late uses, so there
// the resident memory says nothing of what the client let go.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kFreedMemoryIsKept = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// Clang answers through __has_feature where GCC defines the macro above. The test is nested
// because a preprocessor without __has_feature could not parse it in a joint condition.
constexpr bool kFreedMemoryIsKept = true;
#else
constexpr bool kFreedMemoryIsKept = false;
#endif
#else
constexpr bool kFreedMemoryIsKept = false;
#endif

// The resident memory of this process in bytes.
std::size_t ResidentBytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    // The kernel gives the figure in kB after the six characters of "VmRSS:"; "VmRSS: 2048 kB"
    // gives 2048 * 1024 = 2097152.
    if (line.rfind("VmRSS:", 0) == 0) return std::stoull(line.substr(6)) * 1024;
  }
  // Reached where /proc has no such line; both readings are then 0 and the memory comparison holds
  // without measuring.
  return 0;
}

TEST_F(CurlHttpTest, AnAnswerPastTheMaximumFailsAndIsLetGo) {
  constexpr std::size_t kMax = 8u << 20;
  // The first exchange's own set-up (connections, threads) is not what is
  // measured.
  ASSERT_EQ(Exchange(Request(HttpMethod::Get, server_.Url("/ok"))).body, "fine");
  // The endless route comes twice, so the client must also cope with it after earlier answers were
  // cut off.
  for (const char* path : {"/endless", "/large", "/endless"}) {
    SCOPED_TRACE(path);
    const std::size_t before = ResidentBytes();
    HttpRequest request = Request(HttpMethod::Get, server_.Url(path));
    // The endless route reaches its 8 MiB after 128 chunks of 64 KiB.
    request.maxAnswerBytes = std::string_view(path) == "/large" ? 1u << 20 : kMax;
    const HttpResponse response = Exchange(request);
    EXPECT_EQ(response.fault, HttpFault::TooLarge);
    EXPECT_EQ(response.status, 0);
    EXPECT_TRUE(response.body.empty());
    EXPECT_NE(response.faultText.find("larger than"), std::string::npos) << response.faultText;
    if (!kFreedMemoryIsKept) {
      // Allows 16 MiB of growth over this round's own start, twice the larger limit.
      EXPECT_LT(ResidentBytes(), before + 2 * kMax);
    }
  }
  EXPECT_EQ(harness_.GetJournal().Find("http").back().Field("fault"), "too-large");
  // The client goes on answering.
  EXPECT_EQ(Exchange(Request(HttpMethod::Get, server_.Url("/ok"))).body, "fine");
  EXPECT_EQ(http_.InFlight(), 0u);
}

// A limit past what the transport's signed sizes hold is no limit to it: the
// answer comes, instead of every request failing at its set-up.
TEST_F(CurlHttpTest, AMaximumPastTheTransportsRangeStillLetsTheAnswerCome) {
  // 2^63 is one more than a signed 64-bit size can hold, and the largest size_t would turn into -1
  // if converted to one.
  for (const std::size_t limit : {std::size_t{1} << 63, std::numeric_limits<std::size_t>::max()}) {
    SCOPED_TRACE(limit);
    HttpRequest request = Request(HttpMethod::Get, server_.Url("/ok"));
    request.maxAnswerBytes = limit;
    const HttpResponse response = Exchange(request);
    EXPECT_EQ(response.fault, HttpFault::None) << response.faultText;
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.body, "fine");
  }
}

TEST_F(CurlHttpTest, EachExchangeIsJournalledWithoutHeadersOrBody) {
  // Body, header and the next request's query value each contain "secret", so one search for that
  // word below covers all three.
  HttpRequest request = Request(HttpMethod::Post, server_.Url("/echo?page=2"), "body-secret", "text/plain",
                                {{"X-Probe", "header-secret"}});
  request.journalCode = [](const HttpResponse&) { return std::string("25"); };
  (void)Exchange(request);
  (void)Exchange(Request(HttpMethod::Get, server_.Url("/ok?token=query-secret")));
  const auto lines = harness_.GetJournal().Find("http");
  ASSERT_EQ(lines.size(), 2u);
  // Each field once: the method and path as the text, then the fields.
  const std::string first = engine::Journal::Format(lines[0]);
  // Stops at "ms=" because the duration differs from run to run.
  EXPECT_NE(first.find("http: POST /echo?page=2 status=200 code=25 ms="), std::string::npos) << first;
  EXPECT_EQ(lines[0].Field("fault"), "") << "no fault, no field";
  EXPECT_FALSE(lines[0].Field("ms").empty());
  EXPECT_EQ(lines[1].text, "GET /ok?token=<redacted>");
  EXPECT_EQ(lines[1].Field("code"), "");
  for (const auto& line : lines) {
    const std::string text = engine::Journal::Format(line);
    EXPECT_EQ(text.find("secret"), std::string::npos) << text;
  }
}

TEST_F(CurlHttpTest, ManyRequestsInFlightEachCompleteOnceWithTheirOwnAnswer) {
  constexpr int kCount = 200;
  std::vector<engine::AsyncResult<HttpResponse>> results;
  std::vector<int> calls(kCount, 0);
  for (int i = 0; i < kCount; ++i) {
    results.push_back(http_.Send(Request(HttpMethod::Post, server_.Url("/echo"), std::to_string(i), "text/plain")));
    // Counts calls per request, so a callback run twice shows up as well as one never run.
    results.back().Then([&calls, i](const auto&) { ++calls[static_cast<std::size_t>(i)]; });
  }
  ASSERT_TRUE(test_support::StepUntilReal(
      harness_, [&] { return http_.InFlight() == 0; }, std::chrono::seconds(30)));
  for (int i = 0; i < kCount; ++i) {
    const auto& result = results[static_cast<std::size_t>(i)];
    const HttpResponse* answer = result.Value();
    ASSERT_NE(answer, nullptr);
    // The two spaces are right: no X-Probe is sent, so its place between them is empty, as in
    // "POST text/plain  7".
    EXPECT_EQ(answer->body, "POST text/plain  " + std::to_string(i)) << answer->faultText << " " << answer->status;
    EXPECT_EQ(calls[static_cast<std::size_t>(i)], 1);
  }
}

TEST(CurlHttp, RequestsStillInFlightAreCancelledWhenItGoes) {
  engine::Harness harness;
  engine::AsyncResult<HttpResponse> result;
  {
    CurlHttp http(harness.GetEngine());
    // No frame is stepped before the client goes, so the request is still queued and the outcome
    // does not depend on that address.
    result = http.Send(Request(HttpMethod::Get, "http://127.0.0.1:9/never"));
  }
  EXPECT_TRUE(result.Cancelled());
  // The engine must still step once the client is gone; a pass left behind would run on a
  // destroyed object here.
  EXPECT_TRUE(harness.Step());
}

}  // namespace
}  // namespace platform

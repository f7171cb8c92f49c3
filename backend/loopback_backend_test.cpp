#include "backend/loopback_backend.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "backend/envelopes.h"
#include "platform/cloud/fake_cloud.h"
#include "platform/testing/slow_senders.h"

namespace local_backend {
namespace {

// A blocking client on one listener, with short time-outs.
httplib::Client ClientOf(const LoopbackBackend& backend, BackendService service) {
  // The port is read once, here, so the client keeps no tie to the backend object afterwards.
  httplib::Client client("127.0.0.1", backend.Port(service));
  client.set_connection_timeout(2);
  // Five seconds is more than kRequestDeadline (3 s), so a request held up for one whole deadline
  // still gets its answer.
  client.set_read_timeout(5);
  return client;
}

// The last argument turns parse exceptions off: a body that is not JSON comes back as a discarded
// value, and a request that got no answer gives null. Neither equals an expected envelope, so the
// comparison fails instead of the parse throwing.
nlohmann::json BodyOf(const httplib::Result& result) {
  return result ? nlohmann::json::parse(result->body, nullptr, false) : nlohmann::json();
}

TEST(LoopbackBackend, EveryListenerAnswersThePublicPathsAndIsNamedInTheLog) {
  LoopbackBackendOptions options;
  options.target = BackendTarget::STAGE;
  // A fixed clock makes the time answer exact, so it can be compared by value below.
  options.nowMs = [] { return std::int64_t{1767225600123}; };
  LoopbackBackend backend(options);
  for (BackendService service : kBackendServices) {
    SCOPED_TRACE(std::string(BackendServiceName(service)));
    auto client = ClientOf(backend, service);
    const auto environment = client.Get("/api/public/environment");
    ASSERT_TRUE(environment);
    EXPECT_EQ(environment->status, 200);
    EXPECT_EQ(BodyOf(environment), Envelope(BackendResponseCode::SUCCESS, "STAGE"));
    const auto time = client.Get("/api/public/time");
    ASSERT_TRUE(time);
    // One instant in three forms: 1767225600123 milliseconds, 1767225600 whole seconds with the
    // 123 dropped, and UTC text that keeps them as .123.
    EXPECT_EQ(BodyOf(time)["payload"]["millisecondsEpochTime"], 1767225600123);
    EXPECT_EQ(BodyOf(time)["payload"]["epochTime"], 1767225600);
    EXPECT_EQ(BodyOf(time)["payload"]["strTime"], "2026-01-01T00:00:00.123Z");
    const auto logged = backend.Requests().back();
    EXPECT_EQ(logged.listener, service);
    EXPECT_EQ(logged.code, BackendResponseCode::SUCCESS);
  }
  // Both ports were left at 0 in the options, so the system picked them and two open listeners
  // cannot share one.
  EXPECT_NE(backend.Port(BackendService::Validator), backend.Port(BackendService::Identity));
  EXPECT_EQ(backend.BaseAddress(BackendService::Matchmaker),
            "http://127.0.0.1:" + std::to_string(backend.Port(BackendService::Matchmaker)) + "/api");
}

TEST(LoopbackBackend, ScriptedRepliesGiveTheirStatusBodyAndCode) {
  struct Case {
    const char* name;
    ScriptedReply reply;
    int status;
    nlohmann::json body;  // discarded: not JSON; null: empty
    // None for replies whose body carries no backend response code: the bare statuses, the body
    // that is not JSON, the empty one and the identity envelope, whose 401 is not logged as a
    // code.
    std::optional<BackendResponseCode> code;
  };
  // A second marker is needed because null already means an empty body. A discarded value can be
  // told apart with is_discarded but not by equality, hence the separate branch in the loop.
  const nlohmann::json notJson = nlohmann::json(nlohmann::json::value_t::discarded);
  // The numbers given to Penalized and Banned reach the body unchanged, under different fields:
  // 1767229200000 as penaltyTime and 1767229200 as m_Ban. SelectionError takes JSON text, whose
  // fields are expected beside the code.
  const Case cases[] = {
      {"not found", ScriptedReply::HttpStatus(404), 404, nullptr, std::nullopt},
      {"server error", ScriptedReply::HttpStatus(500), 500, nullptr, std::nullopt},
      {"not json", ScriptedReply::NotJson(), 200, notJson, std::nullopt},
      {"empty", ScriptedReply::Empty(), 200, nullptr, std::nullopt},
      {"not enough currency", ScriptedReply::Code(BackendResponseCode::NOT_ENOUGH_CURRENCY), 200,
       Envelope(BackendResponseCode::NOT_ENOUGH_CURRENCY), BackendResponseCode::NOT_ENOUGH_CURRENCY},
      {"invalid actions", ScriptedReply::Code(BackendResponseCode::INVALID_MATCH_ACTIONS), 200,
       Envelope(BackendResponseCode::INVALID_MATCH_ACTIONS), BackendResponseCode::INVALID_MATCH_ACTIONS},
      {"penalized", ScriptedReply::Penalized(1767229200000), 200,
       Envelope(BackendResponseCode::PENALIZED, nullptr, {{"penaltyTime", 1767229200000}}),
       BackendResponseCode::PENALIZED},
      {"selection error", ScriptedReply::SelectionError(R"({"heroes":["hero_0001"],"m_Reason":2})"), 200,
       Envelope(BackendResponseCode::SELECTION_ERROR, nullptr, {{"heroes", {"hero_0001"}}, {"m_Reason", 2}}),
       BackendResponseCode::SELECTION_ERROR},
      {"tournament closing", ScriptedReply::Code(BackendResponseCode::TOURNAMENT_CLOSING), 200,
       Envelope(BackendResponseCode::TOURNAMENT_CLOSING), BackendResponseCode::TOURNAMENT_CLOSING},
      {"banned", ScriptedReply::Banned(1767229200), 200,
       Envelope(BackendResponseCode::USER_BANNED, nullptr, {{"m_Ban", 1767229200}}), BackendResponseCode::USER_BANNED},
      {"identity refusal", ScriptedReply::Identity(401, nullptr, 401), 401, IdentityEnvelope(401), std::nullopt},
  };
  LoopbackBackend backend;
  auto client = ClientOf(backend, BackendService::Validator);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A one-time reply is used up by the GET that follows, so one backend serves the whole table
    // without a row seeing its predecessor's reply.
    backend.Once("GET", "users/self", c.reply);
    const auto result = client.Get("/api/users/self");
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, c.status);
    if (c.body.is_null()) {
      EXPECT_TRUE(result->body.empty());
    } else if (c.body.is_discarded()) {
      // An empty body is not valid JSON either, so without this check the next line would also
      // pass for a reply that sent nothing.
      EXPECT_FALSE(result->body.empty());
      EXPECT_FALSE(nlohmann::json::accept(result->body));
    } else {
      EXPECT_EQ(BodyOf(result), c.body);
    }
    // The log has to agree with the wire: the code is none where no envelope code was sent, and
    // the status is the one the client saw.
    EXPECT_EQ(backend.Requests().back().code, c.code);
    EXPECT_EQ(backend.Requests().back().status, c.status);
  }
}

TEST(LoopbackBackend, TheLogKeepsWhatCameInAndOnceRepliesGiveWayToTheStandingOne) {
  LoopbackBackend backend;
  backend.Always("POST", "quests/claim", ScriptedReply::Success(nlohmann::json::array()));
  // Added after the standing reply, yet it goes first. The first POST uses it up and gets code 1;
  // the second falls back to the standing reply and gets code 0.
  backend.Once("POST", "quests/claim?questIds=", ScriptedReply::Code(BackendResponseCode::INTERNAL_ERROR));
  auto client = ClientOf(backend, BackendService::Matchmaker);
  const httplib::Headers headers{{"FBT", "token-1"}, {"Build", "GOOGLE_1.0"}};
  const auto first = client.Post("/api/quests/claim?questIds=", headers, "{\"a\":[1]}", "application/json");
  const auto second = client.Post("/api/quests/claim?questIds=", headers, "{}", "application/json");
  // No script exists for PUT, so the built-in 404 answers. The request is logged under the same
  // route all the same, which makes it the third entry below.
  const auto other = client.Put("/api/quests/claim", "", "application/json");
  ASSERT_TRUE(first && second && other);
  EXPECT_EQ(BodyOf(first)["code"], 1);
  EXPECT_EQ(BodyOf(second)["code"], 0);
  EXPECT_EQ(other->status, 404) << "scripts are per method";
  EXPECT_EQ(BodyOf(other)["code"], static_cast<int>(BackendResponseCode::ENDPOINT_NOT_FOUND));

  // The route has neither the "/api/" prefix nor a query, so it matches both
  // "/api/quests/claim?questIds=" and "/api/quests/claim", whatever the method.
  const auto logged = backend.RequestsTo("quests/claim");
  ASSERT_EQ(logged.size(), 3u);
  EXPECT_EQ(logged[0].method, "POST");
  EXPECT_EQ(logged[0].target, "/api/quests/claim?questIds=");
  // Names are looked up in another case than they were sent in: "FBT" as "fbt" and "Build" as
  // "BUILD". Header names do not depend on case.
  EXPECT_EQ(logged[0].Header("fbt"), "token-1");
  EXPECT_EQ(logged[0].Header("BUILD"), "GOOGLE_1.0");
  EXPECT_EQ(logged[0].Header("Content-Type"), "application/json");
  EXPECT_EQ(logged[0].body, "{\"a\":[1]}");
  EXPECT_EQ(logged[0].listener, BackendService::Matchmaker);
  EXPECT_EQ(logged[2].method, "PUT");
  // A header that was not sent gives none, which differs from one sent with an empty value.
  EXPECT_EQ(logged[2].Header("FBT"), std::nullopt);
  backend.ClearRequests();
  EXPECT_TRUE(backend.Requests().empty());
}

TEST(LoopbackBackend, AMalformedJsonBodyIsABadRequestWhileOtherBodiesPass) {
  struct Case {
    std::string body;
    const char* contentType;
    int status;
  };
  // Balanced brackets, so this is well-formed JSON, and its 400000 bytes are below kMaxBodyBytes
  // (1048576). Its depth is therefore what gets it refused, not its syntax or size.
  const std::string deep = std::string(200000, '[') + std::string(200000, ']');
  // The bound on nesting is inclusive: 256 open brackets pass and 257 are refused. An empty body
  // under a JSON type does not count as malformed, and plain text need not parse at all.
  const Case cases[] = {
      {"{\"name\": ", "application/json", 400},
      {"null", "application/json", 200},
      {"", "application/json", 200},
      {"give 100 soft", "text/plain", 200},
      // Too deep to copy or write safely, whatever the type says.
      {deep, "application/json", 400},
      {deep, "text/plain", 400},
      {std::string(257, '[') + std::string(257, ']'), "application/json", 400},
      {std::string(256, '[') + std::string(256, ']'), "application/json", 200},
  };
  LoopbackBackend backend;
  backend.Always("PUT", "guild/role", ScriptedReply::Success());
  auto client = ClientOf(backend, BackendService::Validator);
  for (const Case& c : cases) {
    // Twenty characters keep the trace readable; the deep bodies would otherwise print in full.
    SCOPED_TRACE(c.body.substr(0, 20) + " " + c.contentType);
    const auto result = client.Put("/api/guild/role", c.body, c.contentType);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, c.status);
    const auto expected = c.status == 400 ? BackendResponseCode::BAD_REQUEST : BackendResponseCode::SUCCESS;
    EXPECT_EQ(BodyOf(result)["code"], static_cast<int>(expected));
    EXPECT_EQ(backend.Requests().back().code, expected);
  }
}

TEST(LoopbackBackend, BodiesAndTheLogAreBounded) {
  LoopbackBackend backend;
  backend.Always("POST", "guild/role", ScriptedReply::Success());
  auto client = ClientOf(backend, BackendService::Validator);
  // 2 << 20 is 2097152 bytes, twice the bound of 1 << 20.
  const auto big = client.Post("/api/guild/role", std::string(2 << 20, 'x'), "text/plain");
  ASSERT_TRUE(big);
  EXPECT_EQ(big->status, 413);
  // Exactly kMaxBodyBytes: the bound itself still passes.
  const std::string large(LoopbackBackend::kMaxBodyBytes, 'y');
  const auto fits = client.Post("/api/guild/role", large, "text/plain");
  ASSERT_TRUE(fits);
  EXPECT_EQ(fits->status, 200);
  const LoggedRequest logged = backend.Requests().back();
  // The log keeps the first 65536 bytes of this body while bodySize still tells its full 1048576.
  EXPECT_EQ(logged.body.size(), LoopbackBackend::kLoggedBodyBytes);
  EXPECT_EQ(logged.bodySize, large.size());

  // Takes the two POSTs above out of the log. Left in, they would be pushed out as well, and the
  // dropped count would be 10002 instead of 10000.
  backend.ClearRequests();
  constexpr int kSent = 20000;
  // The number in the query marks the order. With 20000 sent and 10000 kept, the last entry has to
  // be n=19999.
  for (int i = 0; i < kSent; ++i) ASSERT_TRUE(client.Get("/api/public/time?n=" + std::to_string(i)));
  const std::vector<LoggedRequest> kept = backend.Requests();
  ASSERT_EQ(kept.size(), LoopbackBackend::kLogLimit);
  EXPECT_EQ(backend.DroppedRequests(), kSent - LoopbackBackend::kLogLimit);
  // The latest stay.
  EXPECT_EQ(kept.back().target, "/api/public/time?n=" + std::to_string(kSent - 1));
}

// A new connection to the validator's listener carrying `request`; -1 when
// it cannot be opened or sent.
int Sent(const LoopbackBackend& backend, const std::string& request) {
  // A plain socket lets a test send headers without their body and tell a reset from an ordinary
  // close. A socket that is returned belongs to the caller, who closes it.
  const int sock = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(backend.Port(BackendService::Validator)));
  inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
  // The send is tried only after a successful connect, and a partial send counts as failure.
  // MSG_NOSIGNAL turns a write to a closed connection into an error; without it SIGPIPE could end
  // the test process.
  if (::connect(sock, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
      ::send(sock, request.data(), request.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(request.size())) {
    return sock;
  }
  ::close(sock);
  return -1;
}

// Sends `request` on a new connection and reads what comes back until its
// status line is in, the listener closes it or `seconds` pass.
std::string Exchange(const LoopbackBackend& backend, const std::string& request, int seconds = 5) {
  // When the connection fails, the answer stays empty, which no expected status line matches.
  const int sock = Sent(backend, request);
  std::string answer;
  if (sock >= 0) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    char buffer[4096];
    while (std::chrono::steady_clock::now() < end) {
      pollfd entry{sock, POLLIN, 0};
      // Polling in slices of 100 ms brings the loop back to its time check even when the listener
      // stays silent.
      if (::poll(&entry, 1, 100) <= 0) continue;
      const ssize_t got = ::recv(sock, buffer, sizeof buffer, 0);
      // Zero is an orderly close and a negative value an error; either way the caller gets what
      // had arrived.
      if (got <= 0) break;
      answer.append(buffer, static_cast<std::size_t>(got));
      // Searches everything received so far, so a line end split across two reads is still found.
      // Stopping here matters after "100 Continue", where the listener goes on waiting for a body
      // that never comes.
      if (answer.find("\r\n") != std::string::npos) break;
    }
  }
  ::close(sock);
  return answer;
}

// What a listener sent back on one connection, read until it ended it or
// `waitMs` passed.
struct Drained {
  std::string text;
  // Set together with ended, when the connection ended by a reset rather than an orderly close.
  bool reset = false;
  // Stays false when the wait ran out with the connection still open, and also when it could not
  // be opened.
  bool ended = false;
};

// Unlike Exchange it reads on past the status line, so it can show how an answer ends: cut short,
// reset or still running.
Drained Drain(const LoopbackBackend& backend, const std::string& request, int waitMs) {
  const int sock = Sent(backend, request);
  Drained drained;
  if (sock >= 0) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
    char buffer[4096];
    while (!drained.ended && std::chrono::steady_clock::now() < end) {
      pollfd entry{sock, POLLIN, 0};
      if (::poll(&entry, 1, 20) <= 0) continue;
      const ssize_t got = ::recv(sock, buffer, sizeof buffer, 0);
      if (got > 0) {
        drained.text.append(buffer, static_cast<std::size_t>(got));
      } else {
        drained.ended = true;
        // errno means something only after a failed recv, so the sign is tested first, and no
        // other call comes between that could change it.
        drained.reset = got < 0 && errno == ECONNRESET;
      }
    }
  }
  ::close(sock);
  return drained;
}

TEST(LoopbackBackend, AScriptedAnswerBreaksOnItsWayAsAskedAndTheListenerAnswersOn) {
  struct Case {
    const char* name;
    ScriptedReply reply;
    // Within the wait: whether the connection ends, by a reset, and what
    // arrived before.
    bool ended;
    bool reset;
    // Pieces that have to occur somewhere in the received text. An empty list also means that
    // nothing was sent, and then the log is expected to show status 0.
    std::vector<std::string> arrived;
    std::vector<std::string> missing;
  };
  // CutShort announces the full length of 10 but delivers the first half, "01234", so "56789" must
  // be missing. EndlessChunks repeats the three-byte chunk "[0," and must not send the zero-length
  // chunk that would end the body; its connection is still open when the wait runs out.
  const Case cases[] = {
      {"no answer", ScriptedReply::NoAnswer(), true, false, {}, {"HTTP/1.1"}},
      {"a reset", ScriptedReply::Reset(), true, true, {}, {"HTTP/1.1"}},
      {"a body cut short",
       ScriptedReply::CutShort("0123456789"),
       true,
       false,
       {"HTTP/1.1 200", "Content-Length: 10\r\n", "\r\n\r\n01234"},
       {"56789"}},
      {"chunks without end",
       ScriptedReply::EndlessChunks(),
       false,
       false,
       {"HTTP/1.1 200", "Transfer-Encoding: chunked", "3\r\n[0,\r\n3\r\n[0,\r\n3\r\n[0,"},
       {"\r\n0\r\n\r\n"}},
  };
  // Held by pointer because the end of the test destroys the backend while an answer is still
  // going out.
  auto backend = std::make_unique<LoopbackBackend>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    backend->Once("GET", "users/self", c.reply);
    const Drained drained = Drain(*backend, "GET /api/users/self HTTP/1.1\r\nHost: x\r\n\r\n", 400);
    EXPECT_EQ(drained.ended, c.ended) << drained.text;
    EXPECT_EQ(drained.reset, c.reset);
    EXPECT_EQ(backend->Requests().back().status, c.arrived.empty() ? 0 : 200);
    for (const std::string& text : c.arrived) EXPECT_NE(drained.text.find(text), std::string::npos) << drained.text;
    for (const std::string& text : c.missing) EXPECT_EQ(drained.text.find(text), std::string::npos) << drained.text;
    // A separate connection shows that the broken answer harmed neither the listener nor later
    // requests.
    auto client = ClientOf(*backend, BackendService::Validator);
    const auto time = client.Get("/api/public/time");
    ASSERT_TRUE(time);
    EXPECT_EQ(time->status, 200);
  }
  // An endless answer still going is let go when the backend stops.
  backend->Always("GET", "users/self", ScriptedReply::EndlessChunks());
  // The rows above asked for this same route. With their entries left in, the loop below would end
  // at once and the backend might stop before the endless answer had begun.
  backend->ClearRequests();
  // The reader would go on for 20 s by itself, so ending sooner means that the backend ended the
  // connection. It uses the backend only while connecting, which is over once its request is in
  // the log.
  std::thread reading([&backend] { (void)Drain(*backend, "GET /api/users/self HTTP/1.1\r\nHost: x\r\n\r\n", 20000); });
  const auto asked = std::chrono::steady_clock::now();
  while (backend->RequestsTo("users/self").empty() &&
         std::chrono::steady_clock::now() - asked < std::chrono::seconds(5)) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  // EXPECT rather than ASSERT: returning here would destroy a thread that was not joined, which
  // ends the whole program.
  EXPECT_EQ(backend->RequestsTo("users/self").size(), 1u);
  const auto stopping = std::chrono::steady_clock::now();
  // Stopping comes before the join, because the reader returns when its connection ends. The other
  // way round, the join would sit out the 20 s and show nothing about stopping.
  backend.reset();
  EXPECT_LT(std::chrono::steady_clock::now() - stopping, std::chrono::seconds(2));
  reading.join();
}

TEST(LoopbackBackend, ABodyPastTheBoundIsRefusedHoweverItIsSent) {
  LoopbackBackend backend;
  backend.Always("POST", "guild/role", ScriptedReply::Success());
  // Declared before the backend that points to it, so it is destroyed after it.
  platform::FakeCloud cloud;
  LoopbackBackendOptions options;
  options.cloud = &cloud;
  // A second backend, because requiring player tokens applies to a whole backend and the other one
  // has to stay without them.
  LoopbackBackend guarded(options);
  guarded.RequirePlayerTokens();
  auto client = ClientOf(backend, BackendService::Validator);
  // In chunks, which carry no length: the read stops at the bound.
  const auto chunked = [](std::size_t total) {
    return [total](std::size_t offset, httplib::DataSink& sink) {
      // The client calls this again with the offset reached so far. Chunks are 65536 bytes, the
      // last one whatever remains, so 2 << 20 takes 32 calls and kMaxBodyBytes takes 16.
      const std::string chunk(std::min<std::size_t>(64 << 10, total - offset), 'z');
      sink.write(chunk.data(), chunk.size());
      // Writes the closing chunk; without it the listener would go on waiting for the rest of the
      // body.
      if (offset + chunk.size() == total) sink.done();
      return true;
    };
  };
  const auto big = client.Post("/api/guild/role", chunked(2 << 20), "text/plain");
  ASSERT_TRUE(big);
  EXPECT_EQ(big->status, 413);
  // Twice the bound was on offer, yet the log counts no more than the bound, so reading stopped
  // there.
  EXPECT_LE(backend.Requests().back().bodySize, LoopbackBackend::kMaxBodyBytes);
  const auto fits = client.Post("/api/guild/role", chunked(LoopbackBackend::kMaxBodyBytes), "text/plain");
  ASSERT_TRUE(fits);
  EXPECT_EQ(fits->status, 200);
  EXPECT_EQ(backend.Requests().back().bodySize, LoopbackBackend::kMaxBodyBytes);

  // A sender that waits for "100 Continue" is refused before it sends the
  // body: for its length, or for a player's route without the token.
  struct Case {
    const char* name;
    const LoopbackBackend* listener;
    std::string request;
    const char* status;
  };
  // 2097152 is twice the bound. The second length does not fit in 64 bits and must still count as
  // too long rather than wrap to a small number or fail as malformed. The last row gets its 100
  // although its two body bytes never follow.
  const Case cases[] = {
      {"a length past the bound", &backend,
       "POST /api/guild/role HTTP/1.1\r\nHost: x\r\nExpect: 100-continue\r\nContent-Length: 2097152\r\n\r\n",
       "HTTP/1.1 413"},
      {"a length past any number", &backend,
       "POST /api/guild/role HTTP/1.1\r\nHost: x\r\nExpect: 100-continue\r\nContent-Length: "
       "99999999999999999999999\r\n\r\n",
       "HTTP/1.1 413"},
      {"a player's route without its token", &guarded,
       "POST /api/matches/current/actions HTTP/1.1\r\nHost: x\r\nExpect: 100-continue\r\nContent-Length: "
       "100\r\n\r\n",
       "HTTP/1.1 401"},
      {"a length within the bound", &backend,
       "POST /api/guild/role HTTP/1.1\r\nHost: x\r\nExpect: 100-continue\r\nContent-Length: 2\r\n\r\n", "HTTP/1.1 100"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Two seconds is less than kRequestDeadline, so the answer has to come from the headers alone
    // and not from the deadline running out on the unsent body.
    const std::string answer = Exchange(*c.listener, c.request, 2);
    // Searching backwards from position 0 can match only at the start, so this asks whether the
    // answer begins with the status.
    EXPECT_EQ(answer.rfind(c.status, 0), 0u) << answer;
  }
}

TEST(LoopbackBackend, AThousandSlowSendersDelayNoAnswerPastTheRequestDeadline) {
  constexpr int kSenders = 1000;
  // A sender's socket here and its connection in the backend, and room for
  // the rest of the test binary.
  const platform::test_support::FileLimit files(2 * kSenders + 512);
  if (!files.Enough()) GTEST_SKIP() << "the open-file limit is below " << 2 * kSenders + 512;
  LoopbackBackend backend;
  // Optional, so that the senders can be let go before the checks.
  std::optional<platform::test_support::SlowSenders> senders;
  senders.emplace(backend.Port(BackendService::Validator), kSenders);
  ASSERT_EQ(senders->Opened(), kSenders);
  auto client = ClientOf(backend, BackendService::Validator);
  // Longer than the 4 s allowed below, so a late answer is measured and reported as late instead
  // of showing up as a client time-out.
  client.set_read_timeout(10);
  const auto asked = std::chrono::steady_clock::now();
  const auto time = client.Get("/api/public/time");
  const auto waited = std::chrono::steady_clock::now() - asked;
  senders.reset();
  ASSERT_TRUE(time) << httplib::to_string(time.error());
  EXPECT_EQ(time->status, 200);
  // The deadline counts from when a connection was accepted, so it runs out for the senders at
  // about the same time. Were it counted from when a worker took one up, the waits would add up to
  // many times 3 s.
  EXPECT_LT(waited, LoopbackBackend::kRequestDeadline + std::chrono::seconds(1));
}

TEST(LoopbackBackend, AClosedListenerRefusesUntilReopened) {
  LoopbackBackend backend;
  backend.Close(BackendService::Identity);
  auto identity = ClientOf(backend, BackendService::Identity);
  const auto refused = identity.Get("/api/public/time");
  ASSERT_FALSE(refused);
  // A connection error, not a read error: the port itself refuses, rather than accepting and then
  // dropping the request.
  EXPECT_EQ(refused.error(), httplib::Error::Connection);
  auto validator = ClientOf(backend, BackendService::Validator);
  EXPECT_TRUE(validator.Get("/api/public/time")) << "the other listeners stay open";
  ASSERT_TRUE(backend.Reopen(BackendService::Identity));
  // Made after reopening, and it reads the port again.
  auto reopened = ClientOf(backend, BackendService::Identity);
  EXPECT_TRUE(reopened.Get("/api/public/time"));
}

TEST(LoopbackBackend, ADelayedReplyWaitsAndAStoppingBackendLetsItGo) {
  using Clock = std::chrono::steady_clock;
  auto backend = std::make_unique<LoopbackBackend>();
  backend->Once("GET", "slow", ScriptedReply::Success("late").After(100));
  backend->Always("GET", "slower", ScriptedReply::Success("never").After(60000));
  auto client = ClientOf(*backend, BackendService::Validator);
  // Taken before the request is sent, so the measured time cannot come out shorter than the
  // scripted delay.
  const auto start = Clock::now();
  const auto slow = client.Get("/api/slow");
  ASSERT_TRUE(slow);
  EXPECT_GE(Clock::now() - start, std::chrono::milliseconds(100));
  EXPECT_EQ(BodyOf(slow)["payload"], "late");

  // The port is copied into the thread, which must not touch the backend: the backend is destroyed
  // while this request is pending.
  std::thread waiting([port = backend->Port(BackendService::Validator)] {
    httplib::Client other("127.0.0.1", port);
    // Longer than the 5 s checked below, so the client's own time-out cannot be what releases the
    // request.
    other.set_read_timeout(30);
    (void)other.Get("/api/slower");
  });
  while (backend->Delayed() == 0 && Clock::now() - start < std::chrono::seconds(5)) std::this_thread::yield();
  // One delayed request means that the listener really is inside the 60 s wait; stopping before
  // that point would prove nothing.
  ASSERT_EQ(backend->Delayed(), 1u);
  const auto stopping = Clock::now();
  backend.reset();
  // The destructor joins the listener's threads, so it could not return this soon if the 60 s
  // delay were sat out.
  EXPECT_LT(Clock::now() - stopping, std::chrono::seconds(5));
  waiting.join();
}

TEST(LoopbackBackend, RepliesWriteTheirCloudDocuments) {
  platform::FakeCloud cloud;
  LoopbackBackendOptions options;
  options.cloud = &cloud;
  LoopbackBackend backend(options);
  // The two writes apply in order. The first, with false, sets m_QueueId to 7 and m_Ban to -1; the
  // second, with true, merges, so m_QueueId becomes 8 and m_Ban stays.
  backend.Once("POST", "matches/queue/PVP",
               ScriptedReply::Success()
                   .Writing({"prod_notifications/u1", {{"m_QueueId", 7}, {"m_Ban", -1}}, false})
                   .Writing({"prod_notifications/u1", {{"m_QueueId", 8}}, true}));
  auto client = ClientOf(backend, BackendService::Validator);
  ASSERT_TRUE(client.Post("/api/matches/queue/PVP", "", "application/json"));
  // Read as soon as the POST returns, so the documents have to be written before the client has
  // its answer.
  const auto document = cloud.documents.Get("prod_notifications/u1");
  ASSERT_TRUE(document.Exists());
  EXPECT_EQ(document.Data(), (nlohmann::json{{"m_QueueId", 8}, {"m_Ban", -1}}));
  EXPECT_FALSE(backend.Write({"not a document path", nlohmann::json::object(), false}));

  // Default options carry no cloud, so even a path accepted above gives false.
  LoopbackBackend withoutCloud;
  EXPECT_FALSE(withoutCloud.Write({"prod_notifications/u1", nlohmann::json::object(), false}));
}

TEST(LoopbackBackend, OddRequestsAreAnsweredNeverFatal) {
  LoopbackBackend backend;
  auto client = ClientOf(backend, BackendService::Validator);
  struct Case {
    const char* method;
    const char* target;
    int status;
  };
  // The built-in answers belong to GET: the same paths under DELETE and POST are unknown
  // endpoints. Targets outside "/api", the bare prefix and broken percent escapes end in the same
  // 404.
  const Case cases[] = {
      {"GET", "/elsewhere", 404},
      {"GET", "/api", 404},
      {"GET", "/api/%ZZ%?%%=&&", 404},
      {"DELETE", "/api/public/time", 404},
      {"POST", "/api/public/environment", 404},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    // Built by hand so that method and target come straight from the row.
    httplib::Request request;
    request.method = c.method;
    request.path = c.target;
    const auto result = client.send(request);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, c.status);
  }
  EXPECT_TRUE(client.Get("/api/public/time")) << "still serving";
}

}  // namespace
}  // namespace local_backend

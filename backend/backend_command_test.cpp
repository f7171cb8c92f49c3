#include "backend/backend_command.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace local_backend {
namespace {

TEST(BackendArguments, ParsesPortsAndTargetAndRefusesTheRest) {
  struct Case {
    std::vector<std::string> arguments;
    bool accepted;
    std::array<int, 3> ports;
    BackendTarget target;
  };
  const std::array<int, 3> defaults{8080, 8081, 8082};
  const Case cases[] = {
      {{}, true, defaults, BackendTarget::PROD},
      {{"--ports", "0,0,0"}, true, {0, 0, 0}, BackendTarget::PROD},
      {{"--ports=9000,9001,9002", "--target", "STAGE"}, true, {9000, 9001, 9002}, BackendTarget::STAGE},
      {{"--target=DEMO"}, true, defaults, BackendTarget::DEMO},
      {{"--ports", "8080,8081"}, false, {}, {}},
      {{"--ports", "8080,8081,8082,8083"}, false, {}, {}},
      {{"--ports", "8080,8080,8082"}, false, {}, {}},
      {{"--ports", "8080,x,8082"}, false, {}, {}},
      {{"--ports", "8080,70000,8082"}, false, {}, {}},
      {{"--ports", "8080,,8082"}, false, {}, {}},
      {{"--ports"}, false, {}, {}},
      {{"--target", "prod"}, false, {}, {}},
      {{"--verbose"}, false, {}, {}},
  };
  for (const Case& c : cases) {
    std::string shown;
    for (const auto& a : c.arguments) shown += a + " ";
    SCOPED_TRACE(shown);
    const ParsedBackendArguments parsed = ParseBackendArguments(c.arguments);
    ASSERT_EQ(parsed.arguments.has_value(), c.accepted) << parsed.error;
    if (c.accepted) {
      EXPECT_EQ(parsed.arguments->ports, c.ports);
      EXPECT_EQ(parsed.arguments->target, c.target);
    } else {
      EXPECT_FALSE(parsed.error.empty());
    }
  }
}

TEST(BackendCommand, HelpAndBadArgumentsNeverStartTheBackend) {
  int served = 0;
  const auto serve = [&](LoopbackBackend&) { ++served; };
  std::ostringstream out;
  std::ostringstream err;
  EXPECT_EQ(RunBackendCommand({"--help"}, out, err, serve), kBackendExitOk);
  EXPECT_NE(out.str().find("usage: skarnhold-backend"), std::string::npos);
  EXPECT_EQ(RunBackendCommand({"--target", "LOCAL"}, out, err, serve), kBackendExitBadArguments);
  EXPECT_NE(err.str().find("--target takes DEV, STAGE, DEMO or PROD; got 'LOCAL'"), std::string::npos);
  EXPECT_EQ(served, 0);
}

TEST(BackendCommand, PrintsItsAddressesThenALinePerRequestWithoutHeadersOrBody) {
  std::ostringstream out;
  std::ostringstream err;
  std::string validator;
  const int code = RunBackendCommand({"--ports", "0,0,0", "--target", "DEMO"}, out, err, [&](LoopbackBackend& backend) {
    validator = backend.BaseAddress(BackendService::Validator);
    httplib::Client client("127.0.0.1", backend.Port(BackendService::Validator));
    client.set_connection_timeout(2);
    client.set_read_timeout(5);
    const auto environment = client.Get("/api/public/environment?token=query-secret", {{"FBT", "header-secret"}});
    ASSERT_TRUE(environment);
    const auto posted = client.Post("/api/users/self/disconnect", "body-secret", "text/plain");
    ASSERT_TRUE(posted);
  });
  EXPECT_EQ(code, kBackendExitOk) << err.str();
  const std::string printed = out.str();
  EXPECT_NE(printed.find("validator " + validator + "\n"), std::string::npos) << printed;
  EXPECT_NE(printed.find("matchmaker http://127.0.0.1:"), std::string::npos);
  EXPECT_NE(printed.find("identity http://127.0.0.1:"), std::string::npos);
  EXPECT_NE(printed.find("GET /api/public/environment?token=<redacted> 200 0 SUCCESS\n"), std::string::npos) << printed;
  // A player's route without the player's token.
  EXPECT_NE(printed.find("POST /api/users/self/disconnect 401 123 UNAUTHORIZED\n"), std::string::npos) << printed;
  EXPECT_EQ(printed.find("secret"), std::string::npos) << printed;
}

TEST(BackendCommand, PlaysTheGameBackendWithinItsBounds) {
  std::ostringstream out;
  std::ostringstream err;
  const int code = RunBackendCommand({"--ports", "0,0,0"}, out, err, [&](LoopbackBackend& backend) {
    httplib::Client client("127.0.0.1", backend.Port(BackendService::Validator));
    client.set_read_timeout(10);
    // A guest logs in as the client's first start does.
    const std::string device = R"({"deviceId": "device-of-another-process"})";
    const auto login = client.Post("/api/auth/guest/login", device, "application/json");
    const auto registered = client.Post("/api/auth/guest/register", device, "application/json");
    ASSERT_TRUE(login && registered);
    EXPECT_EQ(nlohmann::json::parse(login->body)["code"], static_cast<int>(BackendResponseCode::USER_NOT_FOUND));
    EXPECT_EQ(nlohmann::json::parse(registered->body)["code"], 0);
    EXPECT_FALSE(nlohmann::json::parse(registered->body)["payload"].is_null());
    const auto avatar = client.Put("/api/players/self/avatars", R"({"avatarId": "avatar_0001"})", "application/json");
    ASSERT_TRUE(avatar);
    EXPECT_EQ(avatar->status, 401) << "a player route, without the token";

    const auto big = client.Post("/api/logs/first-launch", std::string(2 << 20, 'x'), "text/plain");
    ASSERT_TRUE(big);
    EXPECT_EQ(big->status, 413);

    // Slow senders, one header line a second, hold connections open; the
    // others are still answered at once.
    std::mutex mutex;
    std::condition_variable stop;
    bool stopping = false;
    std::atomic<int> connected = 0;
    std::vector<std::thread> slow;
    for (int i = 0; i < 24; ++i) {
      slow.emplace_back([&] {
        const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(backend.Port(BackendService::Validator)));
        inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
        if (::connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
          ++connected;
          std::string line = "GET /api/public/time HTTP/1.1\r\n";
          std::unique_lock lock(mutex);
          while (!stopping && ::send(socket, line.data(), line.size(), MSG_NOSIGNAL) > 0) {
            line = "X-Slow: 1\r\n";
            stop.wait_for(lock, std::chrono::seconds(1), [&] { return stopping; });
          }
        }
        ::close(socket);
      });
    }
    while (connected < 24) std::this_thread::yield();
    const auto asked = std::chrono::steady_clock::now();
    const auto time = client.Get("/api/public/time");
    const auto waited = std::chrono::steady_clock::now() - asked;
    {
      std::lock_guard lock(mutex);
      stopping = true;
    }
    stop.notify_all();
    for (std::thread& thread : slow) thread.join();
    ASSERT_TRUE(time);
    EXPECT_EQ(time->status, 200);
    EXPECT_LT(waited, std::chrono::seconds(3));
  });
  EXPECT_EQ(code, kBackendExitOk) << err.str();
  EXPECT_NE(out.str().find("POST /api/auth/guest/login 200 6 USER_NOT_FOUND\n"), std::string::npos) << out.str();
  EXPECT_NE(out.str().find("POST /api/auth/guest/register 200 0 SUCCESS\n"), std::string::npos) << out.str();
}

TEST(BackendCommand, APortInUseIsAnErrorNotACrash) {
  LoopbackBackend taken;
  const std::string port = std::to_string(taken.Port(BackendService::Identity));
  std::ostringstream out;
  std::ostringstream err;
  const int code = RunBackendCommand({"--ports", "0,0," + port}, out, err, [](LoopbackBackend&) {});
  EXPECT_EQ(code, kBackendExitCannotListen);
  EXPECT_NE(err.str().find("cannot listen on 127.0.0.1:" + port), std::string::npos) << err.str();
}

}  // namespace
}  // namespace local_backend

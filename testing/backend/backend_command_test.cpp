/*
 * Tests the backend's command line, first the argument parser alone and then the whole command.
 * RunBackendCommand takes its output streams and a serve callback, so the tests read what it
 * prints and use the callback as the time in which the backend is running. Requests are made from
 * inside that callback, and the exit code and printed text are checked after the command returns.
 */
#include "testing/backend/backend_command.h"

#include <httplib.h>

#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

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
  // A port list needs exactly three numbers in range. Repeats are refused, except that 0 may stand
  // in all three places. Target names are case-sensitive, so prod is refused. Refused rows leave
  // ports and target empty because they are not compared.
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
    // Must be an ASSERT: the lines below dereference the optional, which is undefined when it is
    // empty.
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
  // Counts the calls, so the zero at the end proves that neither run reached the serving stage.
  const auto serve = [&](TestBackend&) { ++served; };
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
  // Ports of 0 let the system pick free ones, so the real address is known only from the running
  // backend. It is copied out here for the check on the printed text.
  const int code = RunBackendCommand({"--ports", "0,0,0", "--target", "DEMO"}, out, err, [&](TestBackend& backend) {
    validator = backend.BaseAddress(BackendService::Validator);
    httplib::Client client("127.0.0.1", backend.Port(BackendService::Validator));
    client.set_connection_timeout(2);
    client.set_read_timeout(5);
    // The word secret is planted in the query, a header and the body, so the one search at the end
    // covers all three.
    const auto environment = client.Get("/api/public/environment?token=query-secret", {{"FBT", "header-secret"}});
    // The result is false when no response arrived. ASSERT leaves only this lambda, not the test,
    // so the checks after the command still run.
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
  EXPECT_NE(printed.find("POST /api/users/self/disconnect 404 91 ENDPOINT_NOT_FOUND\n"), std::string::npos) << printed;
  EXPECT_EQ(printed.find("secret"), std::string::npos) << printed;
}

TEST(BackendCommand, APortInUseIsAnErrorNotACrash) {
  // Holds its ports until the test ends, so the one passed below is still in use when the command
  // tries to listen. The other two are 0 and cannot clash.
  TestBackend taken;
  const std::string port = std::to_string(taken.Port(BackendService::Identity));
  std::ostringstream out;
  std::ostringstream err;
  const int code = RunBackendCommand({"--ports", "0,0," + port}, out, err, [](TestBackend&) {});
  EXPECT_EQ(code, kBackendExitCannotListen);
  EXPECT_NE(err.str().find("cannot listen on 127.0.0.1:" + port), std::string::npos) << err.str();
}

}  // namespace
}  // namespace local_backend

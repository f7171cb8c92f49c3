#include "backend/backend_command.h"

#include <charconv>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string_view>

#include "backend/client_backend.h"
#include "core/settings/client_settings.h"
#include "platform/cli/command_line.h"
#include "platform/cloud/fake_cloud.h"
#include "platform/script/redact.h"

namespace local_backend {

namespace {

constexpr std::string_view kUsage =
    "usage: skarnhold-backend [--ports A,B,C] [--target NAME]\n"
    "Runs the local backend on 127.0.0.1 until interrupted.\n"
    "  --ports A,B,C  ports of the validator, matchmaker and identity listeners\n"
    "                 (default 8080,8081,8082; 0 picks a free port)\n"
    "  --target NAME  what \"public/environment\" answers: DEV, STAGE, DEMO or PROD\n"
    "                 (default PROD)\n"
    "  --help         this text\n";

std::optional<int> ParsePort(std::string_view text) {
  int port = -1;
  const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), port);
  if (fault != std::errc() || end != text.data() + text.size() || port < 0 || port > 65535) return std::nullopt;
  return port;
}

std::optional<std::array<int, 3>> ParsePorts(std::string_view text) {
  std::array<int, 3> ports{};
  std::size_t index = 0;
  while (true) {
    const std::size_t comma = text.find(',');
    if (index == ports.size()) return std::nullopt;
    const auto port = ParsePort(text.substr(0, comma));
    if (!port) return std::nullopt;
    ports[index++] = *port;
    if (comma == std::string_view::npos) break;
    text.remove_prefix(comma + 1);
  }
  if (index != ports.size()) return std::nullopt;
  for (std::size_t i = 0; i < ports.size(); ++i) {
    for (std::size_t j = i + 1; j < ports.size(); ++j) {
      if (ports[i] != 0 && ports[i] == ports[j]) return std::nullopt;
    }
  }
  return ports;
}

ParsedBackendArguments Refuse(std::string error) { return {std::nullopt, std::move(error)}; }

}  // namespace

ParsedBackendArguments ParseBackendArguments(const std::vector<std::string>& arguments) {
  BackendArguments parsed;
  std::optional<std::string> ports;
  std::optional<std::string> target;
  try {
    // A repeated option counts with its last value.
    const platform::CommandLine line(arguments, {{"--ports", "--target"}, {"--help", "-h"}, true});
    if (!line.Positional().empty()) return Refuse("unknown argument '" + line.Positional().front() + "'");
    parsed.help = line.Has("--help") || line.Has("-h");
    ports = line.Value("--ports");
    target = line.Value("--target");
  } catch (const platform::CommandLineProblem& problem) {
    if (problem.kind() == platform::CommandLineProblem::Kind::MissingValue) return Refuse(problem.what());
    return Refuse("unknown argument '" + problem.argument() + "'");
  }
  if (ports) {
    const auto parsedPorts = ParsePorts(*ports);
    if (!parsedPorts) {
      return Refuse("--ports takes three different ports from 0 to 65535, such as 8080,8081,8082; got '" + *ports +
                    "'");
    }
    parsed.ports = *parsedPorts;
  }
  if (target) {
    const auto named = BackendTargetFromName(*target);
    if (!named) return Refuse("--target takes DEV, STAGE, DEMO or PROD; got '" + *target + "'");
    parsed.target = *named;
  }
  return {parsed, {}};
}

std::string RequestLine(const LoggedRequest& request) {
  std::string line = request.method;
  line.append(" ").append(platform::RedactUrl(request.target)).append(" ").append(std::to_string(request.status));
  if (request.code) {
    line.append(" ").append(std::to_string(static_cast<std::int32_t>(*request.code)));
    line.append(" ").append(BackendResponseCodeName(*request.code));
  } else {
    line.append(" -");
  }
  return line;
}

int RunBackendCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err,
                      const std::function<void(LoopbackBackend&)>& serve) {
  const ParsedBackendArguments parsed = ParseBackendArguments(arguments);
  if (!parsed.arguments) {
    err << "skarnhold-backend: " << parsed.error << "\n" << kUsage;
    return kBackendExitBadArguments;
  }
  if (parsed.arguments->help) {
    out << kUsage;
    return kBackendExitOk;
  }

  std::mutex printing;
  // The backend keeps its accounts in a cloud of its own: a client in
  // another process signs in with the custom tokens it hands out.
  platform::FakeCloud cloud;
  ClientBackendSetup setup;
  setup.identityKeys = IdentityKeys::FromProcessSettings();
  setup.ports = parsed.arguments->ports;
  setup.target = parsed.arguments->target;
  setup.onRequest = [&out, &printing](const LoggedRequest& request) {
    const std::string line = RequestLine(request);
    std::lock_guard lock(printing);
    out << line << std::endl;
  };
  try {
    ClientBackend backend(cloud, setup);
    {
      std::lock_guard lock(printing);
      for (BackendService service : kBackendServices) {
        out << BackendServiceName(service) << " " << backend.Backend().BaseAddress(service) << "\n";
      }
      out << "target " << BackendTargetName(parsed.arguments->target) << std::endl;
    }
    if (serve) serve(backend.Backend());
  } catch (const std::runtime_error& e) {
    err << "skarnhold-backend: " << e.what() << "\n";
    return kBackendExitCannotListen;
  }
  return kBackendExitOk;
}

}  // namespace local_backend

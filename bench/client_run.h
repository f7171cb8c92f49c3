// What the benchmarks that run the whole client share: the embedded local
// backend, a stream that notes when each marker line is printed, and
// one run of the client command with every layer registered, frames
// stepped as fast as they come.
#pragma once

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "account/register_managers.h"
#include "backend/client_backend.h"
#include "fight/register_managers.h"
#include "menus/register_managers.h"
#include "tools/client/client_command.h"
#include "ui/register_managers.h"

namespace bench_client {

inline const std::filesystem::path kSource(SKARNHOLD_SOURCE_DIR);

class Embedded : public tools::EmbeddedBackend {
 public:
  Embedded(platform::FakeCloud& cloud, const tools::EmbeddedBackendSetup& setup)
      : backend_(cloud, {setup.serverConfig, setup.playerDocument, setup.deviceId, setup.build}) {}
  std::string ValidatorHost() const override { return backend_.Host(local_backend::BackendService::Validator); }
  std::string MatchmakerHost() const override { return backend_.Host(local_backend::BackendService::Matchmaker); }
  std::string IdentityHost() const override { return backend_.Host(local_backend::BackendService::Identity); }

 private:
  local_backend::ClientBackend backend_;
};

// Notes the moment each marker line is first printed, on the wall clock and
// on the printing thread's CPU clock (which a loaded machine's other work
// does not run).
class MarkerClock : public std::streambuf {
 public:
  using Clock = std::chrono::steady_clock;
  explicit MarkerClock(std::vector<std::string> markers)
      : markers_(std::move(markers)), at_(markers_.size()), cpuAt_(markers_.size()), lines_(markers_.size()) {}

  const std::vector<Clock::time_point>& At() const { return at_; }
  // The printed line of each marker ("[frame] channel: text …").
  const std::vector<std::string>& Lines() const { return lines_; }
  bool AllSeen() const {
    for (const Clock::time_point& t : at_) {
      if (t == Clock::time_point()) return false;
    }
    return true;
  }
  // Seconds from marker `from` to marker `to`.
  double Seconds(std::size_t from, std::size_t to) const {
    return std::chrono::duration<double>(at_[to] - at_[from]).count();
  }
  // The printing thread's CPU seconds from marker `from` to marker `to`.
  double CpuSeconds(std::size_t from, std::size_t to) const { return cpuAt_[to] - cpuAt_[from]; }

 protected:
  int overflow(int c) override {
    if (c == '\n') {
      EndLine();
    } else if (c != EOF) {
      line_.push_back(static_cast<char>(c));
    }
    return c;
  }
  // Whole runs of text at once: the stream otherwise hands over one
  // character a call, a cost the measured thread would pay per character.
  std::streamsize xsputn(const char* text, std::streamsize count) override {
    const char* end = text + count;
    for (const char* at = text; at != end;) {
      const char* newline = std::find(at, end, '\n');
      line_.append(at, newline);
      if (newline == end) break;
      EndLine();
      at = newline + 1;
    }
    return count;
  }

 private:
  void EndLine() {
    for (std::size_t i = 0; i < markers_.size(); ++i) {
      if (at_[i] == Clock::time_point() && line_.find(markers_[i]) != std::string::npos) {
        at_[i] = Clock::now();
        cpuAt_[i] = ThreadCpuSeconds();
        lines_[i] = line_;
      }
    }
    line_.clear();
  }

  std::vector<std::string> markers_;
  static double ThreadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
  }

  std::vector<Clock::time_point> at_;
  std::vector<double> cpuAt_;
  std::vector<std::string> lines_;
  std::string line_;
};

// One run of the client with `args`, its printed lines into `clock`;
// its exit code, and what it wrote on the error stream in `errors`.
// `onRoot` sees the persistent root once the layers are on it.
inline int RunClient(const std::vector<std::string>& args, MarkerClock& clock, std::string& errors,
                     const std::function<void(shell::PersistentManagers&)>& onRoot = {}) {
  std::ostream out(&clock);
  std::ostringstream err;
  const int code =
      tools::RunClientCommand(args, {kSource / "assets",
                                     out,
                                     err,
                                     [](platform::FakeCloud& cloud, const tools::EmbeddedBackendSetup& setup) {
                                       return std::make_unique<Embedded>(cloud, setup);
                                     },
                                     [&onRoot](shell::PersistentManagers& root) {
                                       ui::RegisterManagers(root);
                                       account::RegisterManagers(root);
                                       fight::RegisterManagers(root);
                                       menus::RegisterManagers(root);
                                       if (onRoot) onRoot(root);
                                     },
                                     {}});
  errors = err.str();
  return code;
}

}  // namespace bench_client

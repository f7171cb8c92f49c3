// Connections that hold a listener's workers the slow way: each sends a
// request line, then one header line a second and never the end of its
// headers; one the listener closes is opened again at the next tick. And
// the open-file limit a test raises for so many connections.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

namespace platform::test_support {

// Raises the soft limit of open files to `needed` for as long as it lives;
// Enough() is false when the hard limit is lower.
class FileLimit {
 public:
  explicit FileLimit(rlim_t needed) {
    ::getrlimit(RLIMIT_NOFILE, &kept_);
    if (kept_.rlim_cur >= needed) {
      enough_ = true;
      return;
    }
    rlimit raised = kept_;
    raised.rlim_cur = needed;
    enough_ = needed <= kept_.rlim_max && ::setrlimit(RLIMIT_NOFILE, &raised) == 0;
  }
  ~FileLimit() { ::setrlimit(RLIMIT_NOFILE, &kept_); }
  FileLimit(const FileLimit&) = delete;
  FileLimit& operator=(const FileLimit&) = delete;
  bool Enough() const { return enough_; }

 private:
  rlimit kept_{};
  bool enough_ = false;
};

class SlowSenders {
 public:
  // `count` connections to 127.0.0.1:`port`, all open when this returns
  // (Opened() says how many could be).
  SlowSenders(int port, int count) {
    address_.sin_family = AF_INET;
    address_.sin_port = htons(static_cast<std::uint16_t>(port));
    ::inet_pton(AF_INET, "127.0.0.1", &address_.sin_addr);
    for (int i = 0; i < count; ++i) {
      const int sock = Open();
      if (sock >= 0) ++opened_;
      senders_.push_back(sock);
    }
    ticking_ = std::thread([this] { Tick(); });
  }
  ~SlowSenders() {
    stop_ = true;
    ticking_.join();
    for (const int sock : senders_) {
      if (sock >= 0) ::close(sock);
    }
  }
  SlowSenders(const SlowSenders&) = delete;
  SlowSenders& operator=(const SlowSenders&) = delete;

  int Opened() const { return opened_; }
  // Connections opened again after the listener closed them.
  int Reopened() const { return reopened_.load(); }

 private:
  int Open() {
    const int sock = ::socket(AF_INET, SOCK_STREAM, 0);
    if (sock < 0) return -1;
    if (::connect(sock, reinterpret_cast<const sockaddr*>(&address_), sizeof address_) != 0) {
      ::close(sock);
      return -1;
    }
    const std::string line = "GET /api/public/time HTTP/1.1\r\n";
    ::send(sock, line.data(), line.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    return sock;
  }

  // Whether the listener has ended the connection (or answered it).
  static bool Ended(int sock) {
    pollfd entry{sock, POLLIN, 0};
    return ::poll(&entry, 1, 0) > 0;
  }

  void Tick() {
    const std::string line = "X-Slow: 1\r\n";
    while (!stop_) {
      for (int& sock : senders_) {
        if (sock >= 0 && !Ended(sock) &&
            ::send(sock, line.data(), line.size(), MSG_NOSIGNAL | MSG_DONTWAIT) == static_cast<ssize_t>(line.size())) {
          continue;
        }
        if (sock >= 0) ::close(sock);
        sock = Open();
        ++reopened_;
      }
      for (int i = 0; i < 10 && !stop_; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
  }

  sockaddr_in address_{};
  std::vector<int> senders_;
  int opened_ = 0;
  std::atomic<int> reopened_ = 0;
  std::atomic<bool> stop_ = false;
  std::thread ticking_;
};

}  // namespace platform::test_support

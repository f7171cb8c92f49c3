#include "backend/bounded_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <optional>
#include <string>

#include "backend/growing_pool.h"

namespace local_backend {

namespace {

using Clock = BoundedServer::Clock;

thread_local bool closeAfterAnswer = false;
thread_local std::optional<BoundedServer::Ending> withoutAnswer;

// Milliseconds of `duration`, at least 0, at most `cap`.
int Milliseconds(Clock::duration duration, int cap) {
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(duration).count();
  return static_cast<int>(std::clamp<std::int64_t>(ms, 0, cap));
}

int SecondsInMs(time_t seconds, time_t microseconds) { return static_cast<int>(seconds * 1000 + microseconds / 1000); }

bool Poll(socket_t sock, short events, int timeoutMs) {
  pollfd entry{sock, events, 0};
  int ready = 0;
  do {
    ready = ::poll(&entry, 1, timeoutMs);
  } while (ready < 0 && errno == EINTR);
  return ready > 0 && (entry.revents & (events | POLLHUP)) != 0 && (entry.revents & POLLNVAL) == 0;
}

void IpAndPort(const sockaddr_storage& address, std::string& ip, int& port) {
  std::array<char, INET6_ADDRSTRLEN> text{};
  if (address.ss_family == AF_INET) {
    const auto& v4 = reinterpret_cast<const sockaddr_in&>(address);
    ::inet_ntop(AF_INET, &v4.sin_addr, text.data(), text.size());
    port = ntohs(v4.sin_port);
  } else if (address.ss_family == AF_INET6) {
    const auto& v6 = reinterpret_cast<const sockaddr_in6&>(address);
    ::inet_ntop(AF_INET6, &v6.sin6_addr, text.data(), text.size());
    port = ntohs(v6.sin6_port);
  }
  ip = text.data();
}

// A connection's stream for one request: each read waits for at most the
// read time-out and never past the request's deadline.
class DeadlineStream final : public httplib::Stream {
 public:
  DeadlineStream(socket_t sock, Clock::time_point deadline, int readTimeoutMs, int writeTimeoutMs)
      : sock_(sock), deadline_(deadline), readTimeoutMs_(readTimeoutMs), writeTimeoutMs_(writeTimeoutMs) {}

  // Past the deadline what has arrived is still read, without waiting: a
  // request that came whole while it waited for a worker is answered.
  bool is_readable() const override {
    return Poll(sock_, POLLIN, Milliseconds(deadline_ - Clock::now(), readTimeoutMs_));
  }
  bool is_writable() const override { return Poll(sock_, POLLOUT, writeTimeoutMs_); }

  ssize_t read(char* ptr, size_t size) override {
    if (offset_ < filled_) return Take(ptr, size);
    if (!is_readable()) {
      timedOut_ = true;
      return -1;
    }
    ssize_t got = 0;
    do {
      got = ::recv(sock_, buffer_.data(), buffer_.size(), 0);
    } while (got < 0 && errno == EINTR);
    if (got <= 0) return got;
    offset_ = 0;
    filled_ = static_cast<std::size_t>(got);
    return Take(ptr, size);
  }
  ssize_t write(const char* ptr, size_t size) override {
    if (withoutAnswer || !is_writable()) return -1;
    ssize_t sent = 0;
    do {
      sent = ::send(sock_, ptr, size, MSG_NOSIGNAL);
    } while (sent < 0 && errno == EINTR);
    return sent;
  }
  void get_remote_ip_and_port(std::string& ip, int& port) const override {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    if (::getpeername(sock_, reinterpret_cast<sockaddr*>(&address), &length) == 0) IpAndPort(address, ip, port);
  }
  void get_local_ip_and_port(std::string& ip, int& port) const override {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    if (::getsockname(sock_, reinterpret_cast<sockaddr*>(&address), &length) == 0) IpAndPort(address, ip, port);
  }
  socket_t socket() const override { return sock_; }
  // A read found nothing within its time: the request did not arrive whole.
  bool TimedOut() const { return timedOut_; }

 private:
  ssize_t Take(char* ptr, size_t size) {
    const std::size_t n = std::min(size, filled_ - offset_);
    std::memcpy(ptr, buffer_.data() + offset_, n);
    offset_ += n;
    return static_cast<ssize_t>(n);
  }

  socket_t sock_;
  Clock::time_point deadline_;
  int readTimeoutMs_;
  int writeTimeoutMs_;
  std::array<char, 4096> buffer_{};
  std::size_t offset_ = 0;
  std::size_t filled_ = 0;
  bool timedOut_ = false;
};

// After an answer sent over a body left unread: what the peer still sends
// is read and dropped for a moment, so that its system does not reset the
// connection before the peer has read the answer; then the connection ends.
void Linger(socket_t sock) {
  constexpr auto kLinger = std::chrono::seconds(1);
  ::shutdown(sock, SHUT_WR);
  const Clock::time_point end = Clock::now() + kLinger;
  std::array<char, 16384> dropped{};
  for (Clock::duration left = kLinger; left > Clock::duration::zero(); left = end - Clock::now()) {
    if (!Poll(sock, POLLIN, Milliseconds(left, 1000))) return;
    if (::recv(sock, dropped.data(), dropped.size(), 0) <= 0) return;
  }
}

}  // namespace

void BoundedServer::CloseAfterAnswer() { closeAfterAnswer = true; }

void BoundedServer::EndWithoutAnswer(Ending ending) { withoutAnswer = ending; }

bool BoundedServer::WaitForNextRequest(socket_t sock) const {
  // In short steps, so that a stopping server is not kept waiting.
  constexpr int kStepMs = 50;
  const Clock::time_point end = Clock::now() + std::chrono::seconds(keep_alive_timeout_sec_);
  while (svr_sock_ != INVALID_SOCKET) {
    const Clock::duration left = end - Clock::now();
    if (left <= Clock::duration::zero()) return false;
    if (Poll(sock, POLLIN, Milliseconds(left, kStepMs))) {
      char byte = 0;
      // Readable with nothing to read: the peer closed.
      return ::recv(sock, &byte, 1, MSG_PEEK | MSG_DONTWAIT) > 0;
    }
  }
  return false;
}

bool BoundedServer::process_and_close_socket(socket_t sock) {
  const int readTimeoutMs = SecondsInMs(read_timeout_sec_, read_timeout_usec_);
  const int writeTimeoutMs = SecondsInMs(write_timeout_sec_, write_timeout_usec_);
  bool ok = true;
  for (std::size_t left = keep_alive_max_count_; left > 0 && svr_sock_ != INVALID_SOCKET; --left) {
    Clock::time_point start;
    if (left == keep_alive_max_count_) {
      start = GrowingPool::QueuedAt().value_or(Clock::now());
    } else {
      if (!WaitForNextRequest(sock)) break;
      start = Clock::now();
    }
    DeadlineStream stream(sock, start + readDeadline_, readTimeoutMs, writeTimeoutMs);
    closeAfterAnswer = false;
    withoutAnswer.reset();
    bool closed = false;
    ok = process_request(stream, left == 1, closed, nullptr);
    // A request that did not arrive whole ends its connection: what follows
    // is no request.
    if (!ok || closed || closeAfterAnswer || withoutAnswer || stream.TimedOut()) break;
  }
  if (withoutAnswer == Ending::kReset) {
    // Closed at once with nothing lingering: the peer gets a reset.
    const linger abrupt{1, 0};
    ::setsockopt(sock, SOL_SOCKET, SO_LINGER, &abrupt, sizeof abrupt);
  } else {
    if (closeAfterAnswer) Linger(sock);
    ::shutdown(sock, SHUT_RDWR);
  }
  closeAfterAnswer = false;
  withoutAnswer.reset();
  ::close(sock);
  return ok;
}

}  // namespace local_backend

// `BoundedServer`: the listeners' HTTP server, cpp-httplib's with a read
// deadline for a whole request. The library waits for each next byte of a
// request up to its read time-out, so a sender of one header line a second
// holds a worker for as long as it likes; here every request must arrive
// whole within `readDeadline`: the first request of a connection counted from
// when the connection was accepted (it may have waited in the queue for a
// worker), a later one from its first byte. A connection past its deadline
// is closed (what has arrived by then is still read: a request that came
// whole while it waited for a worker is answered). A handler may also ask
// that its connection be closed after its answer (`CloseAfterAnswer`), when
// it leaves a body unread: what the peer still sends is then dropped for a
// second, so that the peer reads the answer before the connection ends.
// Or it may ask that no byte of its answer be sent and the connection end,
// closed or reset (`EndWithoutAnswer`), to play a server that breaks.
// Keep-alive, the time-outs and the routing are the library's.
#pragma once

#include <httplib.h>

#include <chrono>

namespace local_backend {

class BoundedServer : public httplib::Server {
 public:
  using Clock = std::chrono::steady_clock;

  explicit BoundedServer(Clock::duration readDeadline) : readDeadline_(readDeadline) {}

  // The connection of the request being answered on this thread closes once
  // the answer is written.
  static void CloseAfterAnswer();
  // The answer being made on this thread is never sent: its connection is
  // closed, or reset, instead.
  enum class Ending { kClose, kReset };
  static void EndWithoutAnswer(Ending ending);

 private:
  bool process_and_close_socket(socket_t sock) override;
  // Waits for the next request of a kept connection; false when the
  // keep-alive time-out passes, the peer closes or the server stops.
  bool WaitForNextRequest(socket_t sock) const;

  const Clock::duration readDeadline_;
};

}  // namespace local_backend

// How the local backend answers a scripted request: an HTTP error
// status, a 200 that is not JSON or is empty, an envelope with a backend code
// and its detail, a payload, an identity answer; any of them after a delay,
// and with cloud documents written as the backend would write them. Or an
// answer the connection breaks: none at all, a reset, a body cut short of
// its announced length, chunks that never end.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/errors/backend_response_code.h"

namespace local_backend {

// A cloud document written when the reply is given: replaced, or merged.
struct CloudWrite {
  std::string path;
  nlohmann::json data;
  bool merge = false;
};

// How the answer travels: whole, or broken on its way.
enum class AnswerTransport {
  kWhole,
  // The connection ends before a byte of the answer.
  kNothing,
  // The connection is reset before a byte of the answer.
  kReset,
  // The headers announce the whole body; half of it comes, then the
  // connection ends.
  kCutShort,
  // A chunked body whose chunks keep coming, a few bytes at a time, until
  // the peer goes or the backend stops.
  kEndless,
};

struct ScriptedReply {
  int status = 200;
  AnswerTransport transport = AnswerTransport::kWhole;
  // The body as sent; empty sends an empty body.
  std::string body;
  std::string contentType = "application/json";
  // The backend code of the envelope, for the request log; absent for a
  // body that is none.
  std::optional<BackendResponseCode> code;
  // Milliseconds the answer waits before it is sent.
  std::int64_t delayMs = 0;
  std::vector<CloudWrite> cloudWrites;

  // An envelope with SUCCESS and the payload.
  static ScriptedReply Success(nlohmann::json payload = nullptr);
  // An envelope with the code and its detail in "error".
  static ScriptedReply Code(BackendResponseCode code, nlohmann::json error = nullptr);
  // BAD_REQUEST with why, sent with HTTP 400: a request the route cannot
  // read.
  static ScriptedReply Unreadable(nlohmann::json why);
  // PENALIZED (77) with the end of the penalty in epoch milliseconds.
  static ScriptedReply Penalized(std::int64_t penaltyTimeMs);
  // SELECTION_ERROR (108) with its detail given as JSON text.
  static ScriptedReply SelectionError(const std::string& detailJson);
  // USER_BANNED (4) with the unban time in epoch seconds.
  static ScriptedReply Banned(std::int64_t unbanSeconds);
  // The identity platform's envelope, sent with `httpStatus`.
  static ScriptedReply Identity(int statusCode, nlohmann::json payload = nullptr, int httpStatus = 200);
  // An HTTP status with an empty body (404, 500, ...).
  static ScriptedReply HttpStatus(int status);
  static ScriptedReply NotJson(std::string text = "<html>not json</html>");
  static ScriptedReply Empty();
  // The connection ends, or is reset, instead of the answer.
  static ScriptedReply NoAnswer();
  static ScriptedReply Reset();
  // `body` announced whole, half of it sent.
  static ScriptedReply CutShort(std::string body);
  static ScriptedReply EndlessChunks();

  ScriptedReply&& After(std::int64_t milliseconds) &&;
  ScriptedReply&& Writing(CloudWrite write) &&;
};

}  // namespace local_backend

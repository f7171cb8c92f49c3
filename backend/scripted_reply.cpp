/*
 * Builds the replies a script can give. Replies with a backend envelope go through EnvelopeReply,
 * which records the code beside the dumped body, and those the connection breaks go through
 * Broken, which sets the transport. The others fill the fields themselves, and After and Writing
 * add a delay or cloud writes to a reply already made.
 */
#include "backend/scripted_reply.h"

#include <utility>

#include "backend/envelopes.h"

namespace local_backend {

namespace {

ScriptedReply EnvelopeReply(BackendResponseCode code, nlohmann::json payload, nlohmann::json error) {
  ScriptedReply reply;
  reply.body = Envelope(code, std::move(payload), std::move(error)).dump();
  reply.code = code;
  return reply;
}

ScriptedReply Broken(AnswerTransport transport, std::string body = {}) {
  ScriptedReply reply;
  reply.body = std::move(body);
  reply.transport = transport;
  return reply;
}

}  // namespace

ScriptedReply ScriptedReply::Success(nlohmann::json payload) {
  return EnvelopeReply(BackendResponseCode::SUCCESS, std::move(payload), nullptr);
}

ScriptedReply ScriptedReply::Code(BackendResponseCode code, nlohmann::json error) {
  return EnvelopeReply(code, nullptr, std::move(error));
}

ScriptedReply ScriptedReply::Unreadable(nlohmann::json why) {
  ScriptedReply reply = Code(BackendResponseCode::BAD_REQUEST, std::move(why));
  // The envelope is the usual one and only the HTTP status differs; the other replies made through
  // Code keep the default 200.
  reply.status = 400;
  return reply;
}

ScriptedReply ScriptedReply::Penalized(std::int64_t penaltyTimeMs) {
  return Code(BackendResponseCode::PENALIZED, {{"penaltyTime", penaltyTimeMs}});
}

ScriptedReply ScriptedReply::SelectionError(const std::string& detailJson) {
  // Text that is not JSON goes as a string, so that a script never throws.
  nlohmann::json detail = nlohmann::json::parse(detailJson, nullptr, false);
  // With exceptions turned off, a failed parse gives a discarded value instead of throwing; the
  // text oops then goes out as the JSON string "oops".
  if (detail.is_discarded()) detail = detailJson;
  return Code(BackendResponseCode::SELECTION_ERROR, std::move(detail));
}

ScriptedReply ScriptedReply::Banned(std::int64_t unbanSeconds) {
  return Code(BackendResponseCode::USER_BANNED, {{"m_Ban", unbanSeconds}});
}

ScriptedReply ScriptedReply::Identity(int statusCode, nlohmann::json payload, int httpStatus) {
  ScriptedReply reply;
  // `code` stays unset, because statusCode is not a BackendResponseCode.
  reply.status = httpStatus;
  reply.body = IdentityEnvelope(statusCode, std::move(payload)).dump();
  return reply;
}

ScriptedReply ScriptedReply::HttpStatus(int status) {
  ScriptedReply reply;
  reply.status = status;
  reply.contentType = "text/plain";
  return reply;
}

ScriptedReply ScriptedReply::NotJson(std::string text) {
  ScriptedReply reply;
  reply.body = std::move(text);
  reply.contentType = "text/html";
  return reply;
}

ScriptedReply ScriptedReply::Empty() { return ScriptedReply{}; }

ScriptedReply ScriptedReply::NoAnswer() { return Broken(AnswerTransport::kNothing); }

ScriptedReply ScriptedReply::Reset() { return Broken(AnswerTransport::kReset); }

ScriptedReply ScriptedReply::CutShort(std::string body) { return Broken(AnswerTransport::kCutShort, std::move(body)); }

ScriptedReply ScriptedReply::EndlessChunks() { return Broken(AnswerTransport::kEndless); }

// Works only on a temporary or moved reply and returns a reference to that same object, so the
// result must be stored as a value. A second call replaces the delay: 100 and then 250 waits 250.
ScriptedReply&& ScriptedReply::After(std::int64_t milliseconds) && {
  delayMs = milliseconds;
  return std::move(*this);
}

ScriptedReply&& ScriptedReply::Writing(CloudWrite write) && {
  // Writes add up in the order of the calls.
  cloudWrites.push_back(std::move(write));
  return std::move(*this);
}

}  // namespace local_backend

// How a guild screen waits for a backend call: a task of the screen hands
// the reply to one of its methods, and the code the guild screens show for
// it (an answer that came empty reads as CONNECTION_ERROR here, a success
// without its payload as INTERNAL_ERROR, else the call's or reply's code).
#pragma once

#include <utility>

#include "core/errors/backend_response_code.h"
#include "engine/core/task.h"
#include "net/rest/backend_reply.h"
#include "net/rest/rest_outcome.h"

namespace menus::guilds {

template <class R>
BackendResponseCode CodeOf(const net::BackendReply<R>& reply) {
  return reply.emptyAnswer ? BackendResponseCode::CONNECTION_ERROR : reply.code;
}

// `engine::StartTask(*this, guilds::Answer(this, call, &X::OnReceived))`:
// the task belongs to the screen, so the method never runs on one that is
// gone or hidden.
template <class Owner, class R>
engine::Task Answer(Owner* owner, net::BackendCall<R> call, void (Owner::*answer)(const net::BackendReply<R>&)) {
  const auto reply = co_await net::Reply(std::move(call));
  (owner->*answer)(reply);
}

}  // namespace menus::guilds

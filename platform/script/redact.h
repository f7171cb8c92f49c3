// What the journal shows in place of secrets (tokens, passwords, keys): only
// whether there was one, never any part of it.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// "<empty>" for an empty secret, else "<redacted>".
std::string Redacted(std::string_view secret);

// The address with the values of secret-looking query and fragment
// parameters ("token", "id_token", "key", "password", "code", "deviceId",
// ...) redacted;
// the rest is kept, so an opened address can still be recognised.
std::string RedactUrl(std::string_view url);

}  // namespace platform

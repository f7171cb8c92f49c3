// The three web services the local backend plays, one listener each.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace local_backend {

enum class BackendService { Validator, Matchmaker, Identity };

inline constexpr std::array<BackendService, 3> kBackendServices = {
    BackendService::Validator, BackendService::Matchmaker, BackendService::Identity};

// "validator", "matchmaker", "identity".
std::string_view BackendServiceName(BackendService service);

constexpr std::size_t IndexOf(BackendService service) { return static_cast<std::size_t>(service); }

}  // namespace local_backend

#include "backend/backend_service.h"

namespace local_backend {

std::string_view BackendServiceName(BackendService service) {
  switch (service) {
    case BackendService::Validator:
      return "validator";
    case BackendService::Matchmaker:
      return "matchmaker";
    case BackendService::Identity:
      return "identity";
  }
  return "validator";
}

}  // namespace local_backend

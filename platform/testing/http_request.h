// A request as tests write it: method, address and, when needed, body,
// content type and headers.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/http/http.h"

namespace platform::test_support {

inline HttpRequest Request(HttpMethod method, std::string url, std::string body = {}, std::string contentType = {},
                           std::vector<HttpHeader> headers = {}) {
  HttpRequest request;
  request.method = method;
  request.url = std::move(url);
  request.body = std::move(body);
  request.contentType = std::move(contentType);
  request.headers = std::move(headers);
  return request;
}

}  // namespace platform::test_support

// `TokenPriceRequest`: the price of one platform token in US dollars, cached
// for 30 s. The price service answers a GET to its address (the server
// configuration's ORACLE address) followed by "/" with the price as plain
// text.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "net/session/cached_server_value.h"

namespace net {

class TokenPriceRequest : public CachedServerValue<double> {
 public:
  TokenPriceRequest() = default;

 protected:
  void Fetch() override;

 private:
  // An answer that comes after the holder is gone is dropped.
  std::shared_ptr<const int> alive_ = std::make_shared<const int>(0);
};

// The number a price text holds, read in the invariant culture: white space
// around it, a leading sign, a decimal point and an exponent are allowed,
// nothing else (no thousands separator, no currency sign). None for any
// other text, and for a number too large for a double.
std::optional<double> ParsePriceText(std::string_view text);

}  // namespace net

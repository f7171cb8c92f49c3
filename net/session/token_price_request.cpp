/*
 * Fetches the token price as plain text over HTTP and turns it into a double for the cache it
 * derives from. A fetch ends in SetValue with a parsed price or in OnFetchFailed, unless the
 * holder is gone by then. The parser checks the whole text by hand before converting it, so text
 * with anything extra in it gives no price.
 */
#include "net/session/token_price_request.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>
#include <system_error>

#include "core/slots/manager_slots.h"
#include "net/rest/rest_client_helper.h"

namespace net {

namespace {

constexpr std::string_view kOracleKey = "ORACLE";

// The range from tab to carriage return also covers line feed, vertical tab and form feed.
bool IsWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string OracleAddress() {
  const ServerDataView* serverData = FindCurrent(&ManagerSlots::serverData);
  return serverData != nullptr ? serverData->GetURL(kOracleKey) : std::string();
}

}  // namespace

std::optional<double> ParsePriceText(std::string_view text) {
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && IsWhite(text[begin])) ++begin;
  while (end > begin && IsWhite(text[end - 1])) --end;
  std::string_view number = text.substr(begin, end - begin);

  // Checked against the accepted form first: from_chars alone would take
  // "inf", "nan" and hexadecimal forms.
  std::size_t i = 0;
  bool negative = false;
  if (i < number.size() && (number[i] == '+' || number[i] == '-')) {
    negative = number[i] == '-';
    ++i;
  }
  const std::size_t unsignedStart = i;
  // Counts digits on both sides of the point together: "3." and ".25" pass, "." does not.
  std::size_t digits = 0;
  while (i < number.size() && IsDigit(number[i])) ++i, ++digits;
  if (i < number.size() && number[i] == '.') {
    ++i;
    while (i < number.size() && IsDigit(number[i])) ++i, ++digits;
  }
  if (digits == 0) return std::nullopt;
  if (i < number.size() && (number[i] == 'e' || number[i] == 'E')) {
    ++i;
    if (i < number.size() && (number[i] == '+' || number[i] == '-')) ++i;
    std::size_t exponentDigits = 0;
    while (i < number.size() && IsDigit(number[i])) ++i, ++exponentDigits;
    if (exponentDigits == 0) return std::nullopt;
  }
  if (i != number.size()) return std::nullopt;

  // from_chars accepts no leading plus, so the sign is left out here and put back on return:
  // "-0.5" is read as 0.5, then negated.
  const std::string_view body = number.substr(unsignedStart);
  double value = 0.0;
  const auto [ptr, ec] = std::from_chars(body.data(), body.data() + body.size(), value);
  if (ptr != body.data() + body.size()) return std::nullopt;
  if (ec == std::errc::result_out_of_range) {
    // Too small reads as (nearly) zero; too large is no price. The text is
    // in the plain form checked above, which strtod reads the same way.
    value = std::strtod(std::string(body).c_str(), nullptr);
    if (std::isinf(value)) return std::nullopt;
  } else if (ec != std::errc()) {
    return std::nullopt;
  }
  return negative ? -value : value;
}

void TokenPriceRequest::Fetch() {
  std::string address = OracleAddress();
  // Fails within the call itself, with no request sent.
  if (address.empty()) {
    OnFetchFailed(BackendResponseCode::INTERNAL_ERROR);
    return;
  }
  RestClientHelper::Get(
      std::move(address), std::string(),
      [this, alive = std::weak_ptr<const int>(alive_)](const platform::HttpResponse& response) {
        if (alive.expired()) return;
        if (const std::optional<double> price = ParsePriceText(response.body)) {
          SetValue(*price);
        } else {
          // An answer that arrived but holds no number counts as a failed fetch.
          OnFetchFailed(BackendResponseCode::INTERNAL_ERROR);
        }
      },
      [this, alive = std::weak_ptr<const int>(alive_)](BackendResponseCode code) {
        if (!alive.expired()) OnFetchFailed(code);
      });
}

}  // namespace net

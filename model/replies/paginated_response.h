// One page of a listing: its records, the zero-based page index and the
// number of pages of the whole listing (0 when the listing is empty).
#pragma once

#include <cstdint>
#include <vector>

#include "model/replies/vorn_response.h"
#include "sim/json/json_fields.h"

namespace Model {

template <class T>
class PaginatedResponse {
 public:
  bool IsEmptyListing() const { return total == 0; }
  bool IsLastPage() const { return page + 1 == total; }

  std::optional<std::vector<T>> records;
  int32_t page = 0;
  int64_t total = 0;

  template <class V, class R>
  static void Fields(V& visit, R& r) {
    visit("records", r.records);
    visit("page", r.page);
    visit("total", r.total);
  }
  MODEL_ENVELOPE_JSON(PaginatedResponse)
};

}  // namespace Model

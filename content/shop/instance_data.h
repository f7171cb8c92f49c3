// The base of the backend's documents: id, version and creation time. It is
// not the simulator's owned-item base (Raid::InstanceData); the two live in
// different namespaces and never convert into each other.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Model {

class InstanceData {
 public:
  friend bool operator==(const InstanceData&, const InstanceData&) = default;

  std::optional<std::string> m_Id;
  std::optional<std::string> m_Version;
  // Milliseconds since the Unix epoch.
  int64_t m_CreationTime = 0;
};

// The base's members, first in every derived document.
template <class V, class R>
void InstanceDataFields(V& visit, R& r) {
  visit("m_Id", r.m_Id);
  visit("m_Version", r.m_Version);
  visit("m_CreationTime", r.m_CreationTime);
}

}  // namespace Model

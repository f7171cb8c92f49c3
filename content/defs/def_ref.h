// `DefRef<T>`: a field of one definition that names another definition. The
// catalogue stores the named definition's `m_Id`; the definition database
// links the reference to the loaded definition once every label is loaded.
// Until then, and when the id names nothing, the reference is empty (`Get`
// answers null) while its id is kept for the error line.
//
// The link is weak: definitions name each other both ways (a skill its
// hero, the hero its skills), and the database alone owns them.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "sim/json/json_fields.h"

template <class T>
class DefRef {
 public:
  DefRef() = default;
  explicit DefRef(std::string id) : m_Id(std::move(id)) {}
  // A reference made straight from a loaded definition (tests, code that
  // builds definitions by hand).
  explicit DefRef(const std::shared_ptr<const T>& def) : def_(def) {
    if (def != nullptr) m_Id = def->m_Id;
  }

  // The id as stored; empty when the field names no definition.
  std::string m_Id;

  // The linked definition, or null.
  std::shared_ptr<const T> Get() const { return def_.lock(); }
  const T* operator->() const { return def_.lock().get(); }
  explicit operator bool() const { return !def_.expired(); }
  // Whether the field names a definition at all (linked or not).
  bool IsSet() const { return !m_Id.empty(); }

  // Links the reference; null empties it. Definitions are shared read-only
  // once read, so linking is the one change made to them afterwards.
  void Link(const std::shared_ptr<const T>& def) const { def_ = def; }

 private:
  mutable std::weak_ptr<const T> def_;
};

// In the catalogue a reference is the named definition's id, or null.
template <class T>
void Read(const Raid::Json::Value& json, DefRef<T>& out) {
  Raid::Json::Read(json, out.m_Id);
  out.Link(nullptr);
}
template <class T>
void Write(Raid::Json::Writer& writer, const DefRef<T>& in) {
  if (in.m_Id.empty()) {
    writer.Null();
  } else {
    writer.String(in.m_Id);
  }
}

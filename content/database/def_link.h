// `DefLink<T>`: a field of one definition that names another by its `m_Id`.
// The catalogue stores the id; once every label has loaded, the definition
// database resolves the link to the loaded definition of that id. A link to
// an id that nothing loaded stays empty (and the database says so once).
//
// A kind with links declares, beside its class,
//   void LinkFields(DefLinker& link, const XDef& def);
// which names each link (`link("m_ParentHero", def.m_ParentHero)`); lists
// of links are named the same way.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "sim/json/json.h"

template <class T>
class DefLink {
 public:
  DefLink() = default;
  explicit DefLink(std::string id) : m_Id(std::move(id)) {}

  // The id as read; empty for no reference.
  std::string m_Id;

  // The linked definition; null before linking, for an empty id or an id
  // that nothing loaded.
  const T* Get() const { return target_; }
  const T* operator->() const { return target_; }
  explicit operator bool() const { return target_ != nullptr; }

  // Set by the database's linking (links are resolved inside definitions
  // that are otherwise read-only).
  void Resolve(const T* target) const { target_ = target; }

 private:
  mutable const T* target_ = nullptr;
};

// A tag per definition kind that works while the kind is only declared.
template <class T>
const void* DefKindTag() {
  static const char tag = 0;
  return &tag;
}

class DefLinker {
 public:
  virtual ~DefLinker() = default;

  template <class T>
  void operator()(std::string_view field, const DefLink<T>& link) {
    if (link.m_Id.empty()) {
      link.Resolve(nullptr);
      return;
    }
    const T* target = static_cast<const T*>(Find(DefKindTag<T>(), link.m_Id));
    if (target == nullptr) ReportUnknown(field, link.m_Id);
    link.Resolve(target);
  }
  template <class T>
  void operator()(std::string_view field, const std::vector<DefLink<T>>& links) {
    for (const DefLink<T>& link : links) (*this)(field, link);
  }

 protected:
  DefLinker() = default;
  DefLinker(const DefLinker&) = default;
  DefLinker& operator=(const DefLinker&) = default;

  // The loaded definition of the kind with that id, or null.
  virtual const void* Find(const void* kind, const std::string& id) const = 0;
  virtual void ReportUnknown(std::string_view field, const std::string& id) = 0;
};

// A link is written as the id it names.
template <class T>
void Read(const Raid::Json::Value& json, DefLink<T>& out) {
  Raid::Json::Read(json, out.m_Id);
}
template <class T>
void Write(Raid::Json::Writer& writer, const DefLink<T>& in) {
  writer.String(in.m_Id);
}

// `DefLink<T>`: a field of one definition that names another by its `m_Id`.
// The catalogue stores the id; once every label has loaded, the definition
// database resolves the link to the loaded definition of that id. A link to
// an id that nothing loaded stays empty (and the database says so once).
//
// A kind with references has, beside its class or in the database's list
// of reference fields (reference_fields.h),
//   void LinkFields(DefLinker& link, const XDef& def);
// which names each link (`link("m_ParentHero", def.m_ParentHero)`), or each
// reference kept as a plain id (`link.Id<SkillDef>("m_Skill", def.m_Skill)`).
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

// Resolves and checks the references of one definition at a time. A
// reference to a kind whose definitions are not loaded by the database is
// left alone: there is nothing to check it against.
class DefLinker {
 public:
  virtual ~DefLinker() = default;

  // A link: resolved to the definition of its id, or left empty.
  template <class T>
  void operator()(std::string_view field, const DefLink<T>& link) {
    link.Resolve(static_cast<const T*>(Check(DefKindTag<T>(), field, link.m_Id)));
  }
  template <class Reference>
  void operator()(std::string_view field, const std::vector<Reference>& references) {
    for (const Reference& reference : references) (*this)(field, reference);
  }
  // A reference kept as a plain id (empty for none): only checked.
  template <class T>
  void Id(std::string_view field, const std::string& id) {
    Check(DefKindTag<T>(), field, id);
  }
  template <class T>
  void Ids(std::string_view field, const std::vector<std::string>& ids) {
    for (const std::string& id : ids) Check(DefKindTag<T>(), field, id);
  }

 protected:
  DefLinker() = default;
  DefLinker(const DefLinker&) = default;
  DefLinker& operator=(const DefLinker&) = default;

  // The loaded definition of the kind with that id; null for an empty id,
  // an unknown id (reported once) or a kind the database does not load.
  virtual const void* Check(const void* kind, std::string_view field, const std::string& id) = 0;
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

// `ui::kit::Refs<Self>`: the base of a handler's handles struct (`HomeRefs`
// …). The struct stays a plain aggregate the compiler copies; the base lists
// it, so that a check can read, on any built component, each handle of its
// handles struct by member name and whether the layout bound it. The
// members are found by structured bindings, never by a hand-written list,
// so a handle added to a struct is checked from its first build.
//
// A handle is a `engine::Ref<T>`, a pointer to an engine object, a vector
// of either (bound when not empty and every element is bound) or a nested
// struct that derives from `Refs` (its handles named "m_Header.m_Title").
// Other members (flags, colours, tunings) are no handles.
//
// A handle a layout may leave unbound (the handler finds it itself, or
// works without it in some of its layouts) is named in the struct's
// `static constexpr std::array kOptional{std::string_view("m_X")}`. A
// handler with a smaller form (a perk slot that is a card's rune badge)
// names each form by the handles it binds, in
// `static constexpr std::array kForms{std::span<const std::string_view>(kBadge)}`;
// a built instance binding exactly a form's handles is whole. A name in
// either that is no member stops the build.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/tracked.h"
#include "ui/kit/refs_members.h"

namespace ui::kit {

// One handle of a handles struct as a built screen holds it.
struct HandleState {
  std::string name;
  bool bound = false;
  // False for a handle a layout may leave unbound (`kOptional`).
  bool required = true;
};

// The handles of one handles struct a component derives from.
struct ComponentRefs {
  std::string refs;  // the struct's name, "menus::HomeRefs"
  std::vector<HandleState> handles;
  // The smaller forms, each by the handles it binds (`kForms`).
  std::vector<std::vector<std::string>> forms;
};

// Every listed handles struct `component` derives from, with its handles.
std::vector<ComponentRefs> RefsOf(const engine::Component& component);

struct RefsTag {};

namespace refs_detail {

// Converts to any member type; only ever named in unevaluated checks.
struct AnyMember {
  template <class T>
  operator T() const;  // NOLINT: converts implicitly by design
};

template <class R, std::size_t... I>
constexpr bool InitialisableWith(std::index_sequence<I...> /*count*/) {
  return requires { R{(static_cast<void>(I), AnyMember{})...}; };
}

// How many initialisers R's aggregate initialisation takes: its base (the
// `Refs` tag) and then each member.
template <class R, std::size_t N = 0>
constexpr std::size_t InitialiserCount() {
  if constexpr (N > kMaxMembers + 1 || !InitialisableWith<R>(std::make_index_sequence<N + 1>{})) {
    return N;
  } else {
    return InitialiserCount<R, N + 1>();
  }
}

template <class R>
constexpr std::size_t kMemberCount = InitialiserCount<R>() - 1;

// Only the addresses of its members are taken, in constant expressions, to
// name them: the struct itself is never made (the union holds none).
template <class R>
union NameSource {
  char none;
  R value;
  constexpr NameSource() : none() {}
  ~NameSource() {}  // NOLINT: the struct was never made, so nothing is destroyed
};
template <class R>
inline const NameSource<R> kNameSource{};

template <class T>
struct MemberAt {
  const T* at;
};

template <auto P>
constexpr std::string_view SignatureOf() {
  return __PRETTY_FUNCTION__;
}

// The member's name as the compiler spells its address in a signature
// ("… kNameSource<X>.X::m_Foo)}; …]" or "… &kNameSource.m_Foo}]").
// The last brace closes the address: the type names before it may hold
// braces of their own ("{anonymous}").
constexpr std::string_view LastMemberName(std::string_view text) {
  std::size_t end = text.rfind('}');
  while (end > 0 && text[end - 1] == ')') --end;
  std::size_t begin = end;
  auto identifier = [](char c) {
    return c == '_' || (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
  };
  while (begin > 0 && identifier(text[begin - 1])) --begin;
  return text.substr(begin, end - begin);
}

template <class R, std::size_t I>
constexpr std::string_view MemberName() {
  constexpr const auto* member = &std::get<I>(TieMembers<kMemberCount<R>>(kNameSource<R>.value));
  using Member = std::remove_cvref_t<decltype(*member)>;
  return LastMemberName(SignatureOf<MemberAt<Member>{member}>());
}

template <class T>
constexpr std::string_view TypeName() {
  constexpr std::string_view signature = __PRETTY_FUNCTION__;
  constexpr std::size_t begin = signature.find("T = ") + 4;
  return signature.substr(begin, signature.find_first_of(";]", begin) - begin);
}

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {
  using Element = T;
};

template <class F>
constexpr bool IsSingleHandle() {
  if constexpr (std::is_pointer_v<F>) {
    return std::is_base_of_v<engine::Tracked, std::remove_cv_t<std::remove_pointer_t<F>>>;
  } else {
    return std::is_base_of_v<engine::RefBase, F>;
  }
}

template <class F>
bool SingleBound(const F& handle) {
  if constexpr (std::is_pointer_v<F>) {
    return handle != nullptr;
  } else {
    return handle.Untyped() != nullptr;
  }
}

template <class R>
constexpr std::span<const std::string_view> OptionalOf() {
  if constexpr (requires { R::kOptional; }) {
    return R::kOptional;
  } else {
    return {};
  }
}

template <class R>
constexpr std::span<const std::span<const std::string_view>> FormsOf() {
  if constexpr (requires { R::kForms; }) {
    return R::kForms;
  } else {
    return {};
  }
}

template <class R, std::size_t... I>
constexpr bool IsMemberName(std::string_view name, std::index_sequence<I...> /*members*/) {
  return ((MemberName<R, I>() == name) || ...);
}

template <class R>
constexpr bool NamesAreMembers(std::span<const std::string_view> names) {
  for (const std::string_view name : names)
    if (!IsMemberName<R>(name, std::make_index_sequence<kMemberCount<R>>{})) return false;
  return true;
}

template <class R>
constexpr bool ListsNameMembers() {
  if (!NamesAreMembers<R>(OptionalOf<R>())) return false;
  for (const std::span<const std::string_view> form : FormsOf<R>())
    if (!NamesAreMembers<R>(form)) return false;
  return true;
}

template <class R>
void AppendHandles(const R& refs, const std::string& prefix, bool required, std::vector<HandleState>& out);

template <class R, std::size_t I, class F>
void AppendMember(const F& member, const std::string& prefix, bool required, std::vector<HandleState>& out) {
  constexpr std::string_view name = MemberName<R, I>();
  const bool layout = required && std::ranges::find(OptionalOf<R>(), name) == OptionalOf<R>().end();
  // Appended rather than added: g++'s restrict check misreads the sum.
  std::string full = prefix;
  full.append(name);
  if constexpr (IsSingleHandle<F>()) {
    out.push_back({full, SingleBound(member), layout});
  } else if constexpr (IsVector<F>::value) {
    if constexpr (IsSingleHandle<typename IsVector<F>::Element>()) {
      const bool bound = !member.empty() && std::ranges::all_of(member, [](const auto& h) { return SingleBound(h); });
      out.push_back({full, bound, layout});
    }
  } else if constexpr (std::is_base_of_v<RefsTag, F>) {
    full.push_back('.');
    AppendHandles(member, full, layout, out);
  }
}

template <class R>
void AppendHandles(const R& refs, const std::string& prefix, bool required, std::vector<HandleState>& out) {
  static_assert(std::is_aggregate_v<R>, "a handles struct is a plain aggregate");
  constexpr std::size_t count = kMemberCount<R>;
  static_assert(ListsNameMembers<R>(), "kOptional or kForms names a member the struct lacks");
  const auto members = TieMembers<count>(refs);
  [&]<std::size_t... I>(std::index_sequence<I...>) {
    (AppendMember<R, I>(std::get<I>(members), prefix, required, out), ...);
  }
  (std::make_index_sequence<count>{});
}

// The registry of listed structs, filled before main() by each struct's
// base.
using ListFn = bool (*)(const engine::Component& component, ComponentRefs& out);
bool List(ListFn list);

template <class Self>
bool ListOne(const engine::Component& component, ComponentRefs& out) {
  const auto* refs = dynamic_cast<const Self*>(&component);
  if (refs == nullptr) return false;
  out.refs = std::string(TypeName<Self>());
  AppendHandles(*refs, "", true, out.handles);
  for (const std::span<const std::string_view> form : FormsOf<Self>()) out.forms.emplace_back(form.begin(), form.end());
  return true;
}

}  // namespace refs_detail

template <class Self>
struct Refs : RefsTag {
  Refs() noexcept { static_cast<void>(kListed); }

 private:
  static inline const bool kListed = refs_detail::List(&refs_detail::ListOne<Self>);
};

}  // namespace ui::kit

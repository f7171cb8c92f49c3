// `ui::kit::Services<Self>`: the base of a handler's services struct
// (`HomeServices` …): what the screen uses of the rest of the game, in one
// value its registration fills once and its tests fill with fakes. Beside
// the handles struct (`Refs`), it is the screen's whole list of
// dependencies; the screen looks nothing up. The handler derives from it
// and takes it in its constructor, so the layout adds the handler with its
// services (`root.Add<HomeHandler>(services)`) and they are there before
// its first activation.
//
// A member is one of three pointer-like kinds, so the compiler's copy (the
// template copy the popups manager and `Place` make) copies every one:
// - `T*`: a service that outlives the screen (the popups manager, the
//   persistent UI's narrow face, the session), handed in directly;
// - `Slot<I>*`: the seat of one that comes and goes (the menus shell while
//   the menus are loaded, the fight screen while a fight runs), which lives
//   with the engine; `Seated(m_X)` reads what sits there now;
// - `std::function<…>`: a callback, or a `Source<T>` (a `std::function`
//   answering the service now) for one that sits in no slot.
// Anything else stops the build. Like `Refs`, the struct is listed by
// structured bindings, so a member added is checked from its first build:
// the table tests fail on one the registration left empty ("…:
// menus::HomeServices::m_Popups is not handed in"). A member that may stay
// empty is named in `kOptional`, each with its reason beside it.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/slots/slot.h"
#include "ui/kit/refs.h"

namespace ui::kit {

// A service that sits in no slot, answered when asked (null: none now).
template <class T>
using Source = std::function<T*()>;

// What sits in the seat now; null for an empty seat or none handed in.
template <class I>
I* Seated(const Slot<I>* seat) {
  return seat != nullptr ? seat->Get() : nullptr;
}
template <class T>
T* Seated(const Source<T>& source) {
  return source ? source() : nullptr;
}

// One member of a services struct as a built screen holds it.
struct ServiceState {
  std::string name;
  bool handedIn = false;
  // False for a member that may stay empty (`kOptional`).
  bool required = true;
};

// The members of one services struct a component derives from.
struct ComponentServices {
  std::string services;  // the struct's name, "menus::HomeServices"
  std::vector<ServiceState> members;
};

// Every listed services struct `component` derives from, with its members.
std::vector<ComponentServices> ServicesOf(const engine::Component& component);

struct ServicesTag {};

namespace services_detail {

template <class F>
struct IsFunction : std::false_type {};
template <class R, class... A>
struct IsFunction<std::function<R(A...)>> : std::true_type {};

template <class F>
constexpr bool kIsMember = std::is_pointer_v<F> || IsFunction<F>::value || std::is_base_of_v<ServicesTag, F>;

template <class S>
void AppendMembers(const S& services, const std::string& prefix, bool required, std::vector<ServiceState>& out);

template <class S, std::size_t I, class F>
void AppendMember(const F& member, const std::string& prefix, bool required, std::vector<ServiceState>& out) {
  static_assert(kIsMember<F>, "a services member is a pointer, a std::function or a nested services struct");
  constexpr std::string_view name = refs_detail::MemberName<S, I>();
  const auto optional = refs_detail::OptionalOf<S>();
  const bool needed = required && std::ranges::find(optional, name) == optional.end();
  std::string full = prefix;
  full.append(name);
  if constexpr (std::is_base_of_v<ServicesTag, F>) {
    full.push_back('.');
    AppendMembers(member, full, needed, out);
  } else if constexpr (std::is_pointer_v<F>) {
    out.push_back({full, member != nullptr, needed});
  } else {
    out.push_back({full, static_cast<bool>(member), needed});
  }
}

template <class S>
void AppendMembers(const S& services, const std::string& prefix, bool required, std::vector<ServiceState>& out) {
  static_assert(std::is_aggregate_v<S>, "a services struct is a plain aggregate");
  constexpr std::size_t count = refs_detail::kMemberCount<S>;
  static_assert(refs_detail::NamesAreMembers<S>(refs_detail::OptionalOf<S>()),
                "kOptional names a member the struct lacks");
  const auto members = refs_detail::TieMembers<count>(services);
  [&]<std::size_t... I>(std::index_sequence<I...>) {
    (AppendMember<S, I>(std::get<I>(members), prefix, required, out), ...);
  }
  (std::make_index_sequence<count>{});
}

using ListFn = bool (*)(const engine::Component& component, ComponentServices& out);
bool List(ListFn list);

template <class Self>
bool ListOne(const engine::Component& component, ComponentServices& out) {
  const auto* services = dynamic_cast<const Self*>(&component);
  if (services == nullptr) return false;
  out.services = std::string(refs_detail::TypeName<Self>());
  AppendMembers(*services, "", true, out.members);
  return true;
}

}  // namespace services_detail

template <class Self>
struct Services : ServicesTag {
  Services() noexcept { static_cast<void>(kListed); }

 private:
  static inline const bool kListed = services_detail::List(&services_detail::ListOne<Self>);
};

}  // namespace ui::kit

// Raid::SharedValue<T>: an optional value whose copies share one immutable
// object until one of them is edited (copy on write). For records that are
// copied far more often than changed, such as the kind record every
// application and attached instance of a status effect carries: a copy is a
// reference count instead of a deep copy with its strings, and each copy
// still behaves as its own value.
#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>

namespace Raid {

template <class T>
class SharedValue {
 public:
  SharedValue() = default;
  SharedValue(std::nullopt_t) {}  // NOLINT(google-explicit-constructor): as std::optional
  SharedValue(const T& value) : m_Value(std::make_shared<T>(value)) {}        // NOLINT(google-explicit-constructor)
  SharedValue(T&& value) : m_Value(std::make_shared<T>(std::move(value))) {}  // NOLINT(google-explicit-constructor)

  SharedValue& operator=(std::nullopt_t) {
    m_Value.reset();
    return *this;
  }
  SharedValue& operator=(const T& value) {
    m_Value = std::make_shared<T>(value);
    return *this;
  }
  SharedValue& operator=(T&& value) {
    m_Value = std::make_shared<T>(std::move(value));
    return *this;
  }
  SharedValue& operator=(std::optional<T> value) {
    if (value) {
      m_Value = std::make_shared<T>(std::move(*value));
    } else {
      m_Value.reset();
    }
    return *this;
  }

  bool has_value() const { return m_Value != nullptr; }
  explicit operator bool() const { return has_value(); }
  // Reading an empty value is undefined, as with std::optional.
  const T& operator*() const { return *m_Value; }
  const T* operator->() const { return m_Value.get(); }
  // Throws std::bad_optional_access when empty.
  const T& value() const {
    if (!m_Value) throw std::bad_optional_access();
    return *m_Value;
  }

  // A new value of this copy alone.
  template <class... Args>
  T& emplace(Args&&... args) {
    m_Value = std::make_shared<T>(std::forward<Args>(args)...);
    return *m_Value;
  }
  // The value to change in place: copied first when other copies share it,
  // so they keep theirs. The reference holds until this is next copied or
  // assigned; throws std::bad_optional_access when empty.
  T& Edit() {
    if (!m_Value) throw std::bad_optional_access();
    if (m_Value.use_count() != 1) m_Value = std::make_shared<T>(*m_Value);
    return *m_Value;
  }
  void reset() { m_Value.reset(); }

  // Whether two copies share one object (which makes them equal).
  bool SharesWith(const SharedValue& other) const { return m_Value == other.m_Value; }

  // By value, as std::optional compares.
  friend bool operator==(const SharedValue& a, const SharedValue& b) {
    if (a.m_Value == b.m_Value) return true;
    if (!a.m_Value || !b.m_Value) return false;
    return *a.m_Value == *b.m_Value;
  }

 private:
  // Never changed through one copy while another shares it.
  std::shared_ptr<T> m_Value;
};

}  // namespace Raid

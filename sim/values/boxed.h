// Raid::Boxed<T>: an optional value kept on the heap, for the large parts
// that a record has only sometimes (a skill's condition, a passive's data).
// It reads and copies as std::optional<T> does (copies are deep), but the
// record holding it stays small, so copying a record without the part is
// cheap and the record fits the allocator's small-object caches.
#pragma once

#include <memory>
#include <optional>
#include <utility>

namespace Raid {

template <class T>
class Boxed {
 public:
  Boxed() = default;
  // Implicit, as std::optional's, so that a box is filled and emptied the
  // same way.
  Boxed(std::nullopt_t) {}
  Boxed(const T& value) : m_Value(std::make_unique<T>(value)) {}
  Boxed(T&& value) : m_Value(std::make_unique<T>(std::move(value))) {}
  Boxed(const std::optional<T>& value) {
    if (value) m_Value = std::make_unique<T>(*value);
  }
  Boxed(const Boxed& other) : m_Value(other.m_Value ? std::make_unique<T>(*other.m_Value) : nullptr) {}
  Boxed(Boxed&&) noexcept = default;
  ~Boxed() = default;

  // Assigning into a present value reuses its box.
  Boxed& operator=(const Boxed& other) {
    if (this != &other) Assign(other.m_Value.get());
    return *this;
  }
  Boxed& operator=(Boxed&&) noexcept = default;
  Boxed& operator=(std::nullopt_t) {
    reset();
    return *this;
  }
  Boxed& operator=(const T& value) {
    Assign(&value);
    return *this;
  }
  Boxed& operator=(T&& value) {
    m_Value = std::make_unique<T>(std::move(value));
    return *this;
  }
  Boxed& operator=(const std::optional<T>& value) {
    Assign(value ? &*value : nullptr);
    return *this;
  }

  template <class... Args>
  T& emplace(Args&&... args) {
    m_Value = std::make_unique<T>(std::forward<Args>(args)...);
    return *m_Value;
  }
  void reset() { m_Value.reset(); }

  bool has_value() const { return m_Value != nullptr; }
  explicit operator bool() const { return has_value(); }
  T& operator*() { return *m_Value; }
  const T& operator*() const { return *m_Value; }
  T* operator->() { return m_Value.get(); }
  const T* operator->() const { return m_Value.get(); }

 private:
  void Assign(const T* value) {
    if (value == nullptr) {
      reset();
    } else if (m_Value) {
      *m_Value = *value;
    } else {
      m_Value = std::make_unique<T>(*value);
    }
  }

  std::unique_ptr<T> m_Value;
};

}  // namespace Raid

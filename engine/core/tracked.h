// Liveness of engine-owned things (objects, components, scenes) and `Ref<T>`,
// the weak handle that reads none once its target is destroyed.
#pragma once

#include <memory>
#include <type_traits>

namespace engine {

// Base of everything a Ref can point at. Each instance owns a token; handles
// watch the token, so a destroyed target is seen as such without a registry.
class Tracked {
 public:
  Tracked() : token_(std::make_shared<char>('\0')) {}
  // A copy is a new thing with a liveness of its own.
  Tracked(const Tracked&) : Tracked() {}
  Tracked& operator=(const Tracked&) { return *this; }

  std::weak_ptr<char> Token() const { return token_; }

 protected:
  ~Tracked() = default;

 private:
  std::shared_ptr<char> token_;
};

class RefRemap;

// The untyped part of a handle. Copying one while an instantiation is
// copying a tree registers the copy, so that handles between members of the
// copied tree are re-pointed at the copies afterwards.
class RefBase {
 public:
  // False for a handle that was never set; true for a set one, also after
  // its target has been destroyed.
  bool IsSet() const { return set_; }
  bool IsAlive() const { return set_ && !token_.expired(); }
  Tracked* Untyped() const { return IsAlive() ? target_ : nullptr; }
  // For the dispatcher's owner check: the liveness token only.
  std::weak_ptr<char> Token() const { return token_; }

  friend bool operator==(const RefBase& a, const RefBase& b) { return a.Untyped() == b.Untyped(); }

 protected:
  RefBase() = default;
  explicit RefBase(Tracked* target) { Bind(target); }
  RefBase(const RefBase& other);
  RefBase& operator=(const RefBase& other) = default;
  ~RefBase();

  void Bind(Tracked* target) {
    set_ = true;
    target_ = target;
    token_ = target != nullptr ? target->Token() : std::weak_ptr<char>{};
  }
  void Clear() {
    set_ = false;
    target_ = nullptr;
    token_.reset();
  }

 private:
  friend class RefRemap;

  bool set_ = false;
  Tracked* target_ = nullptr;
  std::weak_ptr<char> token_;
};

template <class T>
class Ref : public RefBase {
 public:
  Ref() = default;
  Ref(T* target) : RefBase(target) {}   // NOLINT: a handle is made from its target implicitly
  Ref(T& target) : RefBase(&target) {}  // NOLINT

  template <class U, class = std::enable_if_t<std::is_base_of_v<T, U>>>
  Ref(const Ref<U>& other) : RefBase(other) {}  // NOLINT

  // The target, or null once it is destroyed (or when never set).
  T* Get() const {
    static_assert(std::is_base_of_v<Tracked, T>, "Ref points at engine objects, components or scenes");
    return static_cast<T*>(Untyped());
  }
  explicit operator bool() const { return Untyped() != nullptr; }
  void Reset() { Clear(); }
};

}  // namespace engine

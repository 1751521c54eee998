// A reference to a node or a component that never dangles.
#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <stdexcept>

namespace cd {

/// What a node shares with the handles to itself and to its components.
struct Lifetime {
  bool alive = true;     ///< False from the end of the frame in which the node was destroyed.
  bool readable = true;  ///< False once the memory is gone.
};

/// Tests false when it is empty or its object is destroyed. It still compares by identity then, and `->` still reads
/// the dead object's fields: the engine keeps them while a handle remains, at most until the scene ends.
template <typename T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T& object) : object_(&object), lifetime_(object.lifetime()) {}
  Handle(T* object) : object_(object), lifetime_(object ? object->lifetime() : nullptr) {}
  template <typename U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
  Handle(const Handle<U>& other) : object_(other.object_), lifetime_(other.lifetime_) {}

  explicit operator bool() const { return lifetime_ && lifetime_->alive; }

  /// The object while it lives, else null.
  T* get() const { return *this ? object_ : nullptr; }

  /// True when the handle was never given an object, as opposed to having lost it.
  bool empty() const { return !lifetime_; }

  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (!lifetime_ || !lifetime_->readable) throw std::logic_error("use of a handle that has no object");
    return object_;
  }

  bool operator==(const Handle&) const = default;

 private:
  template <typename U>
  friend class Handle;

  T* object_ = nullptr;
  std::shared_ptr<const Lifetime> lifetime_;
};

}  // namespace cd

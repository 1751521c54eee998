// One unit of a counter that others wait on, given back exactly once.
#pragma once

#include <utility>

namespace cd::dungeon {

/// Counts from its making until it is released, assigned to or destroyed, so also when its routine is stopped.
class [[nodiscard]] Hold {
 public:
  Hold() = default;
  explicit Hold(int& counter) : counter_(&counter) { ++counter; }
  Hold(Hold&& other) noexcept : counter_(std::exchange(other.counter_, nullptr)) {}
  Hold& operator=(Hold&& other) noexcept {
    Release();
    counter_ = std::exchange(other.counter_, nullptr);
    return *this;
  }
  ~Hold() { Release(); }

  explicit operator bool() const { return counter_ != nullptr; }

  /// Does nothing when nothing is held.
  void Release() {
    if (counter_) --*std::exchange(counter_, nullptr);
  }

 private:
  int* counter_ = nullptr;
};

}  // namespace cd::dungeon

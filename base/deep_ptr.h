// An owning pointer that copies what it points to and compares by value.
#pragma once

#include <cstddef>
#include <memory>
#include <utility>

// The document's trees (compartments, door panels) own their parts through pointers, yet a
// copy of the document must be a copy of the whole design, and two documents are equal when
// their designs are. std::unique_ptr gives neither, and the standard has no such pointer
// before C++26's std::indirect, so this is a small one of our own. It holds exactly a T,
// never a class derived from it, so copying never slices.
template <class T> class DeepPtr {
public:
  DeepPtr() = default;
  DeepPtr(std::nullptr_t) {}
  DeepPtr(std::unique_ptr<T> p) : p_(std::move(p)) {}
  DeepPtr(const DeepPtr& o) : p_(o.p_ ? std::make_unique<T>(*o.p_) : nullptr) {}
  DeepPtr(DeepPtr&&) noexcept = default;
  DeepPtr& operator=(const DeepPtr& o) {
    if (this != &o) p_ = o.p_ ? std::make_unique<T>(*o.p_) : nullptr;
    return *this;
  }
  DeepPtr& operator=(DeepPtr&&) noexcept = default;
  DeepPtr& operator=(std::unique_ptr<T> p) {
    p_ = std::move(p);
    return *this;
  }
  DeepPtr& operator=(std::nullptr_t) {
    p_.reset();
    return *this;
  }

  T* get() const { return p_.get(); }
  T& operator*() const { return *p_; }
  T* operator->() const { return p_.get(); }
  explicit operator bool() const { return static_cast<bool>(p_); }
  void reset(T* p = nullptr) { p_.reset(p); }

  // Equal when both are empty or both hold equal values.
  friend bool operator==(const DeepPtr& a, const DeepPtr& b) {
    if (!a.p_ || !b.p_) return !a.p_ && !b.p_;
    return *a.p_ == *b.p_;
  }
  friend bool operator==(const DeepPtr& a, std::nullptr_t) { return !a.p_; }

private:
  std::unique_ptr<T> p_;
};

#pragma once

#include <memory>
#include <stdexcept>
#include <type_traits>

namespace engine_mrvk {

namespace detail {

// A count and room for `N` elements. The room is left unwritten, so its size costs no time.
template <class T, unsigned N>
struct static_vector_storage {
  static_vector_storage() {}

  unsigned count = 0;
  union {
    T elements[N];
  };
};

}  // namespace detail

// A vector of at most `N` plain values that never touches the heap. Reading past its size or
// writing past its capacity throws `std::out_of_range`.
template <class T, unsigned N>
class StaticVector {
  static_assert(std::is_trivially_copyable_v<T>);

public:
  using value_type = T;
  using const_iterator = const T*;

  unsigned size() const { return storage_.count; }
  bool empty() const { return size() == 0; }

  void push_back(T value) {
    std::construct_at(begin() + checked(size(), N), value);
    ++storage_.count;
  }

  T& operator[](unsigned index) { return begin()[checked(index, size())]; }
  const T& operator[](unsigned index) const { return begin()[checked(index, size())]; }
  const T& front() const { return (*this)[0]; }
  const T& back() const { return (*this)[size() - 1]; }

  T* begin() { return storage_.elements; }
  T* end() { return begin() + size(); }
  const T* begin() const { return storage_.elements; }
  const T* end() const { return begin() + size(); }

private:
  static unsigned checked(unsigned index, unsigned limit) {
    if (index >= limit) throw std::out_of_range("static_vector");
    return index;
  }

  detail::static_vector_storage<T, N> storage_;
};

}  // namespace engine_mrvk

// Raid::SmallList<T, N>: a list for the short-lived groups a cast sorts the
// board into (taunters, drawable cards, candidates, the targets of a phase).
// The first N entries live inside the object; a longer list moves to the
// heap. Only what those groups need: appending, clearing, size, indexing,
// contiguous iteration and comparison with a vector.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>
#include <vector>

namespace Raid {

template <class T, std::size_t N>
class SmallList {
 public:
  using value_type = T;
  using iterator = T*;
  using const_iterator = const T*;

  SmallList() = default;
  SmallList(const SmallList&) = default;
  SmallList& operator=(const SmallList&) = default;
  // A moved-from list is empty.
  SmallList(SmallList&& other) noexcept
      : m_Inline(std::move(other.m_Inline)),
        m_Heap(std::move(other.m_Heap)),
        m_Size(std::exchange(other.m_Size, 0)),
        m_Spilled(std::exchange(other.m_Spilled, false)) {}
  SmallList& operator=(SmallList&& other) noexcept {
    m_Inline = std::move(other.m_Inline);
    m_Heap = std::move(other.m_Heap);
    m_Size = std::exchange(other.m_Size, 0);
    m_Spilled = std::exchange(other.m_Spilled, false);
    return *this;
  }
  ~SmallList() = default;

  void push_back(T value) {
    if (!m_Spilled && m_Size < N) {
      m_Inline[m_Size++] = std::move(value);
      return;
    }
    if (!m_Spilled) {
      m_Heap.reserve(2 * N);
      for (std::size_t i = 0; i < m_Size; ++i) m_Heap.push_back(std::move(m_Inline[i]));
      m_Inline = {};
      m_Spilled = true;
    }
    m_Heap.push_back(std::move(value));
    ++m_Size;
  }

  // Empties the list; a spilled list keeps its heap room.
  void clear() {
    if (m_Spilled) {
      m_Heap.clear();
    } else {
      for (std::size_t i = 0; i < m_Size; ++i) m_Inline[i] = T();
    }
    m_Size = 0;
  }

  std::size_t size() const { return m_Size; }
  bool empty() const { return m_Size == 0; }

  T* begin() { return m_Spilled ? m_Heap.data() : m_Inline.data(); }
  T* end() { return begin() + m_Size; }
  const T* begin() const { return m_Spilled ? m_Heap.data() : m_Inline.data(); }
  const T* end() const { return begin() + m_Size; }
  T& operator[](std::size_t index) { return begin()[index]; }
  const T& operator[](std::size_t index) const { return begin()[index]; }
  T& front() { return *begin(); }
  const T& front() const { return *begin(); }

  friend bool operator==(const SmallList& a, const SmallList& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
  }
  friend bool operator==(const SmallList& a, const std::vector<T>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
  }

 private:
  std::array<T, N> m_Inline{};
  std::vector<T> m_Heap;
  std::size_t m_Size = 0;
  bool m_Spilled = false;
};

}  // namespace Raid

// Raid::FifoQueue<T>: a first-in first-out list, for the rounds and seeds a
// replay hands out in order. The values live in one vector behind a read
// position, so an empty queue owns no memory (an empty std::deque does) and
// a queue that is filled and drained reuses its storage.
#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <utility>
#include <vector>

namespace Raid {

template <class T>
class FifoQueue {
 public:
  using value_type = T;
  using const_iterator = typename std::vector<T>::const_iterator;

  FifoQueue() = default;
  template <class It>
  FifoQueue(It first, It last) : m_Items(first, last) {}

  void push_back(T value) { m_Items.push_back(std::move(value)); }
  template <class It>
  void append(It first, It last) {
    m_Items.insert(m_Items.end(), first, last);
  }
  template <class It>
  void assign(It first, It last) {
    m_Items.assign(first, last);
    m_Head = 0;
  }

  // The oldest value; the queue must not be empty.
  T& front() { return m_Items[m_Head]; }
  const T& front() const { return m_Items[m_Head]; }
  // Drops the oldest value; the queue must not be empty.
  void pop_front() {
    m_Items[m_Head] = T();
    ++m_Head;
    if (m_Head == m_Items.size()) {
      m_Items.clear();
      m_Head = 0;
    } else if (m_Head >= kCompactFrom && 2 * m_Head >= m_Items.size()) {
      // Most of the vector is spent: the rest moves to the front.
      m_Items.erase(m_Items.begin(), m_Items.begin() + static_cast<std::ptrdiff_t>(m_Head));
      m_Head = 0;
    }
  }

  // Empties the queue; its storage stays for the values queued next.
  void clear() {
    m_Items.clear();
    m_Head = 0;
  }

  std::size_t size() const { return m_Items.size() - m_Head; }
  bool empty() const { return size() == 0; }
  const_iterator begin() const { return m_Items.begin() + static_cast<std::ptrdiff_t>(m_Head); }
  const_iterator end() const { return m_Items.end(); }

  // Equal values in the same order; what was taken out does not count.
  friend bool operator==(const FifoQueue& a, const FifoQueue& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
  }

 private:
  static constexpr std::size_t kCompactFrom = 32;

  std::vector<T> m_Items;
  std::size_t m_Head = 0;
};

}  // namespace Raid

// Raid::IntroSort: the backend runtime's unstable introspective sort, with
// its exact order of ties. The simulator sorts with it wherever the order of
// equal elements can reach a match (actions, characters, raid perks);
// std::sort and std::stable_sort order ties differently.
//
// compare(a, b) returns an int: negative, zero or positive.
#pragma once

#include <cstddef>
#include <span>
#include <utility>

namespace Raid {

namespace intro_sort_detail {

using Index = std::ptrdiff_t;

template <class T, class Compare>
void SwapIfGreater(T* keys, Compare& compare, Index a, Index b) {
  if (a != b && compare(keys[a], keys[b]) > 0) std::swap(keys[a], keys[b]);
}

template <class T>
void Swap(T* keys, Index i, Index j) {
  if (i != j) std::swap(keys[i], keys[j]);
}

template <class T, class Compare>
void InsertionSort(T* keys, Index lo, Index hi, Compare& compare) {
  for (Index i = lo; i < hi; ++i) {
    // An element not below its left neighbour stays where it is, untouched.
    if (!(compare(keys[i + 1], keys[i]) < 0)) continue;
    T t = std::move(keys[i + 1]);
    keys[i + 1] = std::move(keys[i]);
    Index j = i - 1;
    while (j >= lo && compare(t, keys[j]) < 0) {
      keys[j + 1] = std::move(keys[j]);
      --j;
    }
    keys[j + 1] = std::move(t);
  }
}

template <class T, class Compare>
void DownHeap(T* keys, Index i, Index n, Index lo, Compare& compare) {
  T d = std::move(keys[lo + i - 1]);
  while (i <= n / 2) {
    Index child = 2 * i;
    if (child < n && compare(keys[lo + child - 1], keys[lo + child]) < 0) ++child;
    if (!(compare(d, keys[lo + child - 1]) < 0)) break;
    keys[lo + i - 1] = std::move(keys[lo + child - 1]);
    i = child;
  }
  keys[lo + i - 1] = std::move(d);
}

template <class T, class Compare>
void HeapSort(T* keys, Index lo, Index hi, Compare& compare) {
  const Index n = hi - lo + 1;
  for (Index i = n / 2; i >= 1; --i) DownHeap(keys, i, n, lo, compare);
  for (Index i = n; i > 1; --i) {
    Swap(keys, lo, lo + i - 1);
    DownHeap(keys, Index{1}, i - 1, lo, compare);
  }
}

// Median of three, which also orders those three; the pivot is parked at
// hi - 1 and ends at the returned index.
template <class T, class Compare>
Index PickPivotAndPartition(T* keys, Index lo, Index hi, Compare& compare) {
  const Index middle = lo + ((hi - lo) >> 1);
  SwapIfGreater(keys, compare, lo, middle);
  SwapIfGreater(keys, compare, lo, hi);
  SwapIfGreater(keys, compare, middle, hi);
  const T pivot = keys[middle];
  Swap(keys, middle, hi - 1);
  Index left = lo;
  Index right = hi - 1;
  while (left < right) {
    while (compare(keys[++left], pivot) < 0) {
    }
    while (compare(pivot, keys[--right]) < 0) {
    }
    if (left >= right) break;
    Swap(keys, left, right);
  }
  Swap(keys, left, hi - 1);
  return left;
}

template <class T, class Compare>
void IntroSortRange(T* keys, Index lo, Index hi, int depthLimit, Compare& compare) {
  constexpr Index kInsertionSortLimit = 16;
  while (hi > lo) {
    const Index size = hi - lo + 1;
    if (size <= kInsertionSortLimit) {
      if (size == 2) {
        SwapIfGreater(keys, compare, lo, hi);
      } else if (size == 3) {
        SwapIfGreater(keys, compare, lo, hi - 1);
        SwapIfGreater(keys, compare, lo, hi);
        SwapIfGreater(keys, compare, hi - 1, hi);
      } else {
        InsertionSort(keys, lo, hi, compare);
      }
      return;
    }
    if (depthLimit == 0) {
      HeapSort(keys, lo, hi, compare);
      return;
    }
    --depthLimit;
    const Index p = PickPivotAndPartition(keys, lo, hi, compare);
    IntroSortRange(keys, p + 1, hi, depthLimit, compare);
    hi = p - 1;
  }
}

// floor(log2(n)) + 1: the number of binary digits of n.
inline int BinaryDigits(std::size_t n) {
  int digits = 0;
  for (; n >= 1; n /= 2) ++digits;
  return digits;
}

}  // namespace intro_sort_detail

template <class T, class Compare>
void IntroSort(std::span<T> items, Compare compare) {
  if (items.size() < 2) return;
  const int depthLimit = 2 * intro_sort_detail::BinaryDigits(items.size());
  intro_sort_detail::IntroSortRange(items.data(), intro_sort_detail::Index{0},
                                    static_cast<intro_sort_detail::Index>(items.size()) - 1, depthLimit, compare);
}

}  // namespace Raid

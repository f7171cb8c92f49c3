// `GameUtils::MergeSort`: a top-down merge sort of a list in place by a
// caller's test, with one copy of the list as its work buffer. before(a, b)
// is asked with a from the lower run and b from the upper one and answers
// whether a may stand before b; with a test that is true for ties, equal
// elements keep their input order, with a strict one the later comes first.
#pragma once

#include <cstddef>
#include <vector>

namespace GameUtils {

// Merges the sorted runs source[lo, mid) and source[mid, hi) into
// destination[lo, hi). The test is not asked once a run is used up.
template <class T, class Before>
void MergeRuns(const std::vector<T>& source, std::vector<T>& destination, std::size_t lo, std::size_t mid,
               std::size_t hi, Before& before) {
  std::size_t i = lo;
  std::size_t j = mid;
  for (std::size_t k = lo; k < hi; ++k) {
    if (i < mid && (j >= hi || before(source[i], source[j]))) {
      destination[k] = source[i++];
    } else {
      destination[k] = source[j++];
    }
  }
}

// Sorts destination[lo, hi), which holds the same elements as source[lo, hi).
template <class T, class Before>
void MergeSortSplit(std::vector<T>& source, std::vector<T>& destination, std::size_t lo, std::size_t hi,
                    Before& before) {
  if (hi - lo <= 1) return;
  const std::size_t mid = lo + (hi - lo) / 2;
  MergeSortSplit(destination, source, lo, mid, before);
  MergeSortSplit(destination, source, mid, hi, before);
  MergeRuns(source, destination, lo, mid, hi, before);
}

template <class T, class Before>
void MergeSort(std::vector<T>& list, Before before) {
  std::vector<T> work(list);
  MergeSortSplit(work, list, 0, list.size(), before);
}

}  // namespace GameUtils

// In-place operations on lists.
#pragma once

#include <algorithm>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/random/random.h"

namespace tessary::ListExtensions {

template <class T>
void Shuffle(std::vector<T>& list) {
  Random::Shared().Shuffle(list);
}

template <class T>
void ShuffleAllExceptFirst(std::vector<T>& list) {
  if (list.empty()) return;
  std::span rest = std::span(list).subspan(1);
  Random::Shared().Shuffle(rest);
}

template <class T>
void ShuffleAllExceptLast(std::vector<T>& list) {
  if (list.empty()) return;
  std::span rest = std::span(list).first(list.size() - 1);
  Random::Shared().Shuffle(rest);
}

// The first match only; false when there is none.
template <class T, class Predicate>
bool Replace(std::vector<T>& list, Predicate searchPredicate, std::type_identity_t<T> replacement) {
  const auto found = std::ranges::find_if(list, searchPredicate);
  if (found == list.end()) return false;
  *found = std::move(replacement);
  return true;
}

// Leaves the whole list sorted and without duplicates.
template <class T>
void AddUnique(std::vector<T>& list, std::type_identity_t<T> item) {
  list.push_back(std::move(item));
  std::ranges::sort(list);
  list.erase(std::unique(list.begin(), list.end()), list.end());
}

// Takes what `source` has already out of `range`, and appends the rest.
template <class T>
std::vector<T>& AddRangeUnique(std::vector<T>& source, std::vector<T>& range) {
  std::erase_if(range, [&](const T& item) { return std::ranges::count(source, item) > 0; });
  source.insert(source.end(), range.begin(), range.end());
  return source;
}

}  // namespace tessary::ListExtensions

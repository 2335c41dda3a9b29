// A map that enumerates in insertion order. Look-ups are linear: it is meant for the tens of
// entries of a record or an event. Inserting or erasing invalidates references, as in a vector.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

namespace tessary {

// Members are spelt as in the standard maps so that generic code takes either.
template <class K, class V>
class OrderedMap {
 public:
  using key_type = K;
  using mapped_type = V;
  using value_type = std::pair<K, V>;
  using iterator = typename std::vector<value_type>::iterator;
  using const_iterator = typename std::vector<value_type>::const_iterator;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<value_type> entries) {
    for (const auto& [key, value] : entries) insert_or_assign(key, value);
  }

  auto begin() { return _entries.begin(); }
  auto end() { return _entries.end(); }
  auto begin() const { return _entries.begin(); }
  auto end() const { return _entries.end(); }
  std::size_t size() const { return _entries.size(); }
  bool empty() const { return _entries.empty(); }
  void clear() { _entries.clear(); }

  iterator find(const auto& key) { return begin() + IndexOf(key); }
  const_iterator find(const auto& key) const { return begin() + IndexOf(key); }
  bool contains(const auto& key) const { return find(key) != end(); }

  V& at(const auto& key) { return _entries.at(IndexOf(key)).second; }
  const V& at(const auto& key) const { return _entries.at(IndexOf(key)).second; }
  V& operator[](K key) { return try_emplace(std::move(key)).first->second; }

  template <class... Args>
  std::pair<iterator, bool> try_emplace(K key, Args&&... args) {
    if (const auto found = find(key); found != end()) return {found, false};
    _entries.emplace_back(std::piecewise_construct, std::forward_as_tuple(std::move(key)),
                          std::forward_as_tuple(std::forward<Args>(args)...));
    return {end() - 1, true};
  }

  // An existing key keeps its place.
  std::pair<iterator, bool> insert_or_assign(K key, V value) {
    const auto found = find(key);
    if (found == end()) return try_emplace(std::move(key), std::move(value));
    found->second = std::move(value);
    return {found, false};
  }

  iterator erase(const_iterator position) { return _entries.erase(position); }
  std::size_t erase(const K& key) {
    return std::erase_if(_entries, [&](const value_type& entry) { return entry.first == key; });
  }

  bool operator==(const OrderedMap&) const = default;

 private:
  std::ptrdiff_t IndexOf(const auto& key) const {
    const auto matches = [&](const value_type& entry) { return entry.first == key; };
    return std::find_if(begin(), end(), matches) - begin();
  }

  std::vector<value_type> _entries;
};

}  // namespace tessary

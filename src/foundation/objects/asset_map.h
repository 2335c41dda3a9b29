// The base of a configuration asset that maps keys to sprites, templates or other assets. It is
// authored as a list of Items, each with a Key and a Value.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <typeinfo>
#include <vector>

#include "foundation/logging/core_logger.h"
#include "platform/core/text/format.h"
#include "platform/engine/assets/asset.h"

namespace tessary {

template <class TValue>
class IAssetMap {
 public:
  virtual ~IAssetMap() = default;
  const std::type_info& ValueType() const { return typeid(TValue); }
  // An empty value for an unknown key.
  virtual TValue GetValue(std::string_view key) const = 0;
};

template <class TValue>
struct AssetMapItem {
  std::string Key;
  TValue Value{};

  void Describe(Fields& f) { f("Key", Key)("Value", Value); }
};

template <class TValue>
class AssetMap : public Asset, public IAssetMap<TValue> {
 public:
  TValue GetValue(std::string_view key) const override {
    const auto entry = _map.find(key);
    return entry == _map.end() ? TValue() : entry->second;
  }

  // Replaces a value that is there. The file is not changed.
  void Add(std::string key, TValue value) {
    _map.insert_or_assign(std::move(key), std::move(value));
  }

  void Describe(Fields& f) override { f("Items", _items); }

 protected:
  void OnLoaded() override {
    for (const AssetMapItem<TValue>& item : _items) {
      if (!item.Key.empty() && _map.emplace(item.Key, item.Value).second) continue;
      CoreLogger::LogError(
          Format("{0},{1}: Argument Exception.\nThe key is missing or already taken.", item.Key,
                 AssetName()));
    }
  }

 private:
  std::vector<AssetMapItem<TValue>> _items;
  std::map<std::string, TValue, std::less<>> _map;
};

}  // namespace tessary

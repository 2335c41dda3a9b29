// The last good copy of each cacheable answer, kept on the device. A request carries the keys of
// the held copy, and the server answers "CACHE_OK" instead of the data while that is current:
//
//   request.CopyCacheKeys(cache.GetCacheEntry<CacheableFriendshipList>("friendshipList"));
//   const auto friends = cache.DoCache(co_await executor.Send(request));
#pragma once

#include <concepts>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "backend/connector/records/cached_response.h"
#include "foundation/storage/persistence.h"
#include "platform/core/container/type_id.h"
#include "platform/core/text/format.h"

namespace tessary::orbell {

template <class T>
concept Cacheable =
    std::derived_from<T, CachedResponse> && requires(const T& record) { record.CacheIdentifier(); };

// Stores a record in another form. Both directions may use the cache for nested records.
template <class TSerialized, class TDeserialized>
class ICacheSerializerV2 {
 public:
  using Serialized = TSerialized;
  using Deserialized = TDeserialized;

  virtual ~ICacheSerializerV2() = default;
  virtual TSerialized Serialize(const TDeserialized& record, OrbellCache& cache) = 0;
  virtual std::optional<TDeserialized> Deserialize(const TSerialized& stored,
                                                   OrbellCache& cache) = 0;
};

// The older kind, whose stored form is a dictionary. It wins over a typed one of the same record.
template <class T>
using CacheSerializer = ICacheSerializerV2<JsonObject, T>;

class OrbellCache {
 public:
  explicit OrbellCache(IPersistence& persistence) : _persistence(persistence) {}

  // An identifier is a text or a number.
  template <class T>
  static std::string GenerateCacheKey(const auto& identifier) {
    return KeyOf(TypeIdOf<T>(), ToText(identifier));
  }
  template <Cacheable T>
  static std::string GenerateCacheKey(const T& record) {
    return GenerateCacheKey<T>(record.CacheIdentifier());
  }

  // Stores a fresh answer, or gives the held copy for "CACHE_OK" (none if that is gone). An answer
  // of any other status passes unchanged.
  template <Cacheable T>
  std::optional<T> DoCache(T response) {
    if (response.IsCacheOk()) return GetCacheEntry<T>(response.CacheIdentifier());
    if (response.IsFresh()) {
      response.ExtraCache(*this);
      PutCacheEntry(response);
    }
    return response;
  }

  template <Cacheable T>
  void PutCacheEntry(const T& record) {
    Put(TypeIdOf<T>(), record.CacheIdentifier(), ValueRef::To(record));
  }

  template <Cacheable T>
  std::optional<T> GetCacheEntry(const auto& identifier) {
    T record;
    if (!Get(TypeIdOf<T>(), ToText(identifier), ValueRef::To(record))) return std::nullopt;
    return record;
  }

  template <Cacheable T>
  void ClearCacheEntry(const auto& identifier) {
    _persistence.Remove(GenerateCacheKey<T>(identifier));
  }

  void Clear();

  // Each replaces an earlier serializer of its kind for that record.
  template <class Serializer>
  void RegisterCacheSerializer(std::shared_ptr<Serializer> serializer) {
    static_assert(std::same_as<typename Serializer::Serialized, JsonObject>);
    _serializers[TypeIdOf<typename Serializer::Deserialized>()] = ProxyOf(std::move(serializer));
  }
  template <class Serializer>
  void RegisterCacheSerializerV2(std::shared_ptr<Serializer> serializer) {
    _serializersV2[TypeIdOf<typename Serializer::Deserialized>()] = ProxyOf(std::move(serializer));
  }

 private:
  struct SerializerProxy {
    std::function<Json(const ValueRef& record, OrbellCache&)> Write;
    std::function<bool(const Json& stored, const ValueRef& record, OrbellCache&)> Read;
  };

  template <class Serializer, class T = typename Serializer::Deserialized>
  static SerializerProxy ProxyOf(std::shared_ptr<Serializer> serializer) {
    const auto write = [serializer](const ValueRef& record, OrbellCache& cache) {
      return ToJson(serializer->Serialize(*record.As<T>(), cache));
    };
    const auto read = [serializer](const Json& stored, const ValueRef& record, OrbellCache& cache) {
      auto restored =
          serializer->Deserialize(FromJson<typename Serializer::Serialized>(stored), cache);
      if (restored) record.Set(std::move(*restored));
      return restored.has_value();
    };
    return {write, read};
  }

  static std::string KeyOf(TypeId type, std::string_view identifier);
  const SerializerProxy* SerializerOf(TypeId type) const;
  void Put(TypeId type, std::string_view identifier, const ValueRef& record);
  bool Get(TypeId type, std::string_view identifier, const ValueRef& record);

  IPersistence& _persistence;
  std::map<TypeId, SerializerProxy> _serializers;
  std::map<TypeId, SerializerProxy> _serializersV2;
};

}  // namespace tessary::orbell

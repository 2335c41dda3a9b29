#include "backend/connector/cache/orbell_cache.h"

#include <fmt/format.h>

#include "backend/connector/support/connector_log.h"

namespace tessary::orbell {

void OrbellCache::Clear() {
  for (const std::string& key : _persistence.Keys()) _persistence.Remove(key);
}

std::string OrbellCache::KeyOf(TypeId type, std::string_view identifier) {
  return fmt::format("cache_{}_{}", type->substr(type->rfind(':') + 1), identifier);
}

const OrbellCache::SerializerProxy* OrbellCache::SerializerOf(TypeId type) const {
  for (const auto* serializers : {&_serializers, &_serializersV2}) {
    if (const auto found = serializers->find(type); found != serializers->end())
      return &found->second;
  }
  return nullptr;
}

void OrbellCache::Put(TypeId type, std::string_view identifier, const ValueRef& record) {
  const SerializerProxy* serializer = SerializerOf(type);
  _persistence.Put(KeyOf(type, identifier),
                   serializer ? serializer->Write(record, *this) : record.ToJson());
}

bool OrbellCache::Get(TypeId type, std::string_view identifier, const ValueRef& record) {
  const std::string key = KeyOf(type, identifier);
  const Json stored = _persistence.Get<Json>(key, nullptr);
  if (stored.is_null()) return false;
  try {
    if (const SerializerProxy* serializer = SerializerOf(type))
      return serializer->Read(stored, record, *this);
    record.Read(stored);
    return true;
  } catch (const DataError& error) {
    // Without a held copy the next request simply fetches the data again.
    CoreLogger::LogWarning(fmt::format("The cache entry {} is unreadable: {}", key, error.what()));
    return false;
  }
}

}  // namespace tessary::orbell

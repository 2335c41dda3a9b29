// Lets JSON refer to a shared object by its identifier, as {"Id": "..."}. Read it with a
// ReferenceContext to find the object again.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "platform/core/data/json.h"
#include "platform/core/log/log.h"

namespace tessary {

// Writes only the identifier of a shared object and, on reading, looks it up in the context's map
// to restore the pointer. Instance stays null when the JSON is null, the identifier is empty, the
// context is of another type or the map lacks the identifier; only that last case logs the warning
// here.
template <class T>
struct SerializableReference {
  SerializableReference() = default;
  // The instance must not be null, as it is dereferenced for the provider. Id is declared before
  // Instance, so it is computed before the pointer is moved.
  SerializableReference(std::shared_ptr<T> instance,
                        const std::function<std::string(const T&)>& identifierProvider)
      : Id(identifierProvider(*instance)), Instance(std::move(instance)) {}

  std::string Id;
  std::shared_ptr<T> Instance;
};

template <class T>
struct ReferenceContext : ReadContext {
  std::map<std::string, std::shared_ptr<T>> Instances;
};

template <class T>
struct Converter<SerializableReference<T>> {
  static Json Write(const SerializableReference<T>& reference) {
    return JsonObject{{"Id", reference.Id}};
  }

  static void Read(const Json& json, SerializableReference<T>& reference, ReadContext* context) {
    // Clears what a reused target held before, so no early return leaves an old pointer behind.
    reference = {};
    if (json.is_null()) return;
    reference.Id = TryGetMember<std::string>(AsObject(json), "Id").value_or("");

    // The cast also gives null for a null context, so both cases keep the Id without an Instance.
    const auto* known = dynamic_cast<const ReferenceContext<T>*>(context);
    if (!known || reference.Id.empty()) return;
    if (const auto found = known->Instances.find(reference.Id); found != known->Instances.end()) {
      reference.Instance = found->second;
    } else {
      Log::Warning("Encountered unknown identifier '" + reference.Id +
                   "' while deserializing a SerializedReference.");
    }
  }
};

}  // namespace tessary

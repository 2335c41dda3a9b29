// The client's steps from a record to the bytes of an attempt, and from an answer back to a record.
#pragma once

#include <concepts>
#include <map>
#include <string_view>
#include <typeindex>

#include "backend/connector/envelope/raw_request.h"
#include "backend/connector/errors.h"
#include "backend/connector/records/request.h"

namespace tessary::orbell {

// How answers are read, where that differs from what their records declare.
class AnswerRules : public ReadContext {
 public:
  // Every list accepts a lone value, marked or not.
  bool AutoSingleOrArrayConverter = false;

  // Values declared as `Declared` are read through the field table of `Substitute`.
  template <class Declared, std::derived_from<Declared> Substitute>
    requires(!std::same_as<Declared, Substitute>)
  void AddTypeTransition() {
    const auto read = [](const Json& json, void* address, ReadContext* context) {
      *static_cast<Declared*>(address) = FromJson<Substitute>(json, context);
    };
    _transitions.insert_or_assign(typeid(Declared), Transition{typeid(Substitute), read});
  }
  bool HasTypeTransition(std::type_index type) const { return _transitions.contains(type); }
  // The substitute, or the type itself.
  std::type_index TypeTransition(std::type_index type) const;

  bool ReadInstead(const ValueType& type, void* address, const Json& json) override;

 private:
  struct Transition {
    std::type_index Substitute;
    void (*Read)(const Json&, void*, ReadContext*);
  };

  std::map<std::type_index, Transition> _transitions;
};

// Each executor has one.
class Orbell : public AnswerRules {
 public:
  // Replaces an earlier one of the same key.
  void AddGlobalTrackVar(GlobalTrackVar variable);

  // `whole` is the record of which `envelope` is the base.
  RawRequest CreateRawRequest(RequestBase& envelope, const ValueRef& whole,
                              const APIAttribute& api) const;

  // Sets "ticket" and "timestamp" for `timestamp`, this moment in milliseconds since 1970.
  static void SignRequest(RawRequest& request, std::string_view mixIn, std::int64_t timestamp);
  // Encrypts under a new vector.
  static SerializedRequest SerializeRequest(const RawRequest& request, ByteView key);

  // An empty body leaves the record as it is. These two throw when the body is unreadable.
  void DeserializeResponse(ByteView body, const SerializedRequest& sent, const ValueRef& into);
  static ServerError DeserializeErrorResponse(ByteView body, const SerializedRequest& sent);
  // The same from an answer decoded already.
  static ServerError DeserializeErrorResponse(std::string_view json);
  // The JSON text of an answer, as the body log shows it.
  static std::string DeserializeResponseToString(ByteView key, ByteView vector, ByteView body);
  static ServerError CreateInternalServerError(std::string_view description);

 private:
  OrderedMap<std::string, GlobalTrackVar> _globalTrackVars;
};

}  // namespace tessary::orbell

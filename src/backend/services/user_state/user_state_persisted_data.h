// A document of the player's that lives on the device and on the server, named there by a type and
// an optional namespace. Each record decides for itself which copy wins.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "backend/services/client/enum_utils.h"
#include "backend/services/client/persisted_data.h"
#include "platform/core/text/strings.h"

namespace tessary::vantor {

// Both user-state modules refuse to write PublicClientRead; the other three types can be written.
enum class UserStateType {
  PrivateClientReadWrite,
  PrivateClientOnlyReadWrite,
  PublicClientRead,
  PublicClientReadWrite
};
TESSARY_ENUM(UserStateType, PrivateClientReadWrite, PrivateClientOnlyReadWrite, PublicClientRead,
             PublicClientReadWrite)

template <>
inline constexpr std::array kEnumIds<UserStateType> = {
    Id{UserStateType::PrivateClientReadWrite, "private_client_read_write_type"},
    Id{UserStateType::PrivateClientOnlyReadWrite, "private_client_only_read_write_type"},
    Id{UserStateType::PublicClientRead, "public_client_read_type"},
    Id{UserStateType::PublicClientReadWrite, "public_client_read_write_type"},
};

// Gives the id that requests carry, such as "public_client_read_type", not the enumerator's name.
inline std::string ToStringValue(UserStateType type) { return std::string(EnumUtils::GetId(type)); }

enum class ServerAction {
  None,
  WriteLocalState,  // The device's copy is the newer one.
};

// Hides the document's C++ type, so that the module can hold records of different T in one list
// and exchange text with them.
class IUserStatePersistedData {
 public:
  virtual ~IUserStatePersistedData() = default;

  virtual UserStateType Type() const = 0;
  virtual std::optional<std::string> GetNamespace() const = 0;
  bool HasNamespace() const { return GetNamespace().has_value(); }

  // `dataStr` is empty when the server has no such document.
  virtual ServerAction UpdateFromServerData(std::string_view dataStr) = 0;
  virtual std::string GetDataString() const = 0;
  virtual void ClearMemoryAndFile() = 0;
};

// Converts between the interface's text and the stored T. A concrete record adds the rule for
// choosing between the two copies.
template <class T>
class UserStatePersistedData : public VantorPersistedData<T>, public IUserStatePersistedData {
 public:
  UserStatePersistedData(Environment environment, std::string fileName, UserStateType type,
                         std::string nameSpace = {})
      : VantorPersistedData<T>(environment, std::move(fileName)),
        _type(type),
        _namespace(std::move(nameSpace)) {}

  UserStateType Type() const override { return _type; }
  std::optional<std::string> GetNamespace() const override {
    // A blank name reads as none, the same form that the module's lookup compares with.
    return IsBlank(_namespace) ? std::nullopt : std::optional(_namespace);
  }

  ServerAction UpdateFromServerData(std::string_view dataStr) override {
    // Blank text stands for a missing document and must not reach the JSON parser, since it is not
    // valid JSON.
    return UpdateFromServerDocument(IsBlank(dataStr) ? std::nullopt
                                                     : FromJsonText<std::optional<T>>(dataStr));
  }
  std::string GetDataString() const override { return ToJsonText(this->GetOrCreateNew()); }
  // The qualifier is needed: without it the call would resolve to this override and recurse
  // without end.
  void ClearMemoryAndFile() override { VantorPersistedData<T>::ClearMemoryAndFile(); }

 protected:
  // Gets nullopt when the server has no document. An override that accepts the server's data has
  // to store it itself; returning WriteLocalState asks for the device's copy to be sent back.
  virtual ServerAction UpdateFromServerDocument(std::optional<T> serverData) = 0;

 private:
  UserStateType _type;
  std::string _namespace;
};

}  // namespace tessary::vantor

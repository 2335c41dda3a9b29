// The documents that follow the player from device to device. Every local store raises a
// document's version, and at login the copy with the higher version wins.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "app/shell/user_state/user_state_controller.h"

namespace tessary {

struct UserStateDataVersioned {
  std::uint64_t Version = 0;

  void Describe(Fields& f) { f("Version", Version); }
};

// Dates are stored as DateTime::ToString writes them, which is the same on every device. A text
// that cannot be read counts as absent.
inline std::optional<DateTime> TryGetParsedDateTime(std::string_view text,
                                                    DateTimeKind kind = DateTimeKind::Utc) {
  const std::optional<DateTime> time = DateTime::TryParse(text);
  return time ? std::optional(time->WithKind(kind)) : std::nullopt;
}

inline DateTime ParsedOrEarliest(std::string_view text) {
  return TryGetParsedDateTime(text).value_or(DateTime().WithKind(DateTimeKind::Utc));
}

template <std::derived_from<UserStateDataVersioned> T>
class UserStatePersistedDataVersioned : public vantor::UserStatePersistedData<T>, public Owner {
 public:
  std::uint64_t GetLocalVersion() const { return Document().Version; }
  // Whether the server's copy has been weighed against this one since the account was entered.
  // Until then a new device cannot tell a new player from an old one.
  bool IsReconciled() const { return _isReconciled; }

  // Gives the model the controller that it asks for writes.
  void Setup(UserStateController& userStateController) {
    _userStateController = userStateController;
    if (const auto write = std::exchange(_writeBeforeSetup, std::nullopt)) RequestWrite(*write);
  }

  void Set(T document) override {
    ++document.Version;
    vantor::UserStatePersistedData<T>::Set(std::move(document));
  }

  void ClearMemoryAndFile() override {
    vantor::UserStatePersistedData<T>::ClearMemoryAndFile();
    _isReconciled = false;
  }

  // After the read of every login, whichever copy won.
  Event<> OnReconciled;

 protected:
  enum class Write { Batched, Forced };

  // `name` is that of the file and of the server's document.
  UserStatePersistedDataVersioned(vantor::Environment environment, const std::string& name)
      : vantor::UserStatePersistedData<T>(environment, name,
                                          vantor::UserStateType::PrivateClientReadWrite, name) {}

  const T& Document() const { return this->GetOrCreateNew(); }
  // Changes and stores the document.
  void Store(const std::function<void(T&)>& change) { this->UpdateData(change); }
  void Store(Write write, const std::function<void(T&)>& change) {
    Store(change);
    RequestWrite(write);
  }

  void RequestWrite(Write write) {
    if (_userStateController) {
      _userStateController->WritePlayerUserState(*this, write == Write::Forced);
    } else if (_writeBeforeSetup != Write::Forced) {
      _writeBeforeSetup = write;
    }
  }

  // Takes over the server's copy, which is the newer one.
  virtual void Adopt(T serverData) { Set(std::move(serverData)); }

 private:
  vantor::ServerAction UpdateFromServerDocument(std::optional<T> serverData) final {
    const bool isLocalNewer = serverData && GetLocalVersion() > serverData->Version;
    if (serverData && serverData->Version > GetLocalVersion()) Adopt(std::move(*serverData));
    _isReconciled = true;
    OnReconciled.RaiseGuarded();
    return isLocalNewer ? vantor::ServerAction::WriteLocalState : vantor::ServerAction::None;
  }

  Handle<UserStateController> _userStateController;
  // The login's read may ask for a write before start-up has built the controller.
  std::optional<Write> _writeBeforeSetup;
  bool _isReconciled = false;
};

}  // namespace tessary

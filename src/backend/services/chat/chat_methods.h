// The chat module: the player's threads, from login to logout. Their copies go through the response
// cache, so they survive a restart and are fetched again only when they have changed.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "backend/connector/push/observable_handler.h"
#include "backend/services/chat/chat_thread.h"

namespace tessary::vantor {

class IChatMethods {
 public:
  virtual ~IChatMethods() = default;

  virtual bool IsAutomaticRefreshEnabled() const = 0;
  virtual void ResumeAutomaticRefresh() = 0;
  virtual void PauseAutomaticRefresh() = 0;

  virtual Task<Handle<ChatThread>> GetChatThread(ChatThreadId id) = 0;
  // Those that the server knows, then those that it has not confirmed yet.
  virtual std::vector<Handle<ChatThread>> GetAllChatThreads() const = 0;
  // Ends with the overview; the threads that it shows to be stale are refreshed after that.
  virtual Task<> RefreshAll() = 0;
  virtual ChatThread& StartNewChatThread(StartNewChatParameter parameter) = 0;

  int GetUnreadMessages(const std::optional<std::string>& type = {}) const;
  std::vector<Handle<ChatThread>> GetChatThreadsWithUser(std::int64_t userId) const;

  // The last stale thread of an overview has been refreshed, or has failed to be.
  Event<> OnOverviewRefresh;
  Event<ChatThread&> OnIndvidualChatThreadUpdated;
};

struct ChatSettings {
  bool RefreshAtLogin = false;
  Seconds AutomaticRefreshInterval = 60s;
};

class ChatMethods final : public VantorMethods, public IChatMethods {
 public:
  using KnownAs = ModuleTypes<IChatMethods>;

  explicit ChatMethods(const VantorMethodsParams& params, ChatSettings settings = {})
      : VantorMethods(params), _params(params), _settings(settings) {}

  bool IsAutomaticRefreshEnabled() const override { return _observer && !_observer->IsPaused(); }
  void ResumeAutomaticRefresh() override;
  void PauseAutomaticRefresh() override;

  Task<Handle<ChatThread>> GetChatThread(ChatThreadId id) override;
  std::vector<Handle<ChatThread>> GetAllChatThreads() const override;
  Task<> RefreshAll() override;
  ChatThread& StartNewChatThread(StartNewChatParameter parameter) override;

  void OnLogin(const LoginResult&) override;
  void OnLogout(bool) override { Dispose(); }
  void Dispose() override;

 private:
  void ApplyOverview(const std::optional<orbell::CacheableChatThreadOverviewList>& overview,
                     bool raiseThreadEvents);
  Task<> AnnounceWhenDone(std::vector<Task<>> refreshes);
  ChatThread& ApplyFetched(const orbell::CacheableChatThread& copy);
  Task<> Confirm(Handle<ChatThread> thread, StartNewChatParameter parameter);

  const VantorMethodsParams& _params;
  ChatSettings _settings;
  std::map<ChatThreadId, Owned<ChatThread>> _chatThreads;
  std::vector<Owned<ChatThread>> _predictedChatThreads;
  Owned<orbell::ObservableHandler> _observer;
};

}  // namespace tessary::vantor

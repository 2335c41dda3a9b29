// What a notification carries to say which action a tap on it runs.
#pragma once

#include <string>
#include <string_view>

#include "platform/core/data/fields.h"

namespace tessary::device {

// Common part of what a tap carries. TryRunAction compares IntentType with each action's Name, and
// an empty one runs nothing.
struct NotificationIntentData {
  std::string IntentType;  // The action's name.

  void Describe(Fields& f) { f("IntentType", IntentType); }
};

struct TestNotificationIntentData : NotificationIntentData {
  static constexpr std::string_view kIntentTypeConst = "TestNotification";

  std::string TestData;

  // Describe is not virtual and hides the base's, so it has to call that one or IntentType would
  // be left out.
  void Describe(Fields& f) {
    NotificationIntentData::Describe(f);
    f("TestData", TestData);
  }
};

struct AsyncGameNotificationIntentData : NotificationIntentData {
  static constexpr std::string_view kIntentName = "LoadAsyncGameNotificationAction";

  int GameId = 0;

  // The inner braces fill the base: For(7) gives kIntentName as IntentType and 7 as GameId.
  static AsyncGameNotificationIntentData For(int gameId) {
    return {{std::string(kIntentName)}, gameId};
  }
  void Describe(Fields& f) {
    NotificationIntentData::Describe(f);
    f("GameId", GameId);
  }
};

}  // namespace tessary::device

// Something that the player tells us about a board. Each kind decides where the answer goes.
#pragma once

#include <optional>
#include <string>

#include "app/ui/feedback/question_config.h"

namespace tessary {

class FeedbackModel {
 public:
  virtual ~FeedbackModel() = default;

  virtual void SetResponseData(const ResponseData& response) = 0;
  // An optional question was sent without an answer.
  virtual void OnSkip() = 0;

  // As the analytics event "user_feedback". The language may be empty.
  void Send(const std::string& language, const std::string& boardId) const;

  std::string Type;
  std::optional<std::string> Element;
  std::optional<std::string> Detail;
  std::optional<std::string> Value;
};

}  // namespace tessary

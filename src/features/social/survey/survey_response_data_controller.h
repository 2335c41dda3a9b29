// Holds the answers of one completed survey, the confidential ones apart from the others.
#pragma once

#include <string>
#include <vector>

#include "app/ui/feedback/question_config.h"

namespace tessary::social {

class SurveyResponseDataController {
 public:
  explicit SurveyResponseDataController(std::string surveyId) : _surveyId(std::move(surveyId)) {}

  // Replaces the answers of an earlier call.
  void RecordSurveyResponses(const std::vector<ResponseData>& surveyResponses);

  const std::string& SurveyId() const { return _surveyId; }
  const std::vector<ResponseData>& Responses() const { return _responseData; }
  const std::vector<ResponseData>& ConfidentialResponses() const {
    return _confidentialResponseData;
  }

 private:
  // Answers go nowhere yet: the game keeps them only while the survey is open.
  void SaveResponses() {}
  void SaveConfidentialResponses() {}

  std::string _surveyId;
  std::vector<ResponseData> _responseData;
  std::vector<ResponseData> _confidentialResponseData;
};

}  // namespace tessary::social

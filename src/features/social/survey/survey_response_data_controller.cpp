/*
 * Splits the given answers by level into two lists, each in the order of the input; an empty input
 * leaves both lists empty.
 */
#include "features/social/survey/survey_response_data_controller.h"

namespace tessary::social {

void SurveyResponseDataController::RecordSurveyResponses(
    const std::vector<ResponseData>& surveyResponses) {
  _responseData.clear();
  _confidentialResponseData.clear();
  for (const ResponseData& response : surveyResponses) {
    (response.Level == ResponseLevel::Confidential ? _confidentialResponseData : _responseData)
        .push_back(response);
  }
  SaveResponses();
  SaveConfidentialResponses();
}

}  // namespace tessary::social

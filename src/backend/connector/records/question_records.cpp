#include "backend/connector/records/question_records.h"

#include "backend/connector/records/wire.h"

namespace tessary::orbell {

void DifficultyLevel::Describe(Fields& f) { Wire{f}("from", From)("to", To); }

void QuestionsWithDifficulty::Describe(Fields& f) {
  Wire{f}("locale", Locale)("categoryId", CategoryId)("tag", Tag)("questionType", QuestionType);
  Wire{f}("questionCount", QuestionCount)("questionLevel", QuestionLevel);
  Wire{f}("questionBlackList", QuestionBlackList);
}

void QuestionsWithDifficultyBatch::Describe(Fields& f) {
  QuestionsWithDifficulty::Describe(f);
  Wire{f}("clientRequestGroup", ClientRequestGroup);
}

void QuestionStatistic::Describe(Fields& f) {
  Wire{f}("revisionId", RevisionId)("correct", Correct)("wrong1", Wrong1)("wrong2", Wrong2);
  Wire{f}("wrong3", Wrong3);
}

void Created::Describe(Fields& f) { Wire{f}("id", Id)("totalSeconds", TotalSeconds); }

void QuestionImage::Describe(Fields& f) {
  Wire{f}("id", Id)("created", Created)("credit", Credit)("isCenter", IsCenter)("isLogo", IsLogo);
  Wire{f}("isProfilePic", IsProfilePic)("urlLdpi", UrlLdpi)("urlMdpi", UrlMdpi);
  Wire{f}("urlHdpi", UrlHdpi)("urlXdpi", UrlXhdpi);
}

void QuestionStats::Describe(Fields& f) {
  Wire{f}("correctCount", CorrectCount)("wrong1Count", Wrong1Count)("wrong2Count", Wrong2Count);
  Wire{f}("wrong3Count", Wrong3Count)("PercentCorrect", PercentCorrect);
}

void QuestionWithDifficulty::Describe(Fields& f) {
  Wire{f}("id", Id)("revisionId", RevisionId)("type", Type)("question", Question);
  Wire{f}("correct", Correct)("wrong1", Wrong1)("wrong2", Wrong2)("wrong3", Wrong3);
  Wire{f}("image", Image)("stats", Stats);
}

void QuestionResponse::Describe(Fields& f) {
  Wire{f}("categoryId", CategoryId)("questions", Questions, kSingleOrArray);
}

void QuestionBatchResponse::Describe(Fields& f) {
  Wire{f}("clientRequestGroup", ClientRequestGroup)("categories", Categories, kSingleOrArray);
}

void QuestionsWithDifficultyResponse::Describe(Fields& f) {
  Response::Describe(f);
  Wire{f}("categories", Categories, kSingleOrArray);
}

void QuestionsWithDifficultyBatchedResponse::Describe(Fields& f) {
  Response::Describe(f);
  Wire{f}("responses", Responses, kSingleOrArray);
}

void QuestionRequests::QuestionsWithDifficultyRequest::Describe(Fields& f) {
  Request::Describe(f);
  Wire{f}("questionSpecs", QuestionSpecs);
}

void QuestionRequests::QuestionsWithDifficultyBatchedRequest::Describe(Fields& f) {
  Request::Describe(f);
  Wire{f}("questionRequests", QuestionRequests);
}

void QuestionRequests::QuestionsStatisticsRequest::Describe(Fields& f) {
  Request::Describe(f);
  Wire{f}("questionData", QuestionData);
}

}  // namespace tessary::orbell

// Quiz questions by difficulty, and the statistics of their answers.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "backend/connector/records/request.h"

namespace tessary::orbell {

struct DifficultyLevel {
  int From = 0;
  int To = 0;
  void Describe(Fields& f);
};

// Asks either by category or by tag.
struct QuestionsWithDifficulty {
  std::string Locale;
  int CategoryId = 0;
  std::string Tag;
  std::string QuestionType;
  int QuestionCount = 0;
  DifficultyLevel QuestionLevel;
  std::vector<int> QuestionBlackList;  // revision ids not to be sent again
  void Describe(Fields& f);
};

struct QuestionsWithDifficultyBatch : QuestionsWithDifficulty {
  std::string ClientRequestGroup;  // echoed in the answer
  void Describe(Fields& f);
};

struct QuestionStatistic {
  std::int64_t RevisionId = 0;
  bool Correct = false;
  bool Wrong1 = false;
  bool Wrong2 = false;
  bool Wrong3 = false;
  void Describe(Fields& f);
};

struct Created {
  std::string Id;
  int TotalSeconds = 0;
  void Describe(Fields& f);
};

struct QuestionImage {
  int Id = 0;
  std::optional<orbell::Created> Created;
  std::string Credit;
  bool IsCenter = false;
  bool IsLogo = false;
  bool IsProfilePic = false;
  std::string UrlLdpi;
  std::string UrlMdpi;
  std::string UrlHdpi;
  std::string UrlXhdpi;
  void Describe(Fields& f);
};

struct QuestionStats {
  std::int64_t CorrectCount = 0;
  std::int64_t Wrong1Count = 0;
  std::int64_t Wrong2Count = 0;
  std::int64_t Wrong3Count = 0;
  int PercentCorrect = 0;
  void Describe(Fields& f);
};

struct QuestionWithDifficulty {
  int Id = 0;
  int RevisionId = 0;
  std::string Type;
  std::string Question;
  std::string Correct;
  std::string Wrong1;
  std::string Wrong2;
  std::string Wrong3;
  std::optional<QuestionImage> Image;
  std::optional<QuestionStats> Stats;
  void Describe(Fields& f);
};

struct QuestionResponse {
  int CategoryId = 0;
  std::vector<QuestionWithDifficulty> Questions;
  void Describe(Fields& f);
};

struct QuestionBatchResponse {
  std::string ClientRequestGroup;
  std::vector<QuestionResponse> Categories;
  void Describe(Fields& f);
};

struct QuestionsWithDifficultyResponse : Response {
  std::vector<QuestionResponse> Categories;
  void Describe(Fields& f);
};

struct QuestionsWithDifficultyBatchedResponse : Response {
  std::vector<QuestionBatchResponse> Responses;
  void Describe(Fields& f);
};

namespace QuestionRequests {

struct QuestionsWithDifficultyRequest : Request<QuestionsWithDifficultyResponse> {
  static constexpr APIAttribute kApi{.Uri = "questions/difficulty",
                                     .QueueId = "questions",
                                     .Description = "Fetch questions with difficulty"};
  std::vector<QuestionsWithDifficulty> QuestionSpecs;
  void Describe(Fields& f);
};

struct QuestionsWithDifficultyBatchedRequest : Request<QuestionsWithDifficultyBatchedResponse> {
  static constexpr APIAttribute kApi{
      .Uri = "questions/difficulty-batch",
      .QueueId = "questions",
      .Description = "Fetch questions with difficulty, support request grouping"};
  std::vector<QuestionsWithDifficultyBatch> QuestionRequests;
  void Describe(Fields& f);
};

struct QuestionsStatisticsRequest : Request<Response> {
  static constexpr APIAttribute kApi{.Uri = "questions/statistics-report",
                                     .QueueId = "questions",
                                     .Description = "Report user question response for statistics"};
  std::vector<QuestionStatistic> QuestionData;
  void Describe(Fields& f);
};

}  // namespace QuestionRequests

}  // namespace tessary::orbell

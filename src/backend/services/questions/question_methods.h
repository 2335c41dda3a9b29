// The questions module: fetches quiz questions without repeating recent ones, and reports answers.
#pragma once

#include <map>
#include <vector>

#include "backend/connector/records/question_records.h"
#include "backend/services/client/vantor_methods.h"

namespace tessary::vantor {

class QuestionMethods final : public VantorMethods {
 public:
  using VantorMethods::VantorMethods;

  // Each wish names a category or a tag. One by category is sent with that category's blacklist,
  // and the answer feeds the blacklists. A bad count or range throws std::invalid_argument.
  Task<orbell::QuestionsWithDifficultyResponse> GetQuestionsWithDifficulty(
      std::vector<orbell::QuestionsWithDifficulty> wishes);
  // Sent as given; the blacklists play no part.
  Task<orbell::QuestionsWithDifficultyBatchedResponse> GetQuestionsWithDifficultyBatched(
      std::vector<orbell::QuestionsWithDifficultyBatch> requests);

  void SetBlacklistSize(std::size_t maxBlacklistSize) { _maxBlacklistSize = maxBlacklistSize; }
  void ClearBlacklist() { _blacklists.clear(); }

  // 0 is the correct answer, 1 to 3 the wrong ones.
  void AnswerQuestion(const orbell::QuestionWithDifficulty& question, int answerIndex);
  // Reports the recorded answers. After a failure they wait for the next report.
  Task<> ReportUserAnswersToQuestions();
  Task<> ReportUserAnswersToQuestions(std::vector<orbell::QuestionStatistic> statistics);

 private:
  void Remember(const orbell::QuestionResponse& category);

  // Revision ids by category, oldest first.
  std::map<int, std::vector<int>> _blacklists;
  std::size_t _maxBlacklistSize = 30;
  std::vector<orbell::QuestionStatistic> _questionAnswers;
};

}  // namespace tessary::vantor

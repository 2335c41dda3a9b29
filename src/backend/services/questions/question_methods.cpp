/*
 * Checks wishes for questions, sends them with the ids that were lately received, and adds the ids
 * of each answer to those lists, so that the next request can leave them out. Player answers take
 * a separate path: they pile up in memory until a report takes them all, and a failed report puts
 * them back.
 */
#include "backend/services/questions/question_methods.h"

#include <algorithm>

namespace tessary::vantor {
namespace {

using namespace orbell;
using namespace orbell::QuestionRequests;

// A lone wish checks its range before its count and names no tag. In a set of several, each wish
// checks its count first, and a wish by tag names its tag.
void Validate(const QuestionsWithDifficulty& wish, bool oneOfSeveral) {
  const std::string which = oneOfSeveral && !wish.Tag.empty() ? " with tag: " + wish.Tag : "";
  // Equal ends are a valid range of one level.
  const bool badRange = wish.QuestionLevel.To < wish.QuestionLevel.From;
  const auto refuseRange = [&] {
    throw std::invalid_argument("fromDifficulty" + which + " should be lower than toDifficulty");
  };
  // With levels 5 to 3 and a count of 0, a lone wish fails here on its range, while one of several
  // fails below on its count.
  if (badRange && !oneOfSeveral) refuseRange();
  if (wish.QuestionCount < 1)
    throw std::invalid_argument("Questions to fetch" + which + " must be higher than zero");
  if (badRange) refuseRange();
}

}  // namespace

// This is no coroutine, so a bad wish throws straight at the caller, before anything is sent, and
// not through the task.
Task<QuestionsWithDifficultyResponse> QuestionMethods::GetQuestionsWithDifficulty(
    std::vector<QuestionsWithDifficulty> wishes) {
  for (QuestionsWithDifficulty& wish : wishes) {
    Validate(wish, wishes.size() > 1);
    // Replaces any list the caller put in. A category not seen before gets an empty one.
    if (wish.Tag.empty()) wish.QuestionBlackList = _blacklists[wish.CategoryId];
  }
  return Send(QuestionsWithDifficultyRequest{.QuestionSpecs = std::move(wishes)})
      .Then(*this, [this](QuestionsWithDifficultyResponse answer) {
        // Goes by the category ids in the answer, so questions fetched by tag are remembered too.
        for (const QuestionResponse& category : answer.Categories) Remember(category);
        return answer;
      });
}

Task<QuestionsWithDifficultyBatchedResponse> QuestionMethods::GetQuestionsWithDifficultyBatched(
    std::vector<QuestionsWithDifficultyBatch> requests) {
  return Send(QuestionsWithDifficultyBatchedRequest{.QuestionRequests = std::move(requests)});
}

void QuestionMethods::AnswerQuestion(const QuestionWithDifficulty& question, int answerIndex) {
  _questionAnswers.push_back({question.RevisionId, answerIndex == 0, answerIndex == 1,
                              answerIndex == 2, answerIndex == 3});
}

Task<> QuestionMethods::ReportUserAnswersToQuestions() {
  // Emptied before the wait, so answers recorded while the report is under way collect in a fresh
  // list and are not sent twice.
  const auto sent = std::exchange(_questionAnswers, {});
  try {
    co_await ReportUserAnswersToQuestions(sent);
  } catch (...) {
    // The failed ones go in front of any recorded meanwhile, which keeps the order of answering.
    _questionAnswers.insert(_questionAnswers.begin(), sent.begin(), sent.end());
    throw;
  }
}

Task<> QuestionMethods::ReportUserAnswersToQuestions(std::vector<QuestionStatistic> statistics) {
  return Send(QuestionsStatisticsRequest{.QuestionData = std::move(statistics)});
}

void QuestionMethods::Remember(const QuestionResponse& category) {
  std::vector<int>& blacklist = _blacklists[category.CategoryId];
  for (const QuestionWithDifficulty& question : category.Questions) {
    // A known id keeps its place and is not made newer. With a limit of 2, the list 1, 2 takes in
    // 3 and drops 1, leaving 2, 3.
    if (!std::ranges::count(blacklist, question.RevisionId))
      blacklist.push_back(question.RevisionId);
    if (blacklist.size() > _maxBlacklistSize) blacklist.erase(blacklist.begin());
  }
}

}  // namespace tessary::vantor

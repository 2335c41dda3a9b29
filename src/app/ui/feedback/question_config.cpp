#include "app/ui/feedback/question_config.h"

namespace tessary {

void QuestionConfig::Describe(Fields& f) {
  f("QuestionType", QuestionType)("Id", Id)("Title", Title)("RequiredField", RequiredField);
  f("ResponseLevel", ResponseLevel);
}

void TextQuestionConfig::Describe(Fields& f) {
  QuestionConfig::Describe(f);
  f("MinCharacters", MinCharacters)("MaxCharacters", MaxCharacters);
}

void MultipleChoiceQuestionConfig::Describe(Fields& f) {
  QuestionConfig::Describe(f);
  f("Options", Options)("MultipleChoiceSelectionType", MultipleChoiceSelectionType);
  f("MultipleChoiceOptionShuffleType", MultipleChoiceOptionShuffleType);
}

}  // namespace tessary

/*
 * Lists the named fields of each kind of question and builds two of the kinds from plain values.
 * Each derived Describe calls the base one first, so the shared fields come before its own.
 * QuestionType is set by the default constructors, and the popup view relies on it to choose a
 * widget.
 */
#include "app/ui/feedback/question_config.h"

namespace tessary {

// Not virtual: a call through a QuestionConfig reference covers just these five fields, so whoever
// reads or writes a whole question must know its concrete type.
void QuestionConfig::Describe(Fields& f) {
  f("QuestionType", QuestionType)("Id", Id)("Title", Title)("RequiredField", RequiredField);
  f("ResponseLevel", ResponseLevel);
}

// Delegates to the default constructor so that QuestionType is Text and not None. The enum is
// written with its namespace because the member ResponseLevel hides its name inside the class.
TextQuestionConfig::TextQuestionConfig(std::string id, std::string title, bool requiredField,
                                       tessary::ResponseLevel responseLevel, int minCharacters,
                                       int maxCharacters)
    : TextQuestionConfig() {
  Id = std::move(id);
  Title = std::move(title);
  RequiredField = requiredField;
  ResponseLevel = responseLevel;
  MinCharacters = minCharacters;
  MaxCharacters = maxCharacters;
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

void BinaryQuestionConfig::Describe(Fields& f) {
  QuestionConfig::Describe(f);
  f("LeftOptionLabel", LeftOptionLabel)("RightOptionLabel", RightOptionLabel);
}

void SliderQuestionConfig::Describe(Fields& f) {
  QuestionConfig::Describe(f);
  f("MinLabel", MinLabel)("MaxLabel", MaxLabel)("CentralLabel", CentralLabel);
  f("SliderSize", SliderSize);
}

DropDownQuestionConfig::DropDownQuestionConfig(std::string id, std::string title,
                                               bool requiredField,
                                               tessary::ResponseLevel responseLevel,
                                               std::vector<std::string> options)
    : DropDownQuestionConfig() {
  Id = std::move(id);
  Title = std::move(title);
  RequiredField = requiredField;
  ResponseLevel = responseLevel;
  DropDownOptions = std::move(options);
}

void DropDownQuestionConfig::Describe(Fields& f) {
  QuestionConfig::Describe(f);
  f("DropDownOptions", DropDownOptions);
}

}  // namespace tessary

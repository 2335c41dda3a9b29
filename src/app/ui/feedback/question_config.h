// Questions to the player, as remote settings describe them, and the answer to one.
#pragma once

#include <string>
#include <vector>

#include "platform/core/data/enum_names.h"
#include "platform/core/data/fields.h"

namespace tessary {

enum class QuestionType { None, Text, Binary, MultipleChoice, Slider, DropDown };
TESSARY_ENUM(QuestionType, None, Text, Binary, MultipleChoice, Slider, DropDown)

// A confidential answer is kept apart from the others.
enum class ResponseLevel { Normal, Confidential };
TESSARY_ENUM(ResponseLevel, Normal, Confidential)

// How many options may be chosen: one, up to three, or any number.
enum class MultipleChoiceSelectionType { One, Three, Multiple };
TESSARY_ENUM(MultipleChoiceSelectionType, One, Three, Multiple)

enum class MultipleChoiceOptionShuffleType { Off, All, AllExceptFirst, AllExceptLast };
TESSARY_ENUM(MultipleChoiceOptionShuffleType, Off, All, AllExceptFirst, AllExceptLast)

struct QuestionConfig {
  virtual ~QuestionConfig() = default;
  void Describe(Fields& f);

  tessary::QuestionType QuestionType = tessary::QuestionType::None;
  // Also the key of the answer.
  std::string Id;
  // A term.
  std::string Title;
  bool RequiredField = false;
  tessary::ResponseLevel ResponseLevel = tessary::ResponseLevel::Normal;
};

struct TextQuestionConfig final : QuestionConfig {
  TextQuestionConfig() { QuestionType = tessary::QuestionType::Text; }
  TextQuestionConfig(std::string id, std::string title, bool requiredField,
                     tessary::ResponseLevel responseLevel, int minCharacters, int maxCharacters);
  void Describe(Fields& f);

  int MinCharacters = 1;
  int MaxCharacters = 20;
};

struct MultipleChoiceQuestionConfig final : QuestionConfig {
  MultipleChoiceQuestionConfig() { QuestionType = tessary::QuestionType::MultipleChoice; }
  void Describe(Fields& f);

  // Terms.
  std::vector<std::string> Options;
  tessary::MultipleChoiceSelectionType MultipleChoiceSelectionType{};
  tessary::MultipleChoiceOptionShuffleType MultipleChoiceOptionShuffleType{};
};

struct BinaryQuestionConfig final : QuestionConfig {
  BinaryQuestionConfig() { QuestionType = tessary::QuestionType::Binary; }
  void Describe(Fields& f);

  std::string LeftOptionLabel;
  std::string RightOptionLabel;
};

// The number of positions of a slider.
enum class SliderSize { Short = 3, Mid = 5, Long = 7 };
TESSARY_ENUM(SliderSize, Short, Mid, Long)

struct SliderQuestionConfig final : QuestionConfig {
  SliderQuestionConfig() { QuestionType = tessary::QuestionType::Slider; }
  void Describe(Fields& f);

  std::string MinLabel;
  std::string MaxLabel;
  std::string CentralLabel;
  tessary::SliderSize SliderSize = tessary::SliderSize::Short;
};

struct DropDownQuestionConfig final : QuestionConfig {
  DropDownQuestionConfig() { QuestionType = tessary::QuestionType::DropDown; }
  DropDownQuestionConfig(std::string id, std::string title, bool requiredField,
                         tessary::ResponseLevel responseLevel, std::vector<std::string> options);
  void Describe(Fields& f);

  std::vector<std::string> DropDownOptions;
};

// An answer, under the question's id. A confidential one has the level Confidential.
struct ResponseData {
  std::string Key;
  std::string Data;
  ResponseLevel Level = ResponseLevel::Normal;
};

}  // namespace tessary

// The birth-date entry of the survey: three wheels for day, month and year. It keeps the chosen
// date, tells whether it is a real date before today, works out the age, and answers the date
// as a confidential answer.
#pragma once

#include <optional>
#include <string>

#include "app/ui/feedback/question_config.h"
#include "features/social/survey/date_wheel.h"
#include "platform/core/time/date_time.h"

namespace tessary::social {

class AgeSelector final : public Component {
 public:
  static constexpr std::string_view DATE_FORMAT = "dd/MM/yyyy";
  static constexpr std::string_view SAVED_DATE_KEY = "date_of_birth";

  void Initialize();
  void DayInput(int index);
  void MonthInput(int index);
  void YearInput(int index);
  bool IsEnteredDateValid() const;
  int GetAge() const { return _age; }
  ResponseData GetQuestionResponse() const;

  // Whether day, month and year form a date before `today`; a date that does not exist is
  // logged.
  static bool IsValidBirthDate(int year, int month, int day, DateTime today);
  // Whole years from `birth` to `today`.
  static int AgeOn(DateTime birth, DateTime today);

  void Describe(Fields& f) override;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void SetupDays();
  void SetupMonths();
  void SetupYears();
  void ValidateBirthDateInput();
  static DateTime Today();

  Handle<DateWheel> _dayWheel;
  Handle<DateWheel> _monthWheel;
  Handle<DateWheel> _yearWheel;
  int _selectedDay = -1;
  int _selectedMonth = -1;
  int _selectedYear = -1;
  int _age = 0;
  DateTime _birthDate;
};

}  // namespace tessary::social

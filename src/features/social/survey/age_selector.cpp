/*
 * Turns the rows reported by three wheels into a birth date and an age. Each wheel calls back with
 * a row index, the index is stored as a day, month or year, and the whole date is then checked
 * again. Row 0 of each wheel is its heading and counts as no choice. Initialize has to run first,
 * since it gives the wheels their rows and callbacks.
 */
#include "features/social/survey/age_selector.h"

#include <fmt/format.h>

#include "foundation/logging/cdebug.h"
#include "platform/core/time/clock.h"

namespace tessary::social {

void AgeSelector::Describe(Fields& f) {
  Component::Describe(f);
  f("DayWheel", _dayWheel)("MonthWheel", _monthWheel)("YearWheel", _yearWheel);
}

DateTime AgeSelector::Today() { return Clock::Now().Date(); }

void AgeSelector::Initialize() {
  SetupDays();
  SetupMonths();
  SetupYears();
  for (const Handle<DateWheel>& wheel : {_dayWheel, _monthWheel, _yearWheel}) wheel->SetValue(0);
  // SetValue has just reported row 0 through the callbacks, so the selections are reset only after
  // it. Both 0 and -1 count as not chosen.
  _selectedDay = -1;
  ValidateBirthDateInput();
  _selectedMonth = -1;
  ValidateBirthDateInput();
  YearInput(-1);
}

void AgeSelector::SetupDays() {
  std::vector<std::string> rows{"survey_day"};
  for (int day = 1; day <= 31; ++day) rows.push_back(std::to_string(day));
  _dayWheel->Initialize(rows, [this](int index) { DayInput(index); });
}

void AgeSelector::SetupMonths() {
  std::vector<std::string> rows{"survey_month"};
  for (int month = 1; month <= 12; ++month) rows.push_back(fmt::format("survey_month_{}", month));
  _monthWheel->Initialize(rows, [this](int index) { MonthInput(index); });
}

void AgeSelector::SetupYears() {
  std::vector<std::string> rows{"survey_year"};
  const int year = Today().Year();
  for (int shown = year; shown >= year - 99; --shown) rows.push_back(std::to_string(shown));
  _yearWheel->Initialize(rows, [this](int index) { YearInput(index); });
}

void AgeSelector::DayInput(int index) {
  _selectedDay = index;
  ValidateBirthDateInput();
}

void AgeSelector::MonthInput(int index) {
  _selectedMonth = index;
  ValidateBirthDateInput();
}

void AgeSelector::YearInput(int index) {
  // Row 1 is the current year and later rows go back in time: in 2024, row 35 gives 2024 - 35 + 1
  // = 1990. The heading gives 0, which is no year.
  _selectedYear = index >= 1 ? Today().Year() - index + 1 : 0;
  ValidateBirthDateInput();
}

bool AgeSelector::IsValidBirthDate(int year, int month, int day, DateTime today) {
  // An unfinished choice is refused without a log entry; only a complete but impossible date, such
  // as 31 April, gets the warning below.
  if (year <= 0 || month <= 0 || day <= 0) return false;
  if (month > 12 || day > DateTime::DaysInMonth(year, month)) {
    CDebug::LogWarning(
        fmt::format("Entered birth date error: {:02}/{:02}/{:04} is not a date", day, month, year));
    return false;
  }
  // Both sides are rebuilt as midnight UTC, so only the calendar day counts, and today itself is
  // refused.
  return DateTime::Utc(year, month, day) < DateTime::Utc(today.Year(), today.Month(), today.Day());
}

int AgeSelector::AgeOn(DateTime birth, DateTime today) {
  int age = today.Year() - birth.Year();
  // The year difference is one too high until the birthday has come: born 15/06/2000, a person is
  // 24 - 1 = 23 on 14/06/2024 and 24 a day later.
  if (birth.Month() > today.Month() ||
      (birth.Month() == today.Month() && birth.Day() > today.Day()))
    --age;
  return age;
}

bool AgeSelector::IsEnteredDateValid() const {
  return IsValidBirthDate(_selectedYear, _selectedMonth, _selectedDay, Today());
}

void AgeSelector::ValidateBirthDateInput() {
  if (!IsEnteredDateValid()) {
    // Only the age is cleared and _birthDate keeps the last valid date. An age of 0 can also
    // belong to a valid birth date less than a year ago.
    _age = 0;
    return;
  }
  _birthDate = DateTime::Utc(_selectedYear, _selectedMonth, _selectedDay);
  _age = AgeOn(_birthDate, Today());
}

// The wheels keep their rows while the page is away, and a wheel at rest reports its row again
// only now and then, never on some rows: the date they show is taken up again at once, so that a
// player who comes back to the page can go on without touching them.
void AgeSelector::OnEnable() {
  Component::OnEnable();
  if (!_dayWheel || !_monthWheel || !_yearWheel) return;
  _selectedDay = _dayWheel->CurrentRow();
  _selectedMonth = _monthWheel->CurrentRow();
  // The year goes last because YearInput validates, and by then the day and month must be those of
  // the wheels.
  YearInput(_yearWheel->CurrentRow());
}

void AgeSelector::OnDisable() {
  // No validation follows, so _age and _birthDate outlive the page being hidden, and the survey
  // can still collect the answer from an inactive page.
  _selectedDay = _selectedMonth = _selectedYear = -1;
  Component::OnDisable();
}

ResponseData AgeSelector::GetQuestionResponse() const {
  return {.Key = std::string(SAVED_DATE_KEY),
          .Data = fmt::format("{:02}/{:02}/{:04}", _birthDate.Day(), _birthDate.Month(),
                              _birthDate.Year()),
          .Level = ResponseLevel::Confidential};
}

}  // namespace tessary::social

// tessary-boards: makes the game's boards and picture clues from the lexicons.
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <cstdint>
#include <exception>
#include <string>

#include "tools/boards/collection.h"
#include "tools/boards/pictures.h"
#include "tools/boards/rivals.h"
#include "tools/boards/track_report.h"

// Each subcommand binds its options to locals of this function and hands its work to a callback,
// which CLI11 runs during the parse once the values are in. The callbacks capture those locals by
// reference, so the locals must stay in scope until the parse is over.
int main(int argc, char** argv) {
  CLI::App app("Makes Tessary's boards and picture clues from the lexicons.");
  // Exactly one subcommand must be given: a call with none is a parse error.
  app.require_subcommand(1);

  std::string root = ".";
  uint64_t seed = 1;
  CLI::App* make = app.add_subcommand("make", "Replace all boards and the settings that list them");
  make->add_option("--root", root, "The project's folder")->check(CLI::ExistingDirectory);
  make->add_option("--seed", seed, "The same seed and lexicons give the same boards");
  // Three subcommands share this variable and `root`, which works because one run takes just one
  // of them. ExistingDirectory tests a value given on the command line, not this default.
  std::string dictionaries = "/usr/share";
  make->add_option("--dictionaries", dictionaries, "Where the word lists and thesauri are")
      ->check(CLI::ExistingDirectory);
  make->callback([&] { tessary::boards::MakeCollection(root, seed, dictionaries); });

  CLI::App* report = app.add_subcommand(
      "report", "Sum up the boards along each language's track, and what the checks find");
  report->add_option("--root", root, "The project's folder")->check(CLI::ExistingDirectory);
  report->add_option("--dictionaries", dictionaries, "Where the word lists and thesauri are")
      ->check(CLI::ExistingDirectory);
  report->callback([&] {
    // The text goes in as an argument, not as the format string, so that braces in it print as
    // they are.
    fmt::print("{}", tessary::boards::ToReportText(
                         tessary::boards::MeasureCollection(root, dictionaries)));
  });

  std::string locale = "en_US";
  CLI::App* check = app.add_subcommand(
      "check", "List every clue's rivals that the dictionaries find, for an editor to read");
  check->add_option("--root", root, "The project's folder")->check(CLI::ExistingDirectory);
  check->add_option("--locale", locale, "The lexicon to check");
  check->add_option("--dictionaries", dictionaries, "Where the word lists and thesauri are")
      ->check(CLI::ExistingDirectory);
  check->callback([&] {
    // The check's findings point at entries inside this lexicon, so it must outlive the call that
    // turns them into text.
    const tessary::boards::Lexicon lexicon(std::filesystem::path(root) / "lexicons" / locale,
                                           dictionaries);
    fmt::print("{}", tessary::boards::ToCheckText(tessary::boards::CheckClues(
                         lexicon, tessary::boards::ReadDictionaries(dictionaries, locale))));
  });

  std::string list;
  std::string font;
  std::string folder;
  CLI::App* pictures = app.add_subcommand("pictures", "Draw the picture clues as PNG files");
  pictures->add_option("list", list, "Their names and emoji")->required();
  pictures->add_option("font", font, "A colour emoji font")->required();
  pictures->add_option("folder", folder, "Where the files go")->required();
  pictures->callback([&] { tessary::boards::DrawPictures(list, font, folder); });

  // CLI11_PARSE handles CLI11's own parse errors and `--help` itself and returns their exit code.
  // What reaches the handler below is thrown by the work in a callback, such as a lexicon line
  // that breaks a rule, and ends the program with 1.
  try {
    CLI11_PARSE(app, argc, argv);
  } catch (const std::exception& error) {
    fmt::print(stderr, "tessary-boards: {}\n", error.what());
    return 1;
  }
}

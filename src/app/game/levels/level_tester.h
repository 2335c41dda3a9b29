// A developer's way to play a board of their choice. The values come from the JSON file that
// `--level-tester` names; in any other run they are these defaults, which change nothing.
#pragma once

#include <filesystem>
#include <string>

#include "platform/core/data/fields.h"
#include "platform/core/lifetime/owner.h"

namespace tessary {
namespace puzzle {
class CoreInput;
class CoreOutput;
}  // namespace puzzle

struct LevelTester {
  // The text of a level file, played in every new game.
  std::string LevelToTest;
  // Whether every game asks for this board of this bucket.
  bool OnlineTestEnabled = false;
  int LevelIndex = 0;
  std::string Name;
  std::string Group;
  // How boards are exported as pictures, while no more levels than this have been started: the
  // two paths begin the file names of the plain pictures and of those with every hint shown, and
  // name a folder only when they end in a separator.
  bool EnableExport = false;
  int NumImagesToExport = 0;
  std::string ExportPath;
  std::string ExportPathHints;
  // Set only by Load from a file, which only a development run is given: the values above act
  // only then.
  bool DevelopmentRun = false;

  // The defaults for an empty path. Throws, with one line for the developer, on a bad file.
  static LevelTester Load(const std::filesystem::path& file);
  void Describe(Fields& f);
};

// Puts the tester's choices into the puzzle's input, at the start and again after every game.
class LevelTestSystem final : public Owner {
 public:
  LevelTestSystem(const LevelTester& levelTester, puzzle::CoreInput& coreInput,
                  puzzle::CoreOutput& coreOutput);

 private:
  void TryAddRequest();

  const LevelTester& _levelTester;
  puzzle::CoreInput& _coreInput;
};

}  // namespace tessary

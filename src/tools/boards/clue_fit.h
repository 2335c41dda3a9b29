// What makes a clue usable: it keeps its answer secret and can be read in its cell.
#pragma once

#include <string>
#include <string_view>

namespace tessary::boards {

// A text as it is spelled on a board: capitals without accents, though Ñ is a letter of its own.
std::u32string ToBoardLetters(std::string_view text);

// Answers of two letters turn up inside all sorts of words, so only a whole word betrays them.
bool GivesAway(std::string_view clue, std::u32string_view answer);

bool FitsWholeCell(std::string_view clue);
// In a cell that it shares with a second clue.
bool FitsHalfCell(std::string_view clue);

}  // namespace tessary::boards

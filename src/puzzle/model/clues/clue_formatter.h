// Prepares a clue's text for its small cell.
#pragma once

#include <string>
#include <string_view>

namespace tessary::puzzle::ClueFormatter {

// Puts soft hyphens into long words, so that the text can wrap inside them.
std::string ImproveClue(std::string_view clue, int minWordLengthToSplitIfLongClue);

// Lays the clue out in upper-case rows divided by "<BR>", widening them if there would be too many.
std::string ImproveClueOld(std::string_view clue, int maxRowLength, int maxNumRows);

}  // namespace tessary::puzzle::ClueFormatter

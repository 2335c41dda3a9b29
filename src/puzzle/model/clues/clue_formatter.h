// Prepares a clue's text for its small cell.
#pragma once

#include <string>
#include <string_view>

namespace tessary::puzzle::ClueFormatter {

// Puts soft hyphens into long words, so that the text can wrap inside them, by the syllable rules
// of the clue's language ("es_ES" and other Spanish ones, else English).
std::string ImproveClue(std::string_view clue, int minWordLengthToSplitIfLongClue,
                        std::string_view language = "");

// Lays the clue out in upper-case rows divided by "<BR>", widening them if there would be too many.
std::string ImproveClueOld(std::string_view clue, int maxRowLength, int maxNumRows);

}  // namespace tessary::puzzle::ClueFormatter

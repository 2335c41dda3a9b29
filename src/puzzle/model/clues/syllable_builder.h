// Cuts a word into syllables by a few spelling rules: good enough to choose where a clue may wrap.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tessary::puzzle::SyllableBuilder {

using Pieces = std::vector<std::u32string>;

// The parts between dashes; all but the last keep one dash.
Pieces SplitWordsWithDash(std::u32string_view word);
Pieces CreateSyllablesFromWord(std::u32string_view word);
// By the rules of Spanish spelling: CH, LL and RR stay whole, a consonant goes with the vowel after
// it, PR, BL and their like begin a syllable, and two strong vowels part.
Pieces CreateSpanishSyllablesFromWord(std::u32string_view word);

}  // namespace tessary::puzzle::SyllableBuilder

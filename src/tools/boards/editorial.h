// The checks that an editor makes of a board before signing it. Each fault is a reason for the
// maker to refuse a clue or a board.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tools/boards/board.h"
#include "tools/boards/lemmas.h"

namespace tessary::boards {

enum class Fault {
  AkinAnswers,          // an answer and its plural or variant: CD and CDS, NO and NOPE
  SameWordAnswers,      // an answer that another holds as the same word: FIRE and FIRESIDE
  StemInClue,           // SEVENTY as "seven tens"
  AnswerInAnotherClue,  // HEN as "egg layer" beside EGG
  SharedClueWord,       // two clues with one word of five letters or more
  WeakClue,             // on the lexicon's list of clues that an editor turned down
  UnsignedClue,         // not on its list of clues that an editor read and signed
};
inline constexpr std::array kFaults = {
    Fault::AkinAnswers,    Fault::SameWordAnswers, Fault::StemInClue,  Fault::AnswerInAnotherClue,
    Fault::SharedClueWord, Fault::WeakClue,        Fault::UnsignedClue};

std::string_view NameOf(Fault fault);

// English words of two letters that join others in a compound and stay the same word: IN of
// INSIDE and INNER, UP of UPSIDE.
inline constexpr std::u32string_view kShortCompoundParts[] = {U"IN", U"UP", U"ON", U"BY", U"TO"};

// Answers and the clues that an editor turned down for them, in board letters and as written.
using WeakClues = std::set<std::pair<std::u32string, std::string>>;
// The same, of the clues that an editor read and signed: only these are shown.
using SignedClues = std::set<std::pair<std::u32string, std::string>>;

// The same word, or it and an inflection or variant (CAT and CATS, BAKES and BAKED, AX and AXE).
bool AreAkin(std::u32string_view a, std::u32string_view b);

// Whether a player takes the two for one word when counting how often it comes back: an answer
// and its plural or variant. A word of four letters or fewer only with its plural (AD and ADS,
// ASA and ASAS, LUZ and LUCES; not RE and REAL, nor SAL and SALSA); a longer one with every word
// it is akin to (BAKES and BAKED).
bool AreOneWord(std::u32string_view a, std::u32string_view b);

// The answers of a lexicon in board letters: the words that a compound may be made of, and in
// Spanish the infinitives whose forms are one verb; with what the dictionaries tell of them.
struct WordSet {
  std::set<std::u32string, std::less<>> Letters;
  // Spanish: its verbs have many forms, and it joins few words, so that a word of three letters
  // in a longer one is there by chance (SED in SEDOSO, COL in CARACOL).
  bool Conjugates = false;
  // The dictionaries' lemmas; none where they were not read.
  std::shared_ptr<const Lemmas> DictionaryLemmas;
  // Of each answer, as LemmasOf gives them.
  std::map<std::u32string, std::vector<Lemma>, std::less<>> LemmasOfAnswer;
  // The answers of each lemma that is not only a reading or a derivation.
  std::map<std::u32string, std::vector<std::u32string>, std::less<>> AnswersOfLemma;
  // Compounds whose other part is no word, that the dictionary defines with the shorter answer:
  // SHEPHERD and HERD, the longer first.
  std::set<std::pair<std::u32string, std::u32string>> Compounds;
  // Answers that read as forms of another word too, with those of their clues that show them in
  // a sense of their own (ERA as "época").
  std::set<std::pair<std::u32string, std::string>> OwnSenseClues;
  // The words of each phrase answer: ICE and AGE of ICEAGE.
  std::map<std::u32string, std::vector<std::u32string>, std::less<>> WordsOfPhrase;
  // Of each answer and word of a phrase, the families of its lemmas, as FamiliesOf gives them.
  std::map<std::u32string, std::vector<std::u32string>, std::less<>> FamiliesOfWord;
  // Words that the dictionaries do not join, each with the family that the lexicon gives it
  // (`families.txt`): FORTY and FOUR, LECTOR and LEER.
  std::map<std::u32string, std::u32string, std::less<>> ListedFamilies;
  // Pairs that an editor read and judged two words, both ways round: STARTLE and STAR.
  std::set<std::pair<std::u32string, std::u32string>, std::less<>> Unrelated;

  bool Holds(std::u32string_view word) const { return Letters.contains(word); }
  // The word itself, the lexicon's Spanish infinitives that it is a form of, and what the
  // dictionaries tell: the words it is a form of, a reading of or made from.
  std::vector<Lemma> LemmasOf(std::u32string_view word) const;
  // The families of the dictionary's derivations that the word's lemmas belong to: FREEZE's for
  // FREEZER and for FROZEN.
  std::vector<std::u32string> FamiliesOf(std::u32string_view word) const;
};

// Whether a solver takes the two for the same word, though neither is the other's plural or
// variant: the longer holds the shorter with a prefix or an ending (ENCASE and CASE, CHATTED and
// CHAT), or with a word of `words` (FIRESIDE and FIRE, TEAPOTS and POT), or with a part that is no
// word where the dictionary defines it so (SHEPHERD and HERD); or the two share a lemma (ENDS and
// ENDING, ATE and EATEN, SON and ERAN of SER, TÍA and TÍOS), or one is made from the other's
// (ASADOR and ASÓ of ASAR, TRIKE and TRICYCLE). A longer word that holds the letters alone is
// another word: STARTLE and STAR, PIRATA and RATA. A word that only reads as a form of another
// (ERA, a time, of SER) is that word only where its clue, when given, does not show its own sense,
// but for a Spanish participle, which is made from its verb in any sense (LATIDO, a beat, and
// LATÍ). And the two are of one family (SharesFamily), but for a pair that an editor judged
// unrelated.
bool AreSameWord(std::u32string_view a, std::u32string_view b, const WordSet& words,
                 std::string_view clueOfA = {}, std::string_view clueOfB = {});
// Whether the two, or a word of a phrase answer and the other, are of one family, where a doubt
// counts as the same word: one is the other, either holds the other as the same word or shares a
// lemma with it (ICE AGE and AGES, AL LADO and LADO); the dictionary's derivations join their
// lemmas (FREEZER and FROZEN through FREEZE, ENTER and ENTRANCE); or, in Spanish, they share a
// base once the endings go (ENCIMA and ENCIMERA, CABRAS and CABRITO, SOL and SOLEADO). A base of
// three letters counts only where one of them takes a derivational ending (PATO and PATITO, not
// PATO and PATA).
bool SharesFamily(std::u32string_view a, std::u32string_view b, const WordSet& words);
// The one relation that every check asks: whether a solver reads the two as one word in any of
// its forms or family. Two answers of it never stand on one board, a clue holds no word of its
// answer's, and over the track's first boards no word comes back in it within ten boards. It is
// the same word, a plural or variant (AreOneWord), a form of one lemma (AreFormsOfOneWord) or the
// same word by AreSameWord, where a clue, when given, tells whether a word that reads as another's
// form too (AMA, the owner, and AMA of AMAR) is in its own sense. Letters alone that a short word
// shares make no family (AME and AMEN); a board keeps such answers apart all the same (AreAkin).
bool AreOfOneFamily(std::u32string_view a, std::u32string_view b, const WordSet& words,
                    std::string_view clueOfA = {}, std::string_view clueOfB = {});
// What AreOfOneFamily looks at of a word, gathered once for a quick test of many pairs: the word,
// the words of a phrase and their lemmas, and their families.
struct FamilyTraits {
  std::vector<std::u32string> Forms;
  std::vector<std::u32string> Families;
};
FamilyTraits FamilyTraitsOf(std::u32string_view word, const WordSet& words);
// False only where AreOfOneFamily is false whatever the clues, as it joins only words that share a
// family, or forms of which one begins like another, holds another or a short compound part that
// begins it.
bool MayBeOfOneFamily(const FamilyTraits& a, const FamilyTraits& b);
// The words of the clue that are of its answer's family (AreOfOneFamily): FOUR of FORTY as "four
// tens", NOCHE of ANOCHE as "la noche pasada".
std::vector<std::u32string> FamilyWordsInClue(std::u32string_view answer, std::string_view clue,
                                              const WordSet& words);
// Whether only SharesFamily makes the two the same word: the pairs that an editor may read, and
// judge unrelated.
bool JoinedByFamilyAlone(std::u32string_view a, std::u32string_view b, const WordSet& words);
// The Spanish bases of a word: itself, and what is left without each ending that leaves three
// letters or more, with whether the ending is derivational.
std::vector<std::pair<std::u32string, bool>> SpanishBasesOf(std::u32string_view word);

// Whether the two count as one word for how often and how soon an answer comes back: an answer
// and its plural or variant (AreOneWord), or forms of one lemma (TRY and TRIES, ASO and ASEN),
// though not a word that merely reads as a form of it (ORO, gold, and ORE of ORAR), nor one made
// from it (ASADOR and ASO).
bool AreFormsOfOneWord(std::u32string_view a, std::u32string_view b, const WordSet& words);
// The Spanish verbs of `words` that `form` is a form of, and `form` itself, which may be one: two
// answers that share one are forms of one verb.
std::vector<std::u32string> InfinitivesOf(std::u32string_view form, const WordSet& words);

// The words of a clue as a board spells them.
std::vector<std::u32string> WordsOf(std::string_view clue);
// Those that no other clue on its board may hold.
std::vector<std::u32string> LongWordsOf(std::string_view clue);

// Whether the clue would have its board refused: it holds one of the board's other answers, or a
// long word of a clue that the board has already (`taken`, as LongWordsOf gives them).
bool ClashesWithBoard(std::string_view clue, const std::vector<std::u32string>& otherAnswers,
                      const std::set<std::u32string>& taken);

struct Finding {
  Fault Kind;
  std::string What;  // the answers and clues at fault, for the editor
};

// The faults of one clue for its own answer, apart from the rest of the board. With
// `signatures`, a clue that they do not hold is unsigned; with the lexicon's `words`, a clue that
// holds a word of its answer's family gives its stem away, as one that begins like it does.
std::vector<Fault> FaultsOfClue(std::u32string_view answer, std::string_view clue,
                                const WeakClues& weak, const SignedClues* signatures = nullptr,
                                const WordSet* words = nullptr);

// Every fault of the board, once for each answer or pair of answers that has it. `words`, the
// lexicon's answers, tell which answers hold another as the same word.
std::vector<Finding> FindFaults(const Board& board, const WeakClues& weak,
                                const WordSet& words = {}, const SignedClues* signatures = nullptr);

}  // namespace tessary::boards

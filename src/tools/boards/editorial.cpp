#include "tools/boards/editorial.h"

#include <fmt/format.h>

#include <algorithm>
#include <span>

#include "platform/core/text/strings.h"
#include "platform/core/text/unicode.h"
#include "tools/boards/clue_fit.h"

namespace tessary::boards {
namespace {

// Below this, words that two clues share are the small change of any sentence.
constexpr size_t kSharedWordLetters = 5;
// A clue word that begins like its answer for this long gives the answer's stem away.
constexpr size_t kStemLetters = 4;
// Shorter words count as one with their plurals alone.
constexpr size_t kShortestWithVariants = 5;

// What a word takes before or after it and stays the same word. A part of a compound is a word of
// the lexicon at least this long: shorter ones stand in too many words by chance (PI in PIRATA).
constexpr size_t kShortestPart = 3;
constexpr std::u32string_view kPrefixes[] = {U"EN", U"EM",  U"RE",  U"UN",  U"DE",  U"IN",
                                             U"IM", U"DIS", U"MIS", U"PRE", U"NON", U"DES"};
constexpr std::u32string_view kEndings[] = {U"S",    U"ES",   U"ED",   U"ING",  U"ER",
                                            U"ERS",  U"EST",  U"LY",   U"NESS", U"FUL",
                                            U"LESS", U"MENT", U"MENTE"};
// After a doubled last letter (CHATTED), a dropped E (BAKING) or a Y made I (CARRIED).
constexpr std::u32string_view kDoubledEndings[] = {U"ED", U"ING", U"ER", U"ERS", U"EST"};
constexpr std::u32string_view kEndingsWithoutE[] = {U"ING", U"ABLE"};
constexpr std::u32string_view kEndingsOfY[] = {U"IED", U"IES", U"IER", U"IEST", U"ILY", U"INESS"};

// The endings of a Spanish verb's simple forms, in board letters, by the ending of its infinitive.
struct Conjugation {
  std::u32string_view Infinitive;
  std::vector<std::u32string_view> Endings;
};
const Conjugation kConjugations[] = {
    {U"AR", {U"O",      U"AS",    U"A",      U"AMOS",  U"AIS",    U"AN",    U"E",      U"ASTE",
             U"ASTEIS", U"ARON",  U"ABA",    U"ABAS",  U"ABAMOS", U"ABAIS", U"ABAN",   U"ARE",
             U"ARAS",   U"ARA",   U"AREMOS", U"AREIS", U"ARAN",   U"ARIA",  U"ARIAS",  U"ARIAMOS",
             U"ARIAIS", U"ARIAN", U"ES",     U"EMOS",  U"EIS",    U"EN",    U"ARAMOS", U"ARAIS",
             U"ASE",    U"ASES",  U"ASEMOS", U"ASEIS", U"ASEN",   U"AD",    U"ANDO",   U"ADO",
             U"ADA",    U"ADOS",  U"ADAS"}},
    {U"ER", {U"O",       U"ES",     U"E",     U"EMOS",   U"EIS",     U"EN",      U"I",
             U"ISTE",    U"IO",     U"IMOS",  U"ISTEIS", U"IERON",   U"IA",      U"IAS",
             U"IAMOS",   U"IAIS",   U"IAN",   U"ERE",    U"ERAS",    U"ERA",     U"EREMOS",
             U"EREIS",   U"ERAN",   U"ERIA",  U"ERIAS",  U"ERIAMOS", U"ERIAIS",  U"ERIAN",
             U"A",       U"AS",     U"AMOS",  U"AIS",    U"AN",      U"IERA",    U"IERAS",
             U"IERAMOS", U"IERAIS", U"IERAN", U"IESE",   U"IESES",   U"IESEMOS", U"IESEIS",
             U"IESEN",   U"ED",     U"IENDO", U"IDO",    U"IDA",     U"IDOS",    U"IDAS"}},
    {U"IR", {U"O",       U"ES",     U"E",       U"IMOS",   U"IS",    U"EN",    U"I",     U"ISTE",
             U"IO",      U"ISTEIS", U"IERON",   U"IA",     U"IAS",   U"IAMOS", U"IAIS",  U"IAN",
             U"IRE",     U"IRAS",   U"IRA",     U"IREMOS", U"IREIS", U"IRAN",  U"IRIA",  U"IRIAS",
             U"IRIAMOS", U"IRIAIS", U"IRIAN",   U"A",      U"AS",    U"AMOS",  U"AIS",   U"AN",
             U"IERA",    U"IERAS",  U"IERAMOS", U"IERAIS", U"IERAN", U"IESE",  U"IESES", U"IESEMOS",
             U"IESEIS",  U"IESEN",  U"ID",      U"IENDO",  U"IDO",   U"IDA",   U"IDOS",  U"IDAS"}},
};
// A verb's stem has at least this many letters: AS of ASAR.
constexpr size_t kShortestVerbStem = 2;

// The Spanish endings that a base takes, inflexional and derivational. A base that they leave is
// at least kShortestBase letters long, and two words share one of fewer than kSureBase letters
// only where one of them takes a derivational ending and the other none: SOL and SOLEADO, not SOL
// and SOLA, nor MANADA and MANERA. A participle's ending makes few words of so short a base that
// are its own (ESTADO, GRANADA), so it counts only on a longer one.
constexpr std::u32string_view kInflexions[] = {U"A",  U"O",  U"E",  U"AS", U"OS",
                                               U"ES", U"AR", U"ER", U"IR"};
constexpr std::u32string_view kDerivationalEndings[] = {
    U"ITO", U"ITA",  U"ITOS", U"ITAS", U"ILLO", U"ILLA",  U"ILLOS", U"ILLAS", U"ERO",
    U"ERA", U"EROS", U"ERAS", U"EADO", U"EADA", U"EADOS", U"EADAS", U"EAR"};
constexpr std::u32string_view kParticipleEndings[] = {U"ADO", U"ADA", U"ADOS", U"ADAS"};
constexpr size_t kShortestBase = 3;
constexpr size_t kSureBase = 4;
// Words of a phrase this short are small change (A, Y), though DE and AL are not.
constexpr size_t kShortestPhraseWord = 2;

bool IsOneOf(std::u32string_view word, std::span<const std::u32string_view> list) {
  return std::ranges::find(list, word) != list.end();
}

bool IsPart(std::u32string_view part, const WordSet& words) {
  return part.size() >= kShortestPart && words.Holds(part);
}

bool IsVowel(char32_t letter) {
  return std::u32string_view(U"AEIOU").find(letter) != std::u32string_view::npos;
}

// Whether `tail` is an ending that `word` takes: BAKES, BAKED and BAKER of BAKE, CHATTED of CHAT,
// CANTAR of CANTA.
bool IsEnding(std::u32string_view word, std::u32string_view tail) {
  if (IsOneOf(tail, kEndings)) return true;
  if ((tail == U"D" && word.ends_with(U'E')) ||
      (tail == U"R" && (word.ends_with(U'E') || word.ends_with(U'A')))) {
    return true;
  }
  const char32_t last = word.back();
  return !IsVowel(last) && last != U'W' && last != U'X' && last != U'Y' && !tail.empty() &&
         tail.front() == last && IsOneOf(tail.substr(1), kDoubledEndings);
}

// The words of `words` that `word` is with an ending: OWNER of OWNERS, NET of NETTED.
std::vector<std::u32string_view> BasesOf(std::u32string_view word, const WordSet& words) {
  std::vector<std::u32string_view> bases;
  for (size_t length = kShortestPart; length < word.size(); ++length) {
    const std::u32string_view base = word.substr(0, length);
    if (words.Holds(base) && IsEnding(base, word.substr(length))) bases.push_back(base);
  }
  return bases;
}

// What may come before a word: a prefix, or a word of its compound, which is seldom a plural or
// another form (PLEAS of PLEASANT).
bool IsLead(std::u32string_view lead, const WordSet& words) {
  return lead.empty() || IsOneOf(lead, kPrefixes) ||
         (IsPart(lead, words) && BasesOf(lead, words).empty());
}

// What may come after `word` (the shorter answer): an ending, or a word of its compound with or
// without an ending of its own.
bool IsTail(std::u32string_view word, std::u32string_view tail, const WordSet& words) {
  if (tail.empty() || IsEnding(word, tail) || IsPart(tail, words)) return true;
  return std::ranges::any_of(kEndings, [&](std::u32string_view ending) {
    return tail.size() > ending.size() && tail.ends_with(ending) &&
           IsPart(tail.substr(0, tail.size() - ending.size()), words);
  });
}

// Whether `longer` holds `shorter` as the same word.
bool HoldsAsSameWord(std::u32string_view longer, std::u32string_view shorter,
                     const WordSet& words) {
  if (shorter.size() < kShortestPart || longer.size() <= shorter.size()) return false;
  const std::u32string_view cut = shorter.substr(0, shorter.size() - 1);
  if (shorter.ends_with(U'E') && longer.starts_with(cut) &&
      IsOneOf(longer.substr(cut.size()), kEndingsWithoutE)) {
    return true;
  }
  if (shorter.ends_with(U'Y') && longer.starts_with(cut) &&
      IsOneOf(longer.substr(cut.size()), kEndingsOfY)) {
    return true;
  }
  // A word with an ending is read as its base: OWNERS as OWNER, which holds OWN; NETTED as NET,
  // which does not hold TED; AMORES as AMOR, which does not hold AMO.
  if (const std::vector<std::u32string_view> bases = BasesOf(longer, words); !bases.empty()) {
    return std::ranges::any_of(bases, [&](std::u32string_view base) {
      return base == shorter || HoldsAsSameWord(base, shorter, words);
    });
  }
  // Only affixes, where a short word would stand in a compound by chance.
  static const WordSet kNoParts;
  const WordSet& parts = words.Conjugates && shorter.size() <= kShortestPart ? kNoParts : words;
  for (size_t at = longer.find(shorter); at != longer.npos; at = longer.find(shorter, at + 1)) {
    if (IsLead(longer.substr(0, at), parts) &&
        IsTail(shorter, longer.substr(at + shorter.size()), parts)) {
      return true;
    }
  }
  return false;
}

// The infinitives of `words` that have `form` among their simple forms.
std::vector<std::u32string> VerbsOf(std::u32string_view form, const WordSet& words) {
  std::vector<std::u32string> infinitives;
  if (!words.Conjugates) return infinitives;
  for (const Conjugation& conjugation : kConjugations) {
    for (const std::u32string_view ending : conjugation.Endings) {
      if (form.size() < ending.size() + kShortestVerbStem || !form.ends_with(ending)) continue;
      std::u32string infinitive(form.substr(0, form.size() - ending.size()));
      infinitive += conjugation.Infinitive;
      if (words.Holds(infinitive) && !std::ranges::count(infinitives, infinitive))
        infinitives.push_back(std::move(infinitive));
    }
  }
  return infinitives;
}

size_t CommonStart(std::u32string_view a, std::u32string_view b) {
  return static_cast<size_t>(std::ranges::mismatch(a, b).in1 - a.begin());
}

bool SharesStem(std::u32string_view word, std::u32string_view answer) {
  const size_t common = CommonStart(word, answer);
  const size_t shorter = std::min(word.size(), answer.size());
  return AreAkin(word, answer) || (common >= kStemLetters && common + 2 >= shorter);
}

std::vector<const Answer*> AnswersOf(const Board& board) {
  std::vector<const Answer*> answers;
  for (const auto* list : {&board.Across, &board.Down}) {
    for (const Answer& answer : *list) answers.push_back(&answer);
  }
  return answers;
}

std::string_view ClueOf(const Answer& answer) {
  return answer.Clues.empty() ? std::string_view() : std::string_view(answer.Clues.front());
}

std::string Quoted(const Answer& answer) {
  return fmt::format("{} \"{}\"", answer.Letters, answer.Clues.empty() ? "" : answer.Clues.front());
}

}  // namespace

std::string_view NameOf(Fault fault) {
  switch (fault) {
    case Fault::AkinAnswers:
      return "an answer with its plural or variant";
    case Fault::SameWordAnswers:
      return "an answer that another holds as the same word";
    case Fault::StemInClue:
      return "an answer's stem in its clue";
    case Fault::AnswerInAnotherClue:
      return "an answer in another clue";
    case Fault::SharedClueWord:
      return "two clues sharing a long word";
    case Fault::WeakClue:
      return "a weak clue";
    case Fault::UnsignedClue:
      return "a clue that no editor signed";
  }
  return "";
}

bool AreAkin(std::u32string_view a, std::u32string_view b) {
  if (a == b) return true;
  const size_t stem = CommonStart(a, b);
  const size_t shorter = std::min(a.size(), b.size());
  const size_t longer = std::max(a.size(), b.size());
  if (longer - stem > 2) return false;
  // A short word with a letter or two more is a plural or a variant: AD and ADS, AX and AXE.
  return stem == shorter ? shorter >= 2 : stem >= kStemLetters;
}

bool AreOneWord(std::u32string_view a, std::u32string_view b) {
  const std::u32string_view shorter = a.size() <= b.size() ? a : b;
  const std::u32string_view longer = a.size() <= b.size() ? b : a;
  if (longer == shorter) return true;
  const std::u32string_view ending =
      longer.starts_with(shorter) ? longer.substr(shorter.size()) : std::u32string_view();
  if (ending == U"S" || ending == U"ES") return true;
  // LUZ and LUCES, VEZ and VECES.
  if (shorter.ends_with(U'Z') && longer.size() == shorter.size() + 2 &&
      longer.starts_with(shorter.substr(0, shorter.size() - 1)) && longer.ends_with(U"CES")) {
    return true;
  }
  // A short word begins many others (SAL: SALA, SALSA, SALTO), so only a longer one is akin to
  // its variants too.
  return shorter.size() >= kShortestWithVariants && AreAkin(a, b);
}

std::vector<Lemma> WordSet::LemmasOf(std::u32string_view word) const {
  if (const auto found = LemmasOfAnswer.find(word); found != LemmasOfAnswer.end())
    return found->second;
  // The word list conjugates the verbs that it has, and tells a word of its own from a form.
  if (DictionaryLemmas && DictionaryLemmas->Knows()) return DictionaryLemmas->Of(word);
  std::vector<Lemma> lemmas;
  for (std::u32string& verb : InfinitivesOf(word, *this))
    lemmas.push_back({std::move(verb), LemmaKind::Form});
  return lemmas;
}

namespace {

// AreSameWord but for the family. `readings`: whether a word that only reads as a form of a
// lemma is that lemma's, as it is where no clue shows its own sense; the word of a phrase is in
// the phrase's sense (RED of RED SEA is no form of RE).
bool SameByLemma(std::u32string_view a, std::u32string_view b, const WordSet& words,
                 std::string_view clueOfA, std::string_view clueOfB, bool readings = true) {
  if (a == b || HoldsAsSameWord(a, b, words) || HoldsAsSameWord(b, a, words)) return true;
  if (words.Compounds.contains({std::u32string(a), std::u32string(b)}) ||
      words.Compounds.contains({std::u32string(b), std::u32string(a)})) {
    return true;
  }
  const auto ownSense = [&](std::u32string_view word, std::string_view clue) {
    return !clue.empty() && words.OwnSenseClues.contains({std::u32string(word), std::string(clue)});
  };
  const std::vector<Lemma> ofB = words.LemmasOf(b);
  for (const Lemma& lemma : words.LemmasOf(a)) {
    const auto other = std::ranges::find(ofB, lemma.Letters, &Lemma::Letters);
    if (other == ofB.end()) continue;
    // Where either is read as a form of the lemma, a clue that shows its own sense parts them.
    if ((lemma.Kind == LemmaKind::Reading && (!readings || ownSense(a, clueOfA))) ||
        (other->Kind == LemmaKind::Reading && (!readings || ownSense(b, clueOfB)))) {
      continue;
    }
    return true;
  }
  return false;
}

bool SharesSpanishBase(std::u32string_view a, std::u32string_view b) {
  const std::vector<std::pair<std::u32string, bool>> ofB = SpanishBasesOf(b);
  return std::ranges::any_of(SpanishBasesOf(a), [&](const auto& base) {
    return std::ranges::any_of(ofB, [&](const auto& other) {
      return base.first == other.first &&
             (base.first.size() >= kSureBase || base.second != other.second);
    });
  });
}

bool IsUnrelated(std::u32string_view a, std::u32string_view b, const WordSet& words) {
  return words.Unrelated.contains(std::pair(std::u32string(a), std::u32string(b)));
}

}  // namespace

std::vector<std::pair<std::u32string, bool>> SpanishBasesOf(std::u32string_view word) {
  std::vector<std::pair<std::u32string, bool>> bases;
  if (word.size() >= kShortestBase) bases.emplace_back(word, false);
  const auto strip = [&](std::span<const std::u32string_view> endings, bool derivational,
                         size_t shortest) {
    for (const std::u32string_view ending : endings) {
      if (word.size() >= ending.size() + shortest && word.ends_with(ending))
        bases.emplace_back(word.substr(0, word.size() - ending.size()), derivational);
    }
  };
  strip(kInflexions, false, kShortestBase);
  strip(kDerivationalEndings, true, kShortestBase);
  strip(kParticipleEndings, true, kSureBase);
  return bases;
}

std::vector<std::u32string> WordSet::FamiliesOf(std::u32string_view word) const {
  if (const auto found = FamiliesOfWord.find(word); found != FamiliesOfWord.end())
    return found->second;
  std::vector<std::u32string> families;
  if (!DictionaryLemmas) return families;
  for (const Lemma& lemma : LemmasOf(word)) {
    if (lemma.Kind != LemmaKind::Form) continue;
    std::u32string family = DictionaryLemmas->FamilyOf(lemma.Letters);
    if (!family.empty() && std::ranges::count(families, family) == 0)
      families.push_back(std::move(family));
  }
  return families;
}

bool SharesFamily(std::u32string_view a, std::u32string_view b, const WordSet& words) {
  const auto wordsOf = [&](std::u32string_view answer) {
    std::vector<std::u32string_view> all{answer};
    if (const auto phrase = words.WordsOfPhrase.find(answer); phrase != words.WordsOfPhrase.end()) {
      for (const std::u32string& word : phrase->second) {
        if (word.size() >= kShortestPhraseWord) all.push_back(word);
      }
    }
    return all;
  };
  const std::vector<std::u32string_view> ofB = wordsOf(b);
  for (const std::u32string_view x : wordsOf(a)) {
    const std::vector<std::u32string> families = words.FamiliesOf(x);
    for (const std::u32string_view y : ofB) {
      if (IsUnrelated(x, y, words)) continue;
      const bool whole = x == a && y == b;
      if (!whole && SameByLemma(x, y, words, {}, {}, /*readings=*/false)) return true;
      if (std::ranges::any_of(words.FamiliesOf(y), [&](const std::u32string& family) {
            return std::ranges::count(families, family) > 0;
          })) {
        return true;
      }
      if (words.Conjugates && SharesSpanishBase(x, y)) return true;
    }
  }
  return false;
}

bool AreSameWord(std::u32string_view a, std::u32string_view b, const WordSet& words,
                 std::string_view clueOfA, std::string_view clueOfB) {
  if (a == b) return true;
  if (IsUnrelated(a, b, words)) return false;
  return SameByLemma(a, b, words, clueOfA, clueOfB) || SharesFamily(a, b, words);
}

bool JoinedByFamilyAlone(std::u32string_view a, std::u32string_view b, const WordSet& words) {
  return a != b && !IsUnrelated(a, b, words) && !SameByLemma(a, b, words, {}, {}) &&
         SharesFamily(a, b, words);
}

bool AreFormsOfOneWord(std::u32string_view a, std::u32string_view b, const WordSet& words) {
  if (AreOneWord(a, b)) return true;
  const std::vector<Lemma> ofB = words.LemmasOf(b);
  return std::ranges::any_of(words.LemmasOf(a), [&](const Lemma& lemma) {
    const auto other = std::ranges::find(ofB, lemma.Letters, &Lemma::Letters);
    return other != ofB.end() && lemma.Kind == LemmaKind::Form && other->Kind == LemmaKind::Form;
  });
}

std::vector<std::u32string> InfinitivesOf(std::u32string_view form, const WordSet& words) {
  std::vector<std::u32string> infinitives = VerbsOf(form, words);
  // An infinitive is one of its verb's forms too.
  infinitives.emplace_back(form);
  return infinitives;
}

std::vector<std::u32string> WordsOf(std::string_view clue) {
  std::u32string letters = ToBoardLetters(clue);
  std::ranges::replace_if(letters, [](char32_t c) { return !IsLetter(c); }, U' ');
  std::vector<std::u32string> words;
  for (const std::string& word : Split(EncodeUtf8(letters), " ")) {
    if (!word.empty()) words.push_back(DecodeUtf8(word));
  }
  return words;
}

std::vector<std::u32string> LongWordsOf(std::string_view clue) {
  std::vector<std::u32string> words = WordsOf(clue);
  std::erase_if(words, [](const std::u32string& word) { return word.size() < kSharedWordLetters; });
  return words;
}

bool ClashesWithBoard(std::string_view clue, const std::vector<std::u32string>& otherAnswers,
                      const std::set<std::u32string>& taken) {
  const auto isTaken = [&](const std::u32string& word) { return taken.contains(word); };
  const auto isAnAnswer = [&](const std::u32string& word) {
    return std::ranges::any_of(otherAnswers,
                               [&](const std::u32string& answer) { return AreAkin(word, answer); });
  };
  return std::ranges::any_of(LongWordsOf(clue), isTaken) ||
         std::ranges::any_of(WordsOf(clue), isAnAnswer);
}

std::vector<Fault> FaultsOfClue(std::u32string_view answer, std::string_view clue,
                                const WeakClues& weak, const SignedClues* signatures) {
  std::vector<Fault> faults;
  const std::vector<std::u32string> words = WordsOf(clue);
  if (GivesAway(clue, answer) ||
      std::ranges::any_of(words, [&](const auto& word) { return SharesStem(word, answer); })) {
    faults.push_back(Fault::StemInClue);
  }
  if (weak.contains({std::u32string(answer), std::string(clue)})) faults.push_back(Fault::WeakClue);
  if (signatures && !signatures->contains({std::u32string(answer), std::string(clue)}))
    faults.push_back(Fault::UnsignedClue);
  return faults;
}

std::vector<Finding> FindFaults(const Board& board, const WeakClues& weak, const WordSet& lexicon,
                                const SignedClues* signatures) {
  std::vector<Finding> findings;
  const std::vector<const Answer*> answers = AnswersOf(board);
  std::vector<std::vector<std::u32string>> words;
  for (const Answer* answer : answers) {
    const std::u32string letters = DecodeUtf8(answer->Letters);
    for (const std::string& clue : answer->Clues) {
      for (const Fault fault : FaultsOfClue(letters, clue, weak, signatures)) {
        findings.push_back({fault, Quoted(*answer)});
      }
    }
    words.emplace_back();
    for (const std::string& clue : answer->Clues)
      std::ranges::move(WordsOf(clue), std::back_inserter(words.back()));
  }

  for (size_t a = 0; a < answers.size(); ++a) {
    const std::u32string letters = DecodeUtf8(answers[a]->Letters);
    for (size_t b = 0; b < answers.size(); ++b) {
      if (a == b) continue;
      const auto pair = [&] { return Quoted(*answers[a]) + ", " + Quoted(*answers[b]); };
      const std::u32string other = DecodeUtf8(answers[b]->Letters);
      if (a < b && AreAkin(letters, other)) {
        findings.push_back({Fault::AkinAnswers, pair()});
      } else if (a < b &&
                 AreSameWord(letters, other, lexicon, ClueOf(*answers[a]), ClueOf(*answers[b]))) {
        findings.push_back({Fault::SameWordAnswers, pair()});
      }
      if (std::ranges::any_of(words[b], [&](const auto& word) { return AreAkin(word, letters); })) {
        findings.push_back({Fault::AnswerInAnotherClue, pair()});
      }
      if (a < b && std::ranges::any_of(
                       words[a],
                       [&](const std::u32string& word) {
                         return word.size() >= kSharedWordLetters &&
                                std::ranges::count(words[b], word) > 0;
                       })) {
        findings.push_back({Fault::SharedClueWord, pair()});
      }
    }
  }
  return findings;
}

}  // namespace tessary::boards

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
constexpr std::u32string_view kPrefixes[] = {U"EN", U"EM",  U"RE",  U"UN",  U"DE", U"IN",
                                             U"IM", U"DIS", U"MIS", U"PRE", U"NON"};
constexpr std::u32string_view kSpanishPrefixes[] = {
    U"EN", U"EM", U"RE", U"DE", U"DES", U"IN", U"IM", U"PRE", U"SOBRE", U"ENTRE", U"CONTRA"};
// Before a base of kShortestPart letters, only these make a word of it by chance so seldom that
// they count (ENREDO of RED): with the others the short base is there by chance (REPISA and PIS,
// RESINA and SIN).
constexpr std::u32string_view kSpanishPrefixesOfShortBases[] = {U"EN", U"EM"};
// A Spanish word takes A before a longer word and stays its family: ANOCHE of NOCHE, ABRAZO of
// BRAZO; before a shorter one it is there by chance (AMAR and MAR).
constexpr std::u32string_view kSpanishShortPrefix = U"A";
constexpr size_t kShortestAfterShortPrefix = 5;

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
// Diminutives and augmentatives: CASETA of CASA, CAJON of CAJA, MANAZA of MANO. On a base of
// three letters they join only a noun's gender and number (CASETA and CASA, not MALETA and MAL,
// nor COMETA and COME).
constexpr std::u32string_view kDiminutiveEndings[] = {
    U"ETA",   U"ETO",  U"ETE",  U"ETAS",  U"ETOS",  U"ETES", U"CITO", U"CITA", U"CITOS",
    U"CITAS", U"UELO", U"UELA", U"UELOS", U"UELAS", U"ON",   U"ONA",  U"ONES", U"ONAS",
    U"AZO",   U"AZA",  U"AZOS", U"AZAS",  U"OTE",   U"OTA",  U"OTES", U"OTAS"};
constexpr std::u32string_view kGenderEndings[] = {U"A", U"O", U"AS", U"OS"};
constexpr std::u32string_view kParticipleEndings[] = {U"ADO", U"ADA", U"ADOS", U"ADAS"};
// What follows the vowel of a past participle: HELADO, LATIDAS.
constexpr std::u32string_view kParticipleTails[] = {U"DO", U"DA", U"DOS", U"DAS"};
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

bool IsShortPart(std::u32string_view word, const WordSet& words) {
  return !words.Conjugates && IsOneOf(word, kShortCompoundParts);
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
std::span<const std::u32string_view> PrefixesOf(const WordSet& words) {
  return words.Conjugates ? std::span<const std::u32string_view>(kSpanishPrefixes)
                          : std::span<const std::u32string_view>(kPrefixes);
}

bool IsLead(std::u32string_view lead, const WordSet& words) {
  return lead.empty() || IsOneOf(lead, PrefixesOf(words)) ||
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
  if (longer.size() <= shorter.size()) return false;
  // A compound of a short word: INSIDE and UPSIDE, or INNER with an ending; not INK or UPON.
  if (IsShortPart(shorter, words)) {
    const std::u32string_view rest =
        longer.starts_with(shorter) ? longer.substr(shorter.size()) : std::u32string_view();
    const std::u32string_view lead = longer.ends_with(shorter)
                                         ? longer.substr(0, longer.size() - shorter.size())
                                         : std::u32string_view();
    return (!rest.empty() && (IsPart(rest, words) || IsEnding(shorter, rest))) ||
           (!lead.empty() && IsPart(lead, words));
  }
  if (shorter.size() < kShortestPart) return false;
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
  static const WordSet kNoParts{.Conjugates = true};
  const WordSet& parts = words.Conjugates && shorter.size() <= kShortestPart ? kNoParts : words;
  for (size_t at = longer.find(shorter); at != longer.npos; at = longer.find(shorter, at + 1)) {
    const std::u32string_view lead = longer.substr(0, at);
    const std::u32string_view tail = longer.substr(at + shorter.size());
    if (IsLead(lead, parts) && IsTail(shorter, tail, parts)) return true;
    // A Spanish prefix form: ENREDO and ENREDAR of RED, ANOCHE of NOCHE.
    if (!words.Conjugates) continue;
    const bool prefixed =
        (!lead.empty() && IsOneOf(lead, shorter.size() > kShortestPart
                                            ? std::span<const std::u32string_view>(kSpanishPrefixes)
                                            : kSpanishPrefixesOfShortBases)) ||
        (lead == kSpanishShortPrefix && shorter.size() >= kShortestAfterShortPrefix);
    if (prefixed && (tail.empty() || IsOneOf(tail, kInflexions) || IsTail(shorter, tail, parts)))
      return true;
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
  // The word list conjugates the verbs that it has, and tells a word of its own from a form. A
  // letter that it lists with endings is no word's lemma (H of HEN and of HIVE).
  if (DictionaryLemmas && DictionaryLemmas->Knows()) {
    std::vector<Lemma> lemmas = DictionaryLemmas->Of(word);
    std::erase_if(lemmas, [](const Lemma& lemma) { return lemma.Letters.size() < 2; });
    return lemmas;
  }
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
    // Two words that are each made from a third are two words: CAB and TAXI of TAXICAB, LASH and
    // WHIP of WHIPLASH.
    if (lemma.Kind == LemmaKind::Derived && other->Kind == LemmaKind::Derived) continue;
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
  // On a short base, a diminutive joins only a noun in its gender and number.
  const auto diminutiveApart = [&](std::u32string_view base, std::u32string_view x, bool xDerived,
                                   std::u32string_view y) {
    const std::u32string_view xEnding = x.substr(base.size());
    const std::u32string_view yEnding = y.substr(base.size());
    return xDerived && IsOneOf(xEnding, kDiminutiveEndings) &&
           !IsOneOf(xEnding, kDerivationalEndings) && !IsOneOf(yEnding, kGenderEndings);
  };
  return std::ranges::any_of(SpanishBasesOf(a), [&](const auto& base) {
    return std::ranges::any_of(ofB, [&](const auto& other) {
      if (base.first != other.first) return false;
      if (base.first.size() >= kSureBase) return true;
      return base.second != other.second && !diminutiveApart(base.first, a, base.second, b) &&
             !diminutiveApart(base.first, b, other.second, a);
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
  strip(kDiminutiveEndings, true, kShortestBase);
  strip(kParticipleEndings, true, kSureBase);
  return bases;
}

std::vector<std::u32string> WordSet::FamiliesOf(std::u32string_view word) const {
  if (const auto found = FamiliesOfWord.find(word); found != FamiliesOfWord.end())
    return found->second;
  std::vector<std::u32string> families;
  const auto add = [&](std::u32string family) {
    if (!family.empty() && std::ranges::count(families, family) == 0)
      families.push_back(std::move(family));
  };
  for (const Lemma& lemma : LemmasOf(word)) {
    if (lemma.Kind != LemmaKind::Form) continue;
    if (const auto listed = ListedFamilies.find(lemma.Letters); listed != ListedFamilies.end())
      add(listed->second);
    if (DictionaryLemmas) add(DictionaryLemmas->FamilyOf(lemma.Letters));
  }
  return families;
}

namespace {

// A noun and the Spanish verb made from it: TAPA and TAPAR, or its form TAPE; a base of three
// letters at least, so that ASA and ASO of ASAR stand apart.
// Whether the word is a Spanish verb's past participle: HELADO of HELAR, LATIDAS of LATIR.
bool IsParticipleOf(std::u32string_view word, std::u32string_view verb) {
  if (verb.size() <= kShortestBase) return false;
  const std::u32string_view stem = verb.substr(0, verb.size() - 2);
  const std::u32string_view vowel = verb.ends_with(U"AR") ? U"A" : U"I";
  if (!verb.ends_with(U"AR") && !verb.ends_with(U"ER") && !verb.ends_with(U"IR")) return false;
  if (!word.starts_with(stem) || !word.substr(stem.size()).starts_with(vowel)) return false;
  const std::u32string_view ending = word.substr(stem.size() + 1);
  return IsOneOf(ending, kParticipleTails);
}

bool IsNounOfVerb(std::u32string_view noun, std::u32string_view verbForm, const WordSet& words) {
  const std::vector<std::pair<std::u32string, bool>> bases = SpanishBasesOf(noun);
  return std::ranges::any_of(words.LemmasOf(verbForm), [&](const Lemma& lemma) {
    const std::u32string_view verb = lemma.Letters;
    if (lemma.Kind != LemmaKind::Form || verb.size() <= kShortestBase ||
        !(verb.ends_with(U"AR") || verb.ends_with(U"ER") || verb.ends_with(U"IR")))
      return false;
    const std::u32string_view stem =
        std::u32string_view(lemma.Letters).substr(0, lemma.Letters.size() - 2);
    return stem.size() >= kShortestBase && std::ranges::any_of(bases, [&](const auto& base) {
             return !base.second && base.first == stem;
           });
  });
}

// Whether the two are of one family word by word, phrases apart.
bool SharesFamilyOfWords(std::u32string_view x, std::u32string_view y, const WordSet& words,
                         bool whole) {
  if (!whole && SameByLemma(x, y, words, {}, {}, /*readings=*/false)) return true;
  const std::vector<std::u32string> families = words.FamiliesOf(x);
  if (std::ranges::any_of(words.FamiliesOf(y), [&](const std::u32string& family) {
        return std::ranges::count(families, family) > 0;
      })) {
    return true;
  }
  // The short word with an ending and a compound of it: INNER and INSIDE, UPPER and UPSIDE; not
  // two compounds that merely begin alike (INCOME and INSECT).
  const auto withEnding = [&](std::u32string_view word, std::u32string_view part) {
    return word.size() > part.size() && word.starts_with(part) &&
           IsEnding(part, word.substr(part.size()));
  };
  if (std::ranges::any_of(kShortCompoundParts, [&](std::u32string_view part) {
        return IsShortPart(part, words) &&
               ((withEnding(x, part) && HoldsAsSameWord(y, part, words)) ||
                (withEnding(y, part) && HoldsAsSameWord(x, part, words)));
      })) {
    return true;
  }
  // A prefix form of one's lemma: REHICE of REHACER and HIZO of HACER; in Spanish not of a lemma of
  // three letters, which stands in longer ones by chance (ENANO and ANO).
  const auto prefixed = [&](std::u32string_view longer, std::u32string_view shorter) {
    return longer.size() > shorter.size() && longer.ends_with(shorter) &&
           IsOneOf(longer.substr(0, longer.size() - shorter.size()), PrefixesOf(words)) &&
           shorter.size() >= (words.Conjugates ? kSureBase : kShortestPart);
  };
  const std::vector<Lemma> ofY = words.LemmasOf(y);
  for (const Lemma& lx : words.LemmasOf(x)) {
    if (lx.Kind != LemmaKind::Form) continue;
    for (const Lemma& ly : ofY) {
      if (ly.Kind != LemmaKind::Form) continue;
      if (prefixed(lx.Letters, ly.Letters) || prefixed(ly.Letters, lx.Letters)) return true;
    }
  }
  if (!words.Conjugates) return false;
  if (SharesSpanishBase(x, y) || IsNounOfVerb(x, y, words) || IsNounOfVerb(y, x, words))
    return true;
  // The two genders of one noun: AMO and AMA, where the thesaurus gives them one sense.
  return words.DictionaryLemmas && words.DictionaryLemmas->AreGendersOfOneNoun(x, y);
}

}  // namespace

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
    for (const std::u32string_view y : ofB) {
      if (IsUnrelated(x, y, words)) continue;
      if (SharesFamilyOfWords(x, y, words, x == a && y == b)) return true;
    }
  }
  return false;
}

bool AreSameWord(std::u32string_view a, std::u32string_view b, const WordSet& words,
                 std::string_view clueOfA, std::string_view clueOfB) {
  if (a == b) return true;
  if (IsUnrelated(a, b, words)) return false;
  // A word of its own that reads as the other's form too, with a clue of its own sense, is
  // another word, whatever the family of its letters: RENT as "tenant's payment" beside REND.
  const auto partedBySense = [&](std::u32string_view own, std::string_view clue,
                                 std::u32string_view other) {
    if (clue.empty() || !words.OwnSenseClues.contains({std::u32string(own), std::string(clue)}))
      return false;
    const std::vector<Lemma> ofOther = words.LemmasOf(other);
    return std::ranges::any_of(words.LemmasOf(own), [&](const Lemma& lemma) {
      return lemma.Kind == LemmaKind::Reading &&
             std::ranges::count(ofOther, lemma.Letters, &Lemma::Letters) > 0;
    });
  };
  // A Spanish participle in a sense of its own is still a word made from its verb, and of its
  // family: LATIDO, a beat, and LATÍ; GANADO, cattle, and GANA.
  const auto participleOfShared = [&](std::u32string_view own, std::u32string_view other) {
    if (!words.Conjugates) return false;
    const std::vector<Lemma> ofOther = words.LemmasOf(other);
    return std::ranges::any_of(words.LemmasOf(own), [&](const Lemma& lemma) {
      return lemma.Kind == LemmaKind::Reading && IsParticipleOf(own, lemma.Letters) &&
             std::ranges::count(ofOther, lemma.Letters, &Lemma::Letters) > 0;
    });
  };
  const bool partedA = partedBySense(a, clueOfA, b);
  const bool partedB = partedBySense(b, clueOfB, a);
  if (partedA || partedB) {
    if ((!partedA || participleOfShared(a, b)) && (!partedB || participleOfShared(b, a)))
      return true;
    // A noun of its own may still be the verb's noun, or the other gender of a noun (TAPA and
    // TAPAR; AMA, the owner, and AMO).
    return words.Conjugates &&
           (IsNounOfVerb(a, b, words) || IsNounOfVerb(b, a, words) ||
            (words.DictionaryLemmas && words.DictionaryLemmas->AreGendersOfOneNoun(a, b)));
  }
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

bool AreOfOneFamily(std::u32string_view a, std::u32string_view b, const WordSet& words,
                    std::string_view clueOfA, std::string_view clueOfB) {
  if (AreOneWord(a, b)) return true;
  if (IsUnrelated(a, b, words)) return false;
  return AreFormsOfOneWord(a, b, words) || AreSameWord(a, b, words, clueOfA, clueOfB);
}

FamilyTraits FamilyTraitsOf(std::u32string_view word, const WordSet& words) {
  FamilyTraits traits;
  const auto add = [](std::vector<std::u32string>& list, std::u32string item) {
    if (std::ranges::count(list, item) == 0) list.push_back(std::move(item));
  };
  std::vector<std::u32string> parts{std::u32string(word)};
  if (const auto phrase = words.WordsOfPhrase.find(word); phrase != words.WordsOfPhrase.end()) {
    for (const std::u32string& part : phrase->second) {
      if (part.size() >= kShortestPhraseWord) parts.push_back(part);
    }
  }
  for (const std::u32string& part : parts) {
    add(traits.Forms, part);
    for (const Lemma& lemma : words.LemmasOf(part)) add(traits.Forms, lemma.Letters);
    for (std::u32string& family : words.FamiliesOf(part)) add(traits.Families, std::move(family));
  }
  return traits;
}

bool MayBeOfOneFamily(const FamilyTraits& a, const FamilyTraits& b) {
  if (std::ranges::any_of(a.Families, [&](const std::u32string& family) {
        return std::ranges::count(b.Families, family) > 0;
      })) {
    return true;
  }
  // Every other way of the relation joins words that begin alike (a plural, a base, a gender, a
  // noun of a verb, a shared lemma), or where one holds the other but for an ending's last letter
  // (BAKING of BAKE), or a short compound part that begins the other (INNER and INSIDE).
  const auto holds = [](std::u32string_view longer, std::u32string_view shorter) {
    if (shorter.size() >= kShortestPart)
      return longer.find(shorter.substr(0, shorter.size() - 1)) != longer.npos;
    return IsOneOf(shorter, kShortCompoundParts) && longer.find(shorter) != longer.npos;
  };
  const auto partBegins = [](std::u32string_view x, std::u32string_view y) {
    return std::ranges::any_of(kShortCompoundParts, [&](std::u32string_view part) {
      return x.starts_with(part) && y.find(part) != y.npos;
    });
  };
  return std::ranges::any_of(a.Forms, [&](const std::u32string& x) {
    return std::ranges::any_of(b.Forms, [&](const std::u32string& y) {
      return CommonStart(x, y) >= 2 || holds(x, y) || holds(y, x) || partBegins(x, y) ||
             partBegins(y, x);
    });
  });
}

std::vector<std::u32string> FamilyWordsInClue(std::u32string_view answer, std::string_view clue,
                                              const WordSet& words) {
  std::vector<std::u32string> found;
  for (std::u32string& word : WordsOf(clue)) {
    // A word of one letter is no family's (A, Y). One of three letters or fewer that the answer
    // merely joins to another word stands there by chance (FOR in FORAGE, IN in INHALE, BY in
    // HEREBY); the answer's short word as a part of a longer one in the clue counts (INNER as
    // "inside").
    if (word.size() < 2 || std::ranges::count(found, word) > 0) continue;
    const bool byChance =
        word.size() <= kShortestPart && answer.size() > word.size() &&
        ((answer.starts_with(word) && IsPart(answer.substr(word.size()), words)) ||
         (answer.ends_with(word) && IsPart(answer.substr(0, answer.size() - word.size()), words)));
    const bool family = !byChance && AreOfOneFamily(answer, word, words, clue);
    if (family) found.push_back(std::move(word));
  }
  return found;
}

std::vector<Fault> FaultsOfClue(std::u32string_view answer, std::string_view clue,
                                const WeakClues& weak, const SignedClues* signatures,
                                const WordSet* lexicon) {
  std::vector<Fault> faults;
  const std::vector<std::u32string> words = WordsOf(clue);
  if (GivesAway(clue, answer) ||
      std::ranges::any_of(words, [&](const auto& word) { return SharesStem(word, answer); }) ||
      (lexicon && !FamilyWordsInClue(answer, clue, *lexicon).empty())) {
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
      for (const Fault fault : FaultsOfClue(letters, clue, weak, signatures, &lexicon)) {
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
      } else if (a < b && AreOfOneFamily(letters, other, lexicon, ClueOf(*answers[a]),
                                         ClueOf(*answers[b]))) {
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

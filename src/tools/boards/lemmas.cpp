#include "tools/boards/lemmas.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "platform/core/files/file_io.h"
#include "platform/core/text/strings.h"
#include "platform/core/text/unicode.h"
#include "tools/boards/clue_fit.h"
#include "tools/boards/editorial.h"
#include "tools/boards/lexicon.h"

namespace tessary::boards {
namespace {

namespace fs = std::filesystem;

// The endings that make a Spanish noun or adjective of a verb's stem: ASADOR of ASAR, TENEDOR of
// TENER, CANTANTE of CANTAR. The stem keeps at least two letters (AS of ASAR).
struct Derivation {
  std::u32string_view Ending;
  std::u32string_view Infinitive;
};
constexpr Derivation kDerivations[] = {
    {U"ADOR", U"AR"},    {U"ADORA", U"AR"},   {U"ADORES", U"AR"},   {U"ADORAS", U"AR"},
    {U"EDOR", U"ER"},    {U"EDORA", U"ER"},   {U"EDORES", U"ER"},   {U"EDORAS", U"ER"},
    {U"IDOR", U"IR"},    {U"IDORA", U"IR"},   {U"IDORES", U"IR"},   {U"IDORAS", U"IR"},
    {U"ADURA", U"AR"},   {U"ADURAS", U"AR"},  {U"AMIENTO", U"AR"},  {U"AMIENTOS", U"AR"},
    {U"IMIENTO", U"ER"}, {U"IMIENTO", U"IR"}, {U"IMIENTOS", U"ER"}, {U"IMIENTOS", U"IR"},
    {U"ACION", U"AR"},   {U"ACIONES", U"AR"}, {U"ANTE", U"AR"},     {U"ANTES", U"AR"},
    {U"IENTE", U"ER"},   {U"IENTE", U"IR"},   {U"IENTES", U"ER"},   {U"IENTES", U"IR"},
};
constexpr size_t kShortestStem = 2;
constexpr size_t kShortestForm = 3;
// A clipping keeps at least this many of its word's letters, and at least two fewer than it.
constexpr size_t kShortestClipping = 3;
constexpr size_t kClippedLetters = 2;
// A word of a gloss names the shorter word where it is the word with one of these: HERDER of HERD.
constexpr std::u32string_view kGlossEndings[] = {U"", U"S", U"ES", U"ER", U"ERS"};
// Clue words shorter than this say little about a sense.
constexpr size_t kMeaningfulLetters = 3;

bool IsSpanishVerb(std::u32string_view word) {
  return word.size() > kShortestStem &&
         (word.ends_with(U"AR") || word.ends_with(U"ER") || word.ends_with(U"IR"));
}

// The word without a last E or Y that an ending takes off: BAK of BAKE, TR of TRY.
std::u32string_view Cut(std::u32string_view word) {
  return word.ends_with(U'E') || word.ends_with(U'Y') ? word.substr(0, word.size() - 1) : word;
}

void AddOnce(std::vector<Lemma>& lemmas, Lemma lemma) {
  const auto same = std::ranges::find(lemmas, lemma.Letters, &Lemma::Letters);
  if (same == lemmas.end()) {
    lemmas.push_back(std::move(lemma));
  } else if (same->Kind != LemmaKind::Form && lemma.Kind == LemmaKind::Form) {
    // Where one reading makes it a form, it is one.
    same->Kind = LemmaKind::Form;
  }
}

}  // namespace

Lemmas::Lemmas(const fs::path& dictionaries, const std::string& locale, const fs::path& verbs)
    : _spanish(locale.starts_with("es")) {
  const fs::path spelling = dictionaries / "hunspell";
  if (!fs::exists(spelling / (locale + ".dic"))) return;
  _words.emplace(spelling / (locale + ".aff"), spelling / (locale + ".dic"));
  const fs::path thesaurus = dictionaries / "mythes" / fmt::format("th_{}_v2.dat", locale);
  if (fs::exists(thesaurus)) _synonyms.emplace(thesaurus);
  const fs::path senses = dictionaries / "wordnet";
  if (locale.starts_with("en") && fs::exists(senses / "data.noun")) {
    _senses.emplace(senses);
    for (const char* part : {"noun", "verb", "adj", "adv"}) {
      const fs::path exceptions = senses / fmt::format("{}.exc", part);
      if (fs::exists(exceptions)) ReadExceptions(exceptions);
    }
  }
  if (fs::exists(verbs)) ReadVerbs(verbs);
}

void Lemmas::AddIrregular(const std::u32string& form, const std::u32string& lemma) {
  if (form.empty() || lemma.empty()) return;
  auto& lemmas = _lemmasOfIrregular[form];
  if (std::ranges::count(lemmas, lemma) == 0) lemmas.push_back(lemma);
  auto& forms = _irregularForms[lemma];
  if (std::ranges::count(forms, form) == 0) forms.push_back(form);
}

// A line of WordNet's lists is an irregular form and its lemmas: "ate eat".
void Lemmas::ReadExceptions(const fs::path& file) {
  for (const std::string& line : Split(ReadFileText(file), "\n")) {
    const std::vector<std::string> words = SplitAtAny(line, " ", EmptyPieces::Drop);
    // Phrases and words with other signs than letters are no answers.
    if (words.size() < 2 || words[0].find_first_of("_-'.") != std::string::npos) continue;
    for (size_t i = 1; i < words.size(); ++i) {
      if (words[i].find_first_of("_-'.") != std::string::npos) continue;
      AddIrregular(ToBoardLetters(words[0]), ToBoardLetters(words[i]));
    }
  }
}

// A line of the lexicon's table is an infinitive and its irregular forms: "ser soy eres es ...".
void Lemmas::ReadVerbs(const fs::path& file) {
  ReadLines(file, [this](const std::string& line) {
    const std::vector<std::string> words = SplitAtAny(line, " ", EmptyPieces::Drop);
    const std::u32string infinitive = ToBoardLetters(words.at(0));
    for (size_t i = 1; i < words.size(); ++i) AddIrregular(ToBoardLetters(words[i]), infinitive);
  });
}

bool Lemmas::IsListed(std::u32string_view word) const {
  if (!_words) return false;
  return std::ranges::any_of(_words->StemsOf(word),
                             [&](const std::string& stem) { return ToBoardLetters(stem) == word; });
}

std::vector<Lemma> Lemmas::Of(std::u32string_view word) const {
  std::vector<Lemma> lemmas{{std::u32string(word), LemmaKind::Form}};
  // A word of two letters is a word of its own far more often than a form (SE, DE, ES).
  if (word.size() < kShortestForm) return lemmas;
  std::vector<std::u32string> found;
  if (_words) {
    for (const std::string& stem : _words->StemsOf(word)) found.push_back(ToBoardLetters(stem));
  }
  if (const auto irregular = _lemmasOfIrregular.find(word); irregular != _lemmasOfIrregular.end())
    found.insert(found.end(), irregular->second.begin(), irregular->second.end());
  // A word of its own, that matches a form of another by chance, is a reading of that other
  // only: SAW, a tool, of SEE; ERA of SER; CASA of CASAR. In Spanish, a headword of the thesaurus
  // or a word with a plural that reads as a verb's form (the word list has many forms on their
  // own: ERAN, DAN); in
  // English, a noun of its own that is not its lemma with an ending (ENDING of END), as an
  // irregular form that is no noun is a form (KEPT of KEEP).
  const std::string lower = ToLower(EncodeUtf8(word));
  const bool own = _spanish ? (_synonyms && !_synonyms->SynonymsOf(lower).empty()) ||
                                  (_words && _words->TakesPlural(word))
                            : _senses && _senses->HoldsNoun(lower);
  for (const std::u32string& lemma : found) {
    const bool reading =
        lemma != word && own && (_spanish ? IsSpanishVerb(lemma) : !word.starts_with(Cut(lemma)));
    AddOnce(lemmas, {lemma, reading ? LemmaKind::Reading : LemmaKind::Form});
  }

  // What it is made from, and what its own lemmas are made from.
  std::vector<std::u32string> bases;
  for (const Lemma& lemma : lemmas) {
    if (lemma.Kind == LemmaKind::Form) bases.push_back(lemma.Letters);
  }
  for (const std::u32string& base : bases) {
    if (_spanish) {
      for (const Derivation& derivation : kDerivations) {
        if (base.size() < derivation.Ending.size() + kShortestStem ||
            !base.ends_with(derivation.Ending))
          continue;
        std::u32string verb = base.substr(0, base.size() - derivation.Ending.size());
        verb += derivation.Infinitive;
        if (IsListed(verb)) AddOnce(lemmas, {verb, LemmaKind::Derived});
      }
    } else if (_senses && base.size() >= kShortestClipping) {
      // A clipping shares a sense with its word: TRIKE and TRICYCLE, LAB and LABORATORY.
      for (const std::string& mate : _senses->SenseMatesOf(ToLower(EncodeUtf8(base)))) {
        const std::u32string letters = ToBoardLetters(mate);
        const bool word =
            std::ranges::all_of(letters, [](char32_t c) { return c >= U'A' && c <= U'Z'; });
        if (!word || letters.size() < base.size() + kClippedLetters) continue;
        const bool clipped =
            letters.compare(0, kShortestClipping, base, 0, kShortestClipping) == 0 ||
            letters.find(base) != std::u32string::npos;
        if (clipped) AddOnce(lemmas, {letters, LemmaKind::Derived});
      }
    }
  }
  return lemmas;
}

std::u32string Lemmas::FamilyOf(std::u32string_view lemma) const {
  if (!_senses) return {};
  const std::string family = _senses->FamilyOf(ToLower(EncodeUtf8(lemma)));
  return family.empty() ? std::u32string() : ToBoardLetters(family);
}

std::vector<std::u32string> Lemmas::FormsOf(std::u32string_view lemma) const {
  std::vector<std::u32string> forms{std::u32string(lemma)};
  const auto add = [&](const std::u32string& form) {
    if (std::ranges::count(forms, form) == 0) forms.push_back(form);
  };
  if (_words) std::ranges::for_each(_words->FormsAkinTo(lemma), add);
  if (const auto irregular = _irregularForms.find(lemma); irregular != _irregularForms.end()) {
    std::ranges::for_each(irregular->second, add);
  }
  return forms;
}

bool Lemmas::ShowsOwnSense(std::string_view spelling, std::string_view clue) const {
  if (clue.find("___") != std::string_view::npos) return false;
  const std::string name = ToLower(spelling);
  std::set<std::string> clueWords{ToLower(Trim(clue, " \""))};
  std::string word;
  const auto flush = [&] {
    if (CodePointCount(word) >= kMeaningfulLetters) {
      clueWords.insert(ToLower(word));
      if (_words) {
        for (const std::string& stem : _words->StemsOf(ToBoardLetters(word)))
          clueWords.insert(ToLower(stem));
      }
    }
    word.clear();
  };
  for (const char32_t c : DecodeUtf8(clue)) {
    if (IsLetter(c)) {
      word += EncodeUtf8(c);
    } else {
      flush();
    }
  }
  flush();
  // An English word reads as a form of another only where it is a noun, and its thesaurus lists
  // the forms of verbs too, so only the senses of the noun tell.
  if (_senses) {
    return std::ranges::any_of(clueWords, [&](const std::string& clueWord) {
      return _senses->Relates(name, clueWord, /*nounsOnly=*/true);
    });
  }
  if (_synonyms) {
    for (const std::string& synonym : _synonyms->SynonymsOf(name)) {
      if (clueWords.contains(synonym)) return true;
    }
    for (const std::string& clueWord : clueWords) {
      if (std::ranges::count(_synonyms->SynonymsOf(clueWord), name) > 0) return true;
    }
  }
  return false;
}

bool Lemmas::DefinesWith(std::string_view spelling, std::u32string_view shorter) const {
  if (!_senses) return false;
  return std::ranges::any_of(_senses->GlossOf(ToLower(spelling)), [&](const std::u32string& word) {
    return word.starts_with(shorter) &&
           std::ranges::count(kGlossEndings, std::u32string_view(word).substr(shorter.size())) > 0;
  });
}

bool Lemmas::AreGendersOfOneNoun(std::u32string_view a, std::u32string_view b) const {
  if (!_spanish || !_synonyms || a.size() != b.size() || a.size() < kShortestForm) return false;
  const auto gendered = [](std::u32string_view word) {
    return word.ends_with(U'O') || word.ends_with(U'A') || word.ends_with(U"OS") ||
           word.ends_with(U"AS");
  };
  const size_t end = a.ends_with(U'S') ? a.size() - 2 : a.size() - 1;
  if (!gendered(a) || !gendered(b) || a[end] == b[end] || a.substr(0, end) != b.substr(0, end) ||
      a.substr(end + 1) != b.substr(end + 1)) {
    return false;
  }
  // A sense without its gender: DUEÑ of dueño and dueña, SEÑOR of señor and señora.
  const auto senses = [&](std::u32string_view word) {
    std::set<std::u32string> cut;
    const std::u32string_view singular =
        word.ends_with(U'S') ? word.substr(0, word.size() - 1) : word;
    for (const std::string& synonym : _synonyms->SynonymsOf(ToLower(EncodeUtf8(singular)))) {
      std::u32string letters = ToBoardLetters(synonym);
      if (letters.ends_with(U'A') || letters.ends_with(U'O')) letters.pop_back();
      if (letters.size() >= kShortestForm) cut.insert(std::move(letters));
    }
    return cut;
  };
  const std::set<std::u32string> ofA = senses(a);
  return std::ranges::any_of(senses(b),
                             [&](const std::u32string& sense) { return ofA.contains(sense); });
}

}  // namespace tessary::boards

/*
 * Reads spelling lists with affix rules, a thesaurus and a sense dictionary into in-memory
 * indexes, and answers lookups on them. ReadDictionaries ties them together: it must find the
 * locale's word list, takes the thesaurus and the English senses where they are present, and then
 * adds the lists of the language's other regions. Parsing of the files into indexes is done in the
 * constructors, and the const queries work on what those left behind. WordForms is asked in board
 * letters, except by Knows, while Thesaurus and Senses are keyed by lower-case text. Thesaurus
 * lowers the word it is given; Senses does not, so its callers must.
 */
#include "tools/boards/dictionaries.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>

#include "platform/core/files/file_io.h"
#include "platform/core/text/strings.h"
#include "platform/core/text/unicode.h"
#include "tools/boards/clue_fit.h"
#include "tools/boards/editorial.h"

namespace tessary::boards {
namespace {

namespace fs = std::filesystem;

// Tests for the file first so that the error names the path that is missing.
std::string ReadText(const fs::path& file) {
  if (!fs::exists(file)) throw std::runtime_error(fmt::format("{} is missing", file.string()));
  return ReadFileText(file);
}

// ISO 8859-1 maps each byte to the code point of its value.
std::string Latin1ToUtf8(std::string_view text) {
  std::string utf8;
  utf8.reserve(text.size());
  // The step through unsigned char matters where char is signed: the byte 0xF1 must widen to
  // U+00F1 (ñ), not to a negative value.
  for (const char c : text)
    utf8 += EncodeUtf8(static_cast<char32_t>(static_cast<unsigned char>(c)));
  return utf8;
}

// The empty word is refused by name because all_of holds for an empty range. One character outside
// A to Z and Ñ refuses the whole form.
bool IsBoardWord(std::u32string_view letters) {
  return !letters.empty() && std::ranges::all_of(letters, [](char32_t c) {
    return (c >= U'A' && c <= U'Z') || c == U'Ñ';
  });
}

// One position of an affix's condition: a letter, a set of letters, or any letter but some.
struct LetterClass {
  std::u32string Letters;
  bool Except = false;  // any letter but these; with none, any letter at all

  // Except turns the result round: for [^aeiou], the letter a is found, which equals Except, so it
  // fails; t is not found, so it passes.
  bool Matches(char32_t c) const { return (Letters.find(c) != Letters.npos) != Except; }
};

// Gives one class for each letter position, so the size of the result is the number of letters
// that the condition looks at: "[^aeiou]y" gives two, a set to avoid and then y.
std::vector<LetterClass> ParseCondition(std::u32string_view condition) {
  std::vector<LetterClass> classes;
  // A lone dot sets no condition: with an empty list, AppliesTo is left with its length and strip
  // checks alone.
  if (condition == U".") return classes;
  for (size_t i = 0; i < condition.size(); ++i) {
    if (condition[i] == U'.') {
      classes.push_back({.Except = true});
    } else if (condition[i] == U'[') {
      const size_t end = condition.find(U']', i);
      // A bracket that is never closed ends the parse, and the classes read before it stand.
      if (end == condition.npos) break;
      LetterClass letters;
      size_t from = i + 1;
      if (from < end && condition[from] == U'^') {
        letters.Except = true;
        ++from;
      }
      letters.Letters = condition.substr(from, end - from);
      classes.push_back(letters);
      // Leaves i on the closing bracket, which the loop's own step then passes.
      i = end;
    } else {
      classes.push_back({.Letters = std::u32string(1, condition[i])});
    }
  }
  return classes;
}

// One PFX or SFX rule. A suffix with Strip "y", Add "ies" and the condition "[^aeiou]y" makes
// "cities" of "city".
struct Affix {
  bool Prefix = false;
  // A prefix and a suffix join on one word only if both rules have this set.
  bool Cross = false;
  std::u32string Strip;
  std::u32string Add;
  std::u32string Continue;  // the flags of the suffixes that may follow this one
  std::vector<LetterClass> Condition;

  bool AppliesTo(std::u32string_view word) const {
    // At least one letter must be left after the strip, which also keeps the subtraction in
    // ApplyTo from going below zero.
    if (word.size() < Condition.size() || word.size() <= Strip.size()) return false;
    // The condition is read from the word's start for a prefix and against its last letters for a
    // suffix.
    const size_t at = Prefix ? 0 : word.size() - Condition.size();
    for (size_t i = 0; i < Condition.size(); ++i) {
      if (!Condition[i].Matches(word[at + i])) return false;
    }
    // The strip is checked apart from the condition, which need not spell out the same letters.
    return Prefix ? word.starts_with(Strip) : word.ends_with(Strip);
  }

  // Call it only where AppliesTo holds for the same word: it cuts by length and does not look at
  // the letters that it drops.
  std::u32string ApplyTo(std::u32string_view word) const {
    if (Prefix) return Add + std::u32string(word.substr(Strip.size()));
    return std::u32string(word.substr(0, word.size() - Strip.size())) + Add;
  }
};

using AffixRules = std::map<char32_t, std::vector<Affix>>;

// Reads the rules line by line into lists by flag, and collects in `unusable` the flags that bar a
// word. A flag is one character, the first of its field. A flag's header line ("SFX S Y 4") must
// come before its rules ("SFX S y ies [^aeiou]y"), since each rule copies the header's cross
// setting as it is read.
AffixRules ParseAffixes(const std::string& text, std::set<char32_t>& unusable) {
  AffixRules rules;
  std::map<char32_t, bool> cross;
  for (const std::string& raw : Split(text, "\n")) {
    const std::vector<std::string> fields = SplitAtAny(Trim(raw), " \t", EmptyPieces::Drop);
    if (fields.size() == 2 && (fields[0] == "ONLYINCOMPOUND" || fields[0] == "FORBIDDENWORD" ||
                               fields[0] == "NEEDAFFIX")) {
      unusable.insert(DecodeUtf8(fields[1]).front());
    }
    if (fields.size() < 4 || (fields[0] != "PFX" && fields[0] != "SFX")) continue;
    const char32_t flag = DecodeUtf8(fields[1]).front();
    // Four fields with Y or N third are a header; a rule has five or more, its condition being the
    // fifth.
    if (fields.size() == 4 && (fields[2] == "Y" || fields[2] == "N")) {
      cross[flag] = fields[2] == "Y";
      continue;
    }
    if (fields.size() < 5) continue;
    // The file writes "0" for an empty strip or addition.
    const auto part = [](const std::string& field) {
      return field == "0" ? std::u32string() : DecodeUtf8(field);
    };
    // A flag that has had no header yet gets false here, so its rules do not cross.
    Affix affix{.Prefix = fields[0] == "PFX", .Cross = cross[flag], .Strip = part(fields[2])};
    const size_t slash = fields[3].find('/');
    // The addition may carry flags after a slash: "0/S" adds no letters itself but still lets the
    // suffixes of S follow. Without a slash, substr takes the whole field.
    affix.Add = part(fields[3].substr(0, slash));
    if (slash != std::string::npos) affix.Continue = DecodeUtf8(fields[3].substr(slash + 1));
    affix.Condition = ParseCondition(DecodeUtf8(fields[4]));
    rules[flag].push_back(std::move(affix));
  }
  return rules;
}

// The word as written and every form that its flags give it, with the suffixes that a suffix
// allows after it and prefixes crossed with suffixes where both allow it. A prefix makes a word
// of its own (CASO and ACASO), so each prefix's forms are a group apart from the word's.
std::vector<std::vector<std::u32string>> Expand(const std::u32string& word,
                                                std::u32string_view flags,
                                                const AffixRules& rules) {
  // The word comes first in its group, and WordForms takes the first of each group as the stem.
  std::vector<std::vector<std::u32string>> groups{{word}};
  // Forms with one suffix that prefixes may join. The suffix pass fills it, so it has to run
  // before the prefix pass.
  std::vector<std::u32string> crossable;
  for (const char32_t flag : flags) {
    const auto found = rules.find(flag);
    if (found == rules.end()) continue;
    for (const Affix& affix : found->second) {
      if (affix.Prefix || !affix.AppliesTo(word)) continue;
      std::u32string form = affix.ApplyTo(word);
      if (affix.Cross) crossable.push_back(form);
      // Goes one suffix further and no more: the Continue flags of the second suffix are not
      // followed, and its forms are not offered to prefixes.
      for (const char32_t next : affix.Continue) {
        const auto more = rules.find(next);
        if (more == rules.end()) continue;
        for (const Affix& then : more->second) {
          if (!then.Prefix && then.AppliesTo(form)) groups[0].push_back(then.ApplyTo(form));
        }
      }
      // Moved last, because the loop above still builds on the form.
      groups[0].push_back(std::move(form));
    }
  }
  for (const char32_t flag : flags) {
    const auto found = rules.find(flag);
    if (found == rules.end()) continue;
    for (const Affix& affix : found->second) {
      if (!affix.Prefix || !affix.AppliesTo(word)) continue;
      std::vector<std::u32string>& group = groups.emplace_back();
      // The bare prefixed word leads the new group and so becomes its stem.
      group.push_back(affix.ApplyTo(word));
      if (!affix.Cross) continue;
      for (const std::u32string& suffixed : crossable) {
        // The prefix's condition is tested again on the suffixed form, whose letters may differ
        // from the word's.
        if (affix.AppliesTo(suffixed)) group.push_back(affix.ApplyTo(suffixed));
      }
    }
  }
  return groups;
}

// Asks only that no character is lower case, so the empty word passes too.
bool IsAllCapitals(std::u32string_view word) {
  return std::ranges::none_of(word, [](char32_t c) { return IsLower(c); });
}

std::string Lower(std::string_view text) { return ToLower(text); }

// The text without what stands in brackets: "city (generic term)" is "city".
std::string WithoutNotes(std::string_view text) {
  std::string plain;
  int depth = 0;
  for (const char c : text) {
    // An opening bracket raises the depth before the character is kept and a closing one lowers it
    // after, so both are dropped with what they enclose, nested ones included. A closing bracket
    // without a partner stays, and an opening one without a partner drops the rest.
    if (c == '(') ++depth;
    if (depth == 0) plain += c;
    if (c == ')' && depth > 0) --depth;
  }
  return std::string(Trim(plain));
}

}  // namespace

// Numbers each group from Expand as a stem and each distinct board spelling as a form, and links
// them both ways. Listed words that fall together on a board share one form id, which gathers the
// stems of them all.
WordForms::WordForms(const fs::path& affixes, const fs::path& words) {
  std::set<char32_t> unusable;
  const AffixRules rules = ParseAffixes(ReadText(affixes), unusable);
  bool first = true;
  for (const std::string& raw : Split(ReadText(words), "\n")) {
    // The first line is the number of words.
    if (std::exchange(first, false)) continue;
    const std::string_view line = Trim(raw);
    if (line.empty()) continue;
    // The entry ends at the first space or tab; whatever follows on the line is ignored.
    const std::string_view entry = line.substr(0, line.find_first_of(" \t"));
    const size_t slash = entry.find('/');
    const std::u32string word = DecodeUtf8(entry.substr(0, slash));
    const std::u32string flags =
        slash == std::string_view::npos ? U"" : DecodeUtf8(entry.substr(slash + 1));
    // One barring flag drops the word with all its forms, not just the form as written.
    if (word.empty() ||
        std::ranges::any_of(flags, [&](char32_t f) { return unusable.contains(f); }))
      continue;

    for (const std::vector<std::u32string>& group : Expand(word, flags, rules)) {
      // _stems and _formsOfStem grow together, so this number is the place in both.
      const auto stem = static_cast<uint32_t>(_stems.size());
      _stems.push_back(EncodeUtf8(group.front()));
      std::vector<uint32_t>& forms = _formsOfStem.emplace_back();
      for (const std::u32string& form : group) {
        const std::string written = EncodeUtf8(form);
        // Comes before the board test so that Knows also finds forms that no board can hold.
        _lowerCase.insert(Lower(written));
        const std::u32string letters = ToBoardLetters(written);
        if (!IsBoardWord(letters)) continue;
        const uint32_t id = IdOf(letters);
        // Two rules, or two written forms, may come to one board spelling; skipping the second
        // keeps both lists of links free of repeats.
        if (std::ranges::count(forms, id) > 0) continue;
        forms.push_back(id);
        _forms[id].Stems.push_back(stem);
        // Starts true, and a form with a lower-case letter turns it false for good: with both "US"
        // and "us" listed, US ends as false.
        _forms[id].InCapitals = _forms[id].InCapitals && IsAllCapitals(form);
      }
    }
  }
}

// Ids run from 0 without gaps and index both _letters and _forms, which must therefore grow
// together. It adds what it does not find, so the const queries search _ids themselves.
uint32_t WordForms::IdOf(const std::u32string& letters) {
  const auto [found, added] = _ids.try_emplace(letters, static_cast<uint32_t>(_letters.size()));
  if (added) {
    _letters.push_back(letters);
    _forms.emplace_back();
  }
  return found->second;
}

bool WordForms::Knows(std::string_view word) const { return _lowerCase.contains(Lower(word)); }

// Goes from the spelling to its stems and from those to all their forms. The result holds the
// spelling itself, has no repeats and follows id order; a spelling that is not listed gives an
// empty list.
std::vector<std::u32string> WordForms::FormsAkinTo(std::u32string_view letters) const {
  std::vector<std::u32string> akin;
  const auto found = _ids.find(std::u32string(letters));
  if (found == _ids.end()) return akin;
  std::set<uint32_t> ids;
  for (const uint32_t stem : _forms[found->second].Stems) {
    ids.insert(_formsOfStem[stem].begin(), _formsOfStem[stem].end());
  }
  for (const uint32_t id : ids) akin.push_back(_letters[id]);
  return akin;
}

// Gives one item for each stem, so a word that the file lists twice may come twice.
std::vector<std::string> WordForms::StemsOf(std::u32string_view letters) const {
  std::vector<std::string> stems;
  const auto found = _ids.find(std::u32string(letters));
  if (found == _ids.end()) return stems;
  for (const uint32_t stem : _forms[found->second].Stems) stems.push_back(_stems[stem]);
  return stems;
}

// The spelling must be that of a stem, not just of a form, which rules out ERAN as a form of
// another word. For SON, the form SONES leaves ES after three letters and passes. Only spelling is
// compared, so a verb's RUNS counts for RUN as BOOKS does for BOOK.
bool WordForms::TakesPlural(std::u32string_view letters) const {
  const auto found = _ids.find(std::u32string(letters));
  if (found == _ids.end()) return false;
  return std::ranges::any_of(_forms[found->second].Stems, [&](uint32_t stem) {
    return ToBoardLetters(_stems[stem]) == letters &&
           std::ranges::any_of(_formsOfStem[stem], [&](uint32_t id) {
             const std::u32string_view form = _letters[id];
             return form.starts_with(letters) &&
                    (form.substr(letters.size()) == U"S" || form.substr(letters.size()) == U"ES");
           });
  });
}

// False also for a spelling that is not listed, so it does not show that the list has the word in
// lower case.
bool WordForms::OnlyInCapitals(std::u32string_view letters) const {
  const auto found = _ids.find(std::u32string(letters));
  return found != _ids.end() && _forms[found->second].InCapitals;
}

// Keeps the whole text and notes for each headword only where the line after it starts; SynonymsOf
// parses the senses when asked.
Thesaurus::Thesaurus(const fs::path& data) {
  const std::string raw = ReadText(data);
  const size_t firstLine = raw.find('\n');
  const std::string_view encoding = Trim(std::string_view(raw).substr(0, firstLine));
  // Any encoding but UTF-8 is read as ISO 8859-1. The conversion must come before the indexing,
  // since it makes two bytes of each one from 0x80 up and so moves the offsets.
  _text = encoding == "UTF-8" ? raw : Latin1ToUtf8(raw);
  // Starting at the first line break passes over the encoding; a file of one line gives no
  // entries.
  size_t at = _text.find('\n');
  while (at != std::string::npos && at + 1 < _text.size()) {
    const size_t start = at + 1;
    const size_t end = _text.find('\n', start);
    const std::string_view line = std::string_view(_text).substr(start, end - start);
    // A headword's line is "word|count"; its senses' lines start with their part of speech.
    const size_t bar = line.find('|');
    // The lines of senses have bars as well, so their first character has to tell them from
    // headwords.
    if (bar != std::string_view::npos && !line.starts_with('(') && !line.starts_with('-')) {
      // Of headwords that differ only in case, the first in the file keeps the entry.
      _entries.try_emplace(Lower(line.substr(0, bar)),
                           end == std::string::npos ? _text.size() : end + 1);
    }
    at = end;
  }
}

// Walks the lines under the headword and gathers the items of each: "(noun)|city (generic
// term)|town" gives "city" and "town". A synonym given under two senses comes twice, and an
// unknown word gives an empty list.
std::vector<std::string> Thesaurus::SynonymsOf(std::string_view word) const {
  std::vector<std::string> synonyms;
  const auto found = _entries.find(Lower(word));
  if (found == _entries.end()) return synonyms;
  size_t at = found->second;
  while (at < _text.size()) {
    const size_t end = std::min(_text.find('\n', at), _text.size());
    const std::string_view line = std::string_view(_text).substr(at, end - at);
    // The first line that is not a sense belongs to the next headword.
    if (!line.starts_with('(') && !line.starts_with('-')) break;
    const std::vector<std::string> items = Split(line, "|");
    // Item 0 is the part of speech.
    for (size_t i = 1; i < items.size(); ++i) {
      std::string synonym = Lower(WithoutNotes(items[i]));
      if (!synonym.empty()) synonyms.push_back(std::move(synonym));
    }
    at = end + 1;
  }
  return synonyms;
}

std::vector<std::string> Thesaurus::Phrases() const {
  // The set drops repeats and sorts, so the result does not hang on the hash map's order.
  std::set<std::string> phrases;
  for (const auto& [headword, at] : _entries) {
    if (headword.find(' ') != std::string::npos) phrases.insert(headword);
    for (const std::string& synonym : SynonymsOf(headword)) {
      if (synonym.find(' ') != std::string::npos) phrases.insert(synonym);
    }
  }
  return {phrases.begin(), phrases.end()};
}

// Reads the four parts of speech in turn. Near links stay within one file and are settled as it
// ends; derivations cross from one part to another, so they wait until all four are read.
Senses::Senses(const fs::path& folder) {
  // A derivation links a word of one sense to a word of another, by the place of each among
  // its sense's words: "+ 00375865 v 0401".
  struct Link {
    char Tag;
    uint64_t Offset;
    size_t Word;
    char ToTag;
    uint64_t ToOffset;
    size_t ToWord;
  };
  std::vector<Link> links;
  // An offset is unique only within its own file, hence the tag in the key.
  std::map<std::pair<char, uint64_t>, uint32_t> senseAt;
  for (const auto [part, tag] :
       {std::pair{"noun", 'n'}, {"verb", 'v'}, {"adj", 'a'}, {"adv", 'r'}}) {
    std::map<uint64_t, uint32_t> byOffset;
    // Has one entry for each sense kept from this file, in the same order, so entry i belongs to
    // sense first + i.
    std::vector<std::vector<uint64_t>> nearOffsets;
    const size_t first = _senses.size();
    for (const std::string& line : Split(ReadText(folder / fmt::format("data.{}", part)), "\n")) {
      // The licence at the top is indented.
      if (line.empty() || line.starts_with(' ')) continue;
      const size_t bar = line.find(" | ");
      const std::vector<std::string> fields =
          SplitAtAny(std::string_view(line).substr(0, bar), " ", EmptyPieces::Drop);
      if (fields.size() < 4) continue;
      Sense sense;
      // The count of words is hexadecimal, "0b" for 11, while the count of pointers further on is
      // decimal.
      const size_t words = std::stoul(fields[3], nullptr, 16);
      size_t at = 4;
      // Each word is followed by a number, which the step of two passes over: two words stand in
      // fields 4 and 6, and `at` ends on 8, the count of pointers.
      for (size_t w = 0; w < words && at < fields.size(); ++w, at += 2) {
        std::string word = Lower(fields[at]);
        word = word.substr(0, word.find('('));  // an adjective's "(a)" and the like
        std::ranges::replace(word, '_', ' ');
        sense.Words.push_back(std::move(word));
      }
      std::vector<uint64_t>& near = nearOffsets.emplace_back();
      if (at < fields.size()) {
        const size_t pointers = std::stoul(fields[at++]);
        // A pointer takes four fields: symbol, offset, part of speech and word places. The bound
        // stops at a line that is cut short.
        for (size_t p = 0; p < pointers && at + 3 < fields.size(); ++p, at += 4) {
          // Kinds, parts and likenesses within the same part of speech.
          const std::string& symbol = fields[at];
          const bool close = symbol == "@" || symbol == "~" || symbol == "&" || symbol == "@i" ||
                             symbol == "~i" || symbol.starts_with('#') || symbol.starts_with('%');
          // Satellite adjectives, marked s, stand in the same file as the others, so they count as
          // a.
          const char pointsTo = fields[at + 2][0] == 's' ? 'a' : fields[at + 2][0];
          // Kept as an offset for now, since the sense it names may come later in the file.
          if (close && pointsTo == tag) near.push_back(std::stoull(fields[at + 1]));
          // The four digits are two hexadecimal places counted from 1: "0401" links this sense's
          // fourth word to the other's first. Place 0 means the whole sense, which wordOf turns
          // down.
          if (symbol == "+" && fields[at + 3].size() == 4) {
            const std::string& words = fields[at + 3];
            links.push_back(
                {tag, std::stoull(fields[0]), std::stoul(words.substr(0, 2), nullptr, 16), pointsTo,
                 std::stoull(fields[at + 1]), std::stoul(words.substr(2), nullptr, 16)});
          }
        }
      }
      if (bar != std::string::npos) {
        for (std::u32string& word : WordsOf(line.substr(bar + 3))) {
          if (std::ranges::count(sense.Gloss, word) == 0) sense.Gloss.push_back(std::move(word));
        }
      }
      sense.Noun = tag == 'n';
      if (sense.Noun) _nouns.insert(sense.Words.begin(), sense.Words.end());
      // The size before the push is the index that this sense is about to get.
      byOffset[std::stoull(fields[0])] = static_cast<uint32_t>(_senses.size());
      senseAt[{tag, std::stoull(fields[0])}] = static_cast<uint32_t>(_senses.size());
      _senses.push_back(std::move(sense));
    }
    for (size_t i = 0; i < nearOffsets.size(); ++i) {
      for (const uint64_t offset : nearOffsets[i]) {
        if (const auto found = byOffset.find(offset); found != byOffset.end()) {
          _senses[first + i].Near.push_back(found->second);
        }
      }
    }
  }
  // Built only once the senses are complete; a word's senses come in reading order, those as a
  // noun first.
  for (uint32_t i = 0; i < _senses.size(); ++i) {
    for (const std::string& word : _senses[i].Words) _sensesOf[word].push_back(i);
  }
  // The family of a word is every word that its derivations reach, through one another: each
  // link joins two families, and the family's word is the one that the joins lead to.
  const auto root = [this](std::string word) {
    for (auto next = _family.find(word); next != _family.end() && next->second != word;
         next = _family.find(word)) {
      word = next->second;
    }
    return word;
  };
  // Gives null where the link names a whole sense, a sense or place that is not there, or a word
  // with a space or hyphen, so families hold single words only.
  const auto wordOf = [&](char tag, uint64_t offset, size_t index) -> const std::string* {
    const auto found = senseAt.find({tag, offset});
    if (found == senseAt.end() || index == 0) return nullptr;
    const std::vector<std::string>& words = _senses[found->second].Words;
    if (index > words.size() || words[index - 1].find_first_of(" -") != std::string::npos)
      return nullptr;
    return &words[index - 1];
  };
  for (const Link& link : links) {
    const std::string* from = wordOf(link.Tag, link.Offset, link.Word);
    const std::string* to = wordOf(link.ToTag, link.ToOffset, link.ToWord);
    if (!from || !to || *from == *to) continue;
    // A word new to the families leads itself at first; one already joined keeps its lead.
    _family.try_emplace(*from, *from);
    _family.try_emplace(*to, *to);
    const std::string a = root(*from);
    const std::string b = root(*to);
    // The smaller word leads, so that the same dictionary gives the same families.
    if (a != b) _family[std::max(a, b)] = std::min(a, b);
  }
  // Shortens every chain to one step, c to b to a becoming c to a, so that FamilyOf needs a single
  // lookup.
  for (auto& [word, lead] : _family) lead = root(word);
}

std::string Senses::FamilyOf(std::string_view word) const {
  const auto found = _family.find(std::string(word));
  return found == _family.end() ? std::string() : found->second;
}

// Not the same both ways round: only the glosses of `word` are read, so swapping the two may
// change the answer.
bool Senses::Relates(std::string_view word, std::string_view other, bool nounsOnly) const {
  const auto found = _sensesOf.find(std::string(word));
  if (found == _sensesOf.end()) return false;
  const auto holds = [&](const Sense& sense) { return std::ranges::count(sense.Words, other) > 0; };
  // The glosses are stored in board letters, so `other` is converted once for them, while sense
  // words are compared as given.
  const std::u32string letters = ToBoardLetters(other);
  for (const uint32_t i : found->second) {
    const Sense& sense = _senses[i];
    // Filtering the word's own senses is enough, since Near never leaves a part of speech.
    if (nounsOnly && !sense.Noun) continue;
    if (holds(sense) || std::ranges::count(sense.Gloss, letters) > 0) return true;
    if (std::ranges::any_of(sense.Near, [&](uint32_t near) { return holds(_senses[near]); }))
      return true;
  }
  return false;
}

// Comes in the hash map's order, unlike the thesaurus's sorted phrases.
std::vector<std::string> Senses::Phrases() const {
  std::vector<std::string> phrases;
  for (const auto& [word, senses] : _sensesOf) {
    if (word.find(' ') != std::string::npos) phrases.push_back(word);
  }
  return phrases;
}

// Looks only at the word's own senses, not at those near them. The set gives sorted words without
// repeats; hyphenated ones are kept.
std::vector<std::string> Senses::SenseMatesOf(std::string_view word) const {
  std::set<std::string> mates;
  const auto found = _sensesOf.find(std::string(word));
  if (found == _sensesOf.end()) return {};
  for (const uint32_t i : found->second) {
    for (const std::string& other : _senses[i].Words) {
      if (other != word && other.find(' ') == std::string::npos) mates.insert(other);
    }
  }
  return {mates.begin(), mates.end()};
}

// Joins the glosses of all the word's senses, each word once and in the order first met.
std::vector<std::u32string> Senses::GlossOf(std::string_view word) const {
  std::vector<std::u32string> gloss;
  const auto found = _sensesOf.find(std::string(word));
  if (found == _sensesOf.end()) return gloss;
  for (const uint32_t i : found->second) {
    for (const std::u32string& letters : _senses[i].Gloss) {
      if (std::ranges::count(gloss, letters) == 0) gloss.push_back(letters);
    }
  }
  return gloss;
}

// Only the word list and its affix file are required. The rest is left empty when its file is
// absent, so callers must test the optionals.
Dictionaries ReadDictionaries(const fs::path& folder, const std::string& locale) {
  Dictionaries dictionaries{.Locale = locale};
  const fs::path spelling = folder / "hunspell";
  const fs::path own = spelling / (locale + ".dic");
  dictionaries.Words.emplace(spelling / (locale + ".aff"), own);
  const fs::path thesaurus = folder / "mythes" / fmt::format("th_{}_v2.dat", locale);
  if (fs::exists(thesaurus)) dictionaries.Synonyms.emplace(thesaurus);
  // The noun file stands for the whole folder: if it is there, the constructor also needs the
  // other three and throws without them.
  if (locale.starts_with("en") && fs::exists(folder / "wordnet" / "data.noun")) {
    dictionaries.Meanings.emplace(folder / "wordnet");
  }
  // Debian may ship a region's list as a link to another's: only a list of its own tells apart.
  const std::string language = locale.substr(0, locale.find('_'));
  // Resolved paths show when two names lead to one file. Starting with the locale's own keeps a
  // link to it out of the other regions.
  std::set<fs::path> seen{fs::canonical(own)};
  for (const auto& file : fs::directory_iterator(spelling)) {
    // The language must be followed by an underscore: for es_ES, "es_MX" is another region, while
    // "es" or a longer code that begins with es is not.
    const std::string name = file.path().stem().string();
    if (file.path().extension() != ".dic" || name == locale || !name.starts_with(language + "_"))
      continue;
    // Of several names for one file, the first that the directory yields is kept, and that order
    // is not fixed.
    if (!seen.insert(fs::canonical(file.path())).second) continue;
    dictionaries.OtherRegions.emplace_back(name,
                                           WordForms(spelling / (name + ".aff"), file.path()));
  }
  return dictionaries;
}

}  // namespace tessary::boards

#include "rally/routes/route_syntax.h"

#include "common/utf8.h"
#include "rally/routes/printable_text.h"
#include "rally/routes/text_key.h"

namespace rally::routes {

namespace {

constexpr bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

// The part of the text without the blanks around it.
std::string_view WithoutBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The columns (in characters, from 1) of byte offsets in a valid UTF-8
// line, counted on from the last offset asked, so that a line of a hundred
// thousand items is counted once and not once an item.
class LineColumns {
 public:
  LineColumns(std::string_view line, std::size_t lineNumber) : line_(line), number_(lineNumber) {}

  std::string_view Line() const { return line_; }
  std::size_t Number() const { return number_; }

  std::size_t At(std::size_t offset) {
    if (offset < offset_) offset_ = characters_ = 0;
    characters_ += Utf8CharacterCount(line_.substr(offset_, offset - offset_));
    offset_ = offset;
    return characters_ + 1;
  }

  // The part of line[from, to) without the blanks around it, with its place.
  PlacedText Trimmed(std::size_t from, std::size_t to) {
    const std::string_view part = WithoutBlanks(line_.substr(from, to - from));
    const std::size_t offset =
        part.empty() ? from : static_cast<std::size_t>(part.data() - line_.data());
    return {part, number_, line_, offset, At(offset)};
  }

 private:
  std::string_view line_;
  std::size_t number_;
  std::size_t offset_ = 0;
  std::size_t characters_ = 0;
};

// The first line of the text and the rest after its end (LF, CR LF or CR).
std::string_view TakeLine(std::string_view& text) {
  const std::size_t end = text.find_first_of("\r\n");
  const std::string_view line = text.substr(0, end);
  if (end == std::string_view::npos)
    text = {};
  else
    text.remove_prefix(end + (text.substr(end, 2) == "\r\n" ? 2 : 1));
  return line;
}

std::string_view WithoutByteOrderMark(std::string_view text) {
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  return text;
}

enum class Item { Name, Start, Bonus, Ride };

struct Keyword {
  std::string_view Word;  // already in comparison form
  Item Kind;
  scoring::TrainKind Train;
};

// The words before the colon, compared as station names are: "JMÉNO:" and
// "jmeno:" both name the participant.
constexpr Keyword kKeywords[] = {
    {"jméno", Item::Name, scoring::TrainKind::Stopping},
    {"jmeno", Item::Name, scoring::TrainKind::Stopping},
    {"start", Item::Start, scoring::TrainKind::Stopping},
    {"bonifikace", Item::Bonus, scoring::TrainKind::Stopping},
    {"os", Item::Ride, scoring::TrainKind::Stopping},
    {"sp", Item::Ride, scoring::TrainKind::SemiFast},
    {"r", Item::Ride, scoring::TrainKind::Express},
};

const Keyword* FindKeyword(std::string_view written) {
  const std::string key = ComparisonKey(written);
  for (const Keyword& keyword : kKeywords)
    if (keyword.Word == key) return &keyword;
  return nullptr;
}

class SyntaxReader {
 public:
  explicit SyntaxReader(RouteErrors& errors) : errors_(errors) {}

  RouteSyntax Read(std::string_view text) {
    text = WithoutByteOrderMark(text);
    for (std::size_t lineNumber = 1; !text.empty(); ++lineNumber) {
      LineColumns line(TakeLine(text), lineNumber);
      ReadLine(line);
    }
    if (continuing_)
      errors_.Add(openComma_.Line, openComma_.Column(), "Jízda končí čárkou: chybí další stanice.");
    return std::move(syntax_);
  }

 private:
  void ReadLine(LineColumns& columns) {
    const std::string_view line = columns.Line();
    const std::size_t lineNumber = columns.Number();
    std::size_t end = line.find('#');
    if (end == std::string_view::npos) end = line.size();
    while (end > 0 && IsBlank(line[end - 1])) --end;
    if (end == 0) return;  // empty, or only a comment

    if (continuing_) {
      ReadEntries(columns, 0, end);
      return;
    }
    const std::size_t colon = line.substr(0, end).find(':');
    const PlacedText firstWord = columns.Trimmed(0, colon == std::string_view::npos ? end : colon);
    if (colon == std::string_view::npos) {
      errors_.Add(lineNumber, firstWord.Column(),
                  "Chybí druh vlaku: řádek jízdy začíná Os:, Sp: nebo R:.");
      return;
    }
    const Keyword* keyword = FindKeyword(firstWord.Text);
    if (keyword == nullptr) {
      if (firstWord.Text.empty())
        errors_.Add(lineNumber, columns.At(colon),
                    "Chybí druh vlaku: řádek jízdy začíná Os:, Sp: nebo R:.");
      else
        errors_.Add(lineNumber, firstWord.Column(), [&] {
          return "Neznámý druh vlaku nebo údaj " + QuotedText(firstWord.Text) +
                 ": platí Os, Sp, R, Jméno, Start a Bonifikace.";
        });
      return;
    }
    switch (keyword->Kind) {
      case Item::Name:
        Single(syntax_.Name, firstWord, columns.Trimmed(colon + 1, end));
        break;
      case Item::Start:
        Single(syntax_.Start, firstWord, columns.Trimmed(colon + 1, end));
        break;
      case Item::Bonus:
        Single(syntax_.Bonus, firstWord, columns.Trimmed(colon + 1, end));
        break;
      case Item::Ride:
        syntax_.Rides.push_back({keyword->Train, firstWord, {}});
        ReadEntries(columns, colon + 1, end);
        break;
    }
  }

  // Name, start and bonus are given once.
  void Single(std::optional<PlacedText>& item, const PlacedText& word, PlacedText value) {
    if (item) {
      errors_.Add(word.Line, word.Column(), [&] {
        return "Údaj " + QuotedText(word.Text) + " je uveden podruhé (poprvé na řádku " +
               std::to_string(item->Line) + ").";
      });
      return;
    }
    item = std::move(value);
  }

  // The stations of line[from, to), separated by commas, into the last ride.
  // "Os:" alone is a ride without stations, which the walk reports.
  void ReadEntries(LineColumns& columns, std::size_t from, std::size_t to) {
    const std::string_view line = columns.Line();
    std::vector<PlacedText>& entries = syntax_.Rides.back().Entries;
    continuing_ = false;
    if (WithoutBlanks(line.substr(from, to - from)).empty()) return;
    for (;;) {
      const std::size_t comma = line.substr(0, to).find(',', from);
      const std::size_t stop = comma == std::string_view::npos ? to : comma;
      PlacedText entry = columns.Trimmed(from, stop);
      if (entry.Text.empty()) {
        errors_.Add(entry.Line, entry.Column(), "Chybí název stanice.");
      } else {
        entries.push_back(std::move(entry));
      }
      if (comma == std::string_view::npos) return;
      if (comma + 1 == to) {
        // A comma at the end: the ride goes on on the next line.
        continuing_ = true;
        openComma_ = {{}, columns.Number(), line, comma, columns.At(comma)};
        return;
      }
      from = comma + 1;
    }
  }

  RouteErrors& errors_;
  RouteSyntax syntax_;
  bool continuing_ = false;
  PlacedText openComma_;
};

}  // namespace

std::optional<RouteError> NotUtf8Fault(std::string_view text) {
  std::string_view rest = WithoutByteOrderMark(text);
  for (std::size_t lineNumber = 1; !rest.empty(); ++lineNumber) {
    const std::string_view line = TakeLine(rest);
    for (std::size_t i = 0; i < line.size();) {
      const Utf8Char c = DecodeUtf8(line.substr(i));
      if (c.What != Utf8Char::Kind::Character)
        return RouteError{"", lineNumber, 1 + Utf8CharacterCount(line.substr(0, i)),
                          "Text není v kódování UTF-8; uložte soubor jako UTF-8."};
      i += c.Length;
    }
  }
  return std::nullopt;
}

RouteSyntax ReadRouteSyntax(std::string_view text, RouteErrors& errors) {
  if (auto fault = NotUtf8Fault(text)) {
    errors.Add(fault->Line, fault->Column, std::move(fault->Message));
    return {};
  }
  return ReadUtf8RouteSyntax(text, errors);
}

RouteSyntax ReadUtf8RouteSyntax(std::string_view utf8, RouteErrors& errors) {
  return SyntaxReader(errors).Read(utf8);
}

RouteSyntax ReadRouteSyntax(std::string_view text, std::vector<RouteError>& errors) {
  RouteErrors kept;
  RouteSyntax syntax = ReadRouteSyntax(text, kept);
  for (RouteError& error : kept.Take()) errors.push_back(std::move(error));
  return syntax;
}

}  // namespace rally::routes

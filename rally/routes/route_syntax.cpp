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

// The column (in characters, from 1) of a byte offset in a valid UTF-8 line.
std::size_t ColumnAt(std::string_view line, std::size_t offset) {
  return 1 + Utf8CharacterCount(line.substr(0, offset));
}

// Byte offset of the first malformed sequence, or npos.
std::size_t MalformedAt(std::string_view line) {
  for (std::size_t i = 0; i < line.size();) {
    const Utf8Char c = DecodeUtf8(line.substr(i));
    if (c.What != Utf8Char::Kind::Character) return i;
    i += c.Length;
  }
  return std::string_view::npos;
}

// The part of line[from, to) without the blanks around it, with its place.
PlacedText Trimmed(std::string_view line, std::size_t lineNumber, std::size_t from,
                   std::size_t to) {
  const std::string_view part = WithoutBlanks(line.substr(from, to - from));
  if (part.empty()) return {{}, lineNumber, line, from};
  return {part, lineNumber, line, static_cast<std::size_t>(part.data() - line.data())};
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
  explicit SyntaxReader(std::vector<RouteError>& errors) : errors_(errors) {}

  RouteSyntax Read(std::string_view text) {
    if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark)
      text.remove_prefix(kByteOrderMark.size());
    std::size_t lineNumber = 0;
    while (!text.empty()) {
      const std::size_t end = text.find_first_of("\r\n");
      const std::string_view line = text.substr(0, end);
      ++lineNumber;
      if (end == std::string_view::npos)
        text = {};
      else
        text.remove_prefix(end + (text.substr(end, 2) == "\r\n" ? 2 : 1));
      if (const std::size_t bad = MalformedAt(line); bad != std::string_view::npos) {
        Error(lineNumber, ColumnAt(line, bad),
              "Text není v kódování UTF-8; uložte soubor jako UTF-8.");
        break;
      }
      ReadLine(line, lineNumber);
    }
    if (continuing_)
      Error(openComma_.Line, openComma_.Column(), "Jízda končí čárkou: chybí další stanice.");
    return std::move(syntax_);
  }

 private:
  void Error(std::size_t line, std::size_t column, std::string message) {
    errors_.push_back({"", line, column, std::move(message)});
  }

  void ReadLine(std::string_view line, std::size_t lineNumber) {
    std::size_t end = line.find('#');
    if (end == std::string_view::npos) end = line.size();
    while (end > 0 && IsBlank(line[end - 1])) --end;
    if (end == 0) return;  // empty, or only a comment

    if (continuing_) {
      ReadEntries(line, lineNumber, 0, end);
      return;
    }
    const std::size_t colon = line.substr(0, end).find(':');
    const PlacedText firstWord =
        Trimmed(line, lineNumber, 0, colon == std::string_view::npos ? end : colon);
    if (colon == std::string_view::npos) {
      Error(lineNumber, firstWord.Column(),
            "Chybí druh vlaku: řádek jízdy začíná Os:, Sp: nebo R:.");
      return;
    }
    const Keyword* keyword = FindKeyword(firstWord.Text);
    if (keyword == nullptr) {
      if (firstWord.Text.empty())
        Error(lineNumber, ColumnAt(line, colon),
              "Chybí druh vlaku: řádek jízdy začíná Os:, Sp: nebo R:.");
      else
        Error(lineNumber, firstWord.Column(),
              "Neznámý druh vlaku nebo údaj " + QuotedText(firstWord.Text) +
                  ": platí Os, Sp, R, Jméno, Start a Bonifikace.");
      return;
    }
    switch (keyword->Kind) {
      case Item::Name:
        Single(syntax_.Name, firstWord, Trimmed(line, lineNumber, colon + 1, end));
        break;
      case Item::Start:
        Single(syntax_.Start, firstWord, Trimmed(line, lineNumber, colon + 1, end));
        break;
      case Item::Bonus:
        Single(syntax_.Bonus, firstWord, Trimmed(line, lineNumber, colon + 1, end));
        break;
      case Item::Ride:
        syntax_.Rides.push_back({keyword->Train, firstWord, {}});
        ReadEntries(line, lineNumber, colon + 1, end);
        break;
    }
  }

  // Name, start and bonus are given once.
  void Single(std::optional<PlacedText>& item, const PlacedText& word, PlacedText value) {
    if (item) {
      Error(word.Line, word.Column(),
            "Údaj " + QuotedText(word.Text) + " je uveden podruhé (poprvé na řádku " +
                std::to_string(item->Line) + ").");
      return;
    }
    item = std::move(value);
  }

  // The stations of line[from, to), separated by commas, into the last ride.
  // "Os:" alone is a ride without stations, which the walk reports.
  void ReadEntries(std::string_view line, std::size_t lineNumber, std::size_t from,
                   std::size_t to) {
    std::vector<PlacedText>& entries = syntax_.Rides.back().Entries;
    continuing_ = false;
    if (Trimmed(line, lineNumber, from, to).Text.empty()) return;
    for (;;) {
      const std::size_t comma = line.substr(0, to).find(',', from);
      const std::size_t stop = comma == std::string_view::npos ? to : comma;
      PlacedText entry = Trimmed(line, lineNumber, from, stop);
      if (entry.Text.empty()) {
        Error(entry.Line, entry.Column(), "Chybí název stanice.");
      } else {
        entries.push_back(std::move(entry));
      }
      if (comma == std::string_view::npos) return;
      if (comma + 1 == to) {
        // A comma at the end: the ride goes on on the next line.
        continuing_ = true;
        openComma_ = {{}, lineNumber, line, comma};
        return;
      }
      from = comma + 1;
    }
  }

  std::vector<RouteError>& errors_;
  RouteSyntax syntax_;
  bool continuing_ = false;
  PlacedText openComma_;
};

}  // namespace

std::size_t PlacedText::Column() const {
  return ColumnAt(LineText, Offset);
}

RouteSyntax ReadRouteSyntax(std::string_view text, std::vector<RouteError>& errors) {
  return SyntaxReader(errors).Read(text);
}

}  // namespace rally::routes

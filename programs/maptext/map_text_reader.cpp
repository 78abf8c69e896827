/*
 * Builds a station table from the text form, one line at a time. MapFromText splits the text,
 * skips comments and empty lines and passes each other line to ReadStation, which takes it apart
 * with a LineReader: number, two quoted texts, then items in any order. Helpers below it throw a
 * LineFault at the first thing wrong; MapFromText catches it and adds the line number. Reading
 * stops there, so one call reports one fault.
 */
#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

#include "common/kamenicky.h"
#include "common/utf8.h"
#include "programs/maptext/map_text.h"
#include "programs/maptext/map_text_syntax.h"
#include "programs/maptext/visible_bytes.h"

namespace rally {

namespace {

// A fault in the line being read; the reader adds the line number.
struct LineFault {
  std::string Message;
};

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

// Takes the text only if all of it is a decimal number up to max. from_chars accepts no blanks or
// sign for an unsigned value and reports overflow; "12x" is refused because parsing ends before
// the x.
std::optional<std::uint32_t> WholeNumber(std::string_view text, std::uint32_t max) {
  std::uint32_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size() || value > max)
    return std::nullopt;
  return value;
}

// The value 0 to 15, or -1 for any other character, which callers must test before computing with
// it.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// Two digits make a byte: "4A" gives 4 * 16 + 10 = 74. A bad digit ends the loop early and an odd
// digit is never read, so in both cases twice the byte count differs from the text's length and
// the fault is thrown. An empty text gives no bytes.
std::string HexBytes(std::string_view hex, std::string_view key) {
  std::string bytes;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
    const int high = HexDigit(hex[i]), low = HexDigit(hex[i + 1]);
    if (high < 0 || low < 0) break;
    bytes += static_cast<char>(high * 16 + low);
  }
  if (bytes.size() * 2 != hex.size())
    throw LineFault{std::string(key) + " chce dvojice šestnáctkových číslic"};
  return bytes;
}

// One UTF-8 character at text[i]; advances i. Only characters of the code
// page are taken.
char KamenickyCharacterAt(std::string_view text, std::size_t& i) {
  const Utf8Char decoded = DecodeUtf8(text.substr(i));
  if (decoded.What != Utf8Char::Kind::Character) throw LineFault{"neplatný zápis UTF-8"};
  i += decoded.Length;
  const char32_t c = decoded.Code;
  // Character zero is refused like one missing from the code page; a zero byte has to be written
  // as \x00.
  const int byte = c == 0 ? -1 : KamenickyFromUnicode(c);
  if (byte < 0) {
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
    throw LineFault{std::string("znak ") + code + " není v kódové stránce Kamenických" +
                    " (řídicí bajt zapište jako \\xHH)"};
  }
  return static_cast<char>(byte);
}

// Splits a line into items at blanks; a quoted item may hold blanks.
class LineReader {
 public:
  // Keeps a view of the line, and Word returns views into it, so the line must outlive both.
  explicit LineReader(std::string_view line) : line_(line) {}

  // Blanks are skipped first, so those at the end of a line do not count as one more item.
  bool AtEnd() {
    SkipBlanks();
    return pos_ == line_.size();
  }

  // Quotes mean nothing here, so an item read this way ends at the first blank. At the end of the
  // line the result is empty.
  std::string_view Word() {
    SkipBlanks();
    const std::size_t start = pos_;
    while (pos_ < line_.size() && !IsBlank(line_[pos_])) ++pos_;
    return line_.substr(start, pos_ - start);
  }

  // A quoted text as Kamenický bytes.
  std::string Quoted(std::string_view what) {
    SkipBlanks();
    if (pos_ == line_.size() || line_[pos_] != '"')
      throw LineFault{"chybí " + std::string(what) + " v uvozovkách"};
    ++pos_;
    std::string bytes;
    for (;;) {
      if (pos_ == line_.size()) throw LineFault{"chybí konec uvozovek"};
      const char c = line_[pos_];
      if (c == '"') break;
      if (c != '\\') {
        bytes += KamenickyCharacterAt(line_, pos_);
        continue;
      }
      // Each look ahead is checked against the line's length first, so a backslash near the end
      // falls through to the fault instead of reading past it.
      if (pos_ + 1 < line_.size() && (line_[pos_ + 1] == '"' || line_[pos_ + 1] == '\\')) {
        bytes += line_[pos_ + 1];
        pos_ += 2;
      } else if (pos_ + 3 < line_.size() && line_[pos_ + 1] == 'x' &&
                 HexDigit(line_[pos_ + 2]) >= 0 && HexDigit(line_[pos_ + 3]) >= 0) {
        // \x41 gives 4 * 16 + 1 = 65. The byte is stored as it is, without the code page, so this
        // form can express the ones no character stands for.
        bytes += static_cast<char>(HexDigit(line_[pos_ + 2]) * 16 + HexDigit(line_[pos_ + 3]));
        pos_ += 4;
      } else {
        throw LineFault{"po \\ smí být jen \", \\ nebo xHH"};
      }
    }
    ++pos_;
    // A blank or the line's end must follow, so "A""B" is refused instead of being read as two
    // texts.
    if (pos_ < line_.size() && !IsBlank(line_[pos_])) throw LineFault{"za uvozovkami chybí mezera"};
    return bytes;
  }

 private:
  void SkipBlanks() {
    while (pos_ < line_.size() && IsBlank(line_[pos_])) ++pos_;
  }

  std::string_view line_;
  std::size_t pos_ = 0;
};

template <std::size_t N>
void StoreField(std::string_view bytes, std::string_view what, std::uint8_t& length,
                std::array<char, N>& chars) {
  // The bytes are already Kamenický, one for each character, so the size can be reported as a
  // number of characters.
  if (bytes.size() > N)
    throw LineFault{std::string(what) + " má " + std::to_string(bytes.size()) +
                    " znaků, nejvýš smí mít " + std::to_string(N)};
  length = static_cast<std::uint8_t>(bytes.size());
  std::copy(bytes.begin(), bytes.end(), chars.begin());
}

// Extra items: the raw length byte of a field and the bytes behind its value.
template <std::size_t N>
void StoreFieldExtras(const std::optional<std::uint32_t>& length,
                      const std::optional<std::string>& rest, std::string_view lengthKey,
                      std::string_view restKey, std::uint8_t& fieldLength,
                      std::array<char, N>& chars) {
  // Must run after StoreField, whose length is the one checked here. A raw length is taken only
  // for a full field and only above N: with N = 20, a text of 20 characters may carry 25, while 15
  // would contradict the text.
  if (length) {
    if (fieldLength != N)
      throw LineFault{std::string(lengthKey) + " smí stát jen u textu s " + std::to_string(N) +
                      " znaky"};
    if (*length <= N)
      throw LineFault{std::string(lengthKey) + " musí být větší než " + std::to_string(N)};
    fieldLength = static_cast<std::uint8_t>(*length);
  }
  if (rest) {
    // The length may have just been raised above N, so it is capped before it serves as a
    // position. With N = 20, a text of 5 needs exactly 15 more bytes, and a full field needs none.
    const std::size_t used = std::min<std::size_t>(fieldLength, N);
    if (rest->size() != N - used)
      throw LineFault{std::string(restKey) + " má mít " + std::to_string(N - used) + " bajtů"};
    std::copy(rest->begin(), rest->end(), chars.begin() + static_cast<std::ptrdiff_t>(used));
  }
}

StationRecord ReadStation(std::string_view line, std::size_t expectedNumber) {
  LineReader reader(line);
  const std::string_view numberText = reader.Word();
  const auto number = WholeNumber(numberText, kMaxStationNumber);
  if (!number) throw LineFault{"řádek nezačíná číslem stanice"};
  // A station's number is its place in the table, so a gap, a repeat or a swapped line is refused.
  if (*number != expectedNumber)
    throw LineFault{"čekám stanici číslo " + std::to_string(expectedNumber) + ", ne " +
                    std::string(numberText)};

  StationRecord station;
  StoreField(reader.Quoted("název"), "název", station.NameLength, station.NameChars);
  StoreField(reader.Quoted("zkratka"), "zkratka", station.AbbreviationLength,
             station.AbbreviationChars);

  // Marks the directions already given, so that a second link cannot silently replace the first.
  std::array<bool, kDirectionCount> seen{};
  std::optional<std::uint32_t> nameLength, abbreviationLength;
  std::optional<std::string> nameRest, abbreviationRest, reserved;
  while (!reader.AtEnd()) {
    const std::string_view item = reader.Word();
    const auto equals = item.find('=');
    if (equals == std::string_view::npos)
      throw LineFault{"položka „" + VisibleBytes(item) + "“ nemá tvar SMĚR=soused/km"};
    // Directions are compared in upper case, so "sv=2/24" works. The keys of the extra items are
    // matched further down as they were typed.
    const std::string key(AsciiUpper(item.substr(0, equals)));
    const std::string_view value = item.substr(equals + 1);
    const auto direction = std::find_if(kDirections.begin(), kDirections.end(),
                                        [&](Direction d) { return DirectionLabel(d) == key; });
    if (direction != kDirections.end()) {
      if (seen[SlotOf(*direction)]) throw LineFault{"směr " + key + " je uveden dvakrát"};
      seen[SlotOf(*direction)] = true;
      const auto slash = value.find('/');
      // For "SV=10/24" the slash is at 2 of the value, giving neighbour 10 and 24 km. Without a
      // slash the neighbour is read from the whole value, but km stays empty and the item is
      // refused.
      const auto neighbour = WholeNumber(value.substr(0, slash), kMaxStationNumber);
      const auto km = slash == std::string_view::npos ? std::nullopt
                                                      : WholeNumber(value.substr(slash + 1), 255);
      if (!neighbour || !km)
        throw LineFault{"spoj „" + VisibleBytes(item) +
                        "“: soused 0 až 65535 a lomítko a vzdálenost 0 až 255 km"};
      station.Link(*direction) = {static_cast<std::uint16_t>(*neighbour),
                                  static_cast<std::uint8_t>(*km)};
      continue;
    }
    const std::string_view rawKey = item.substr(0, equals);
    if (rawKey == map_text::kNameLengthKey || rawKey == map_text::kAbbreviationLengthKey) {
      // Extra items are just collected in the loop. How many rest bytes are right depends on the
      // length, which may come later on the line.
      const auto length = WholeNumber(value, 255);
      if (!length) throw LineFault{std::string(rawKey) + " chce číslo 0 až 255"};
      (rawKey == map_text::kNameLengthKey ? nameLength : abbreviationLength) = length;
    } else if (rawKey == map_text::kNameRestKey) {
      nameRest = HexBytes(value, rawKey);
    } else if (rawKey == map_text::kAbbreviationRestKey) {
      abbreviationRest = HexBytes(value, rawKey);
    } else if (rawKey == map_text::kReservedKey) {
      reserved = HexBytes(value, rawKey);
      if (reserved->size() != kReservedSize)
        throw LineFault{std::string(rawKey) + " má mít " + std::to_string(kReservedSize) +
                        " bajtů"};
    } else {
      throw LineFault{"neznámý směr nebo položka „" + VisibleBytes(rawKey) + "“"};
    }
  }
  // Applied once all items are known, so their order on the line does not matter.
  StoreFieldExtras(nameLength, nameRest, map_text::kNameLengthKey, map_text::kNameRestKey,
                   station.NameLength, station.NameChars);
  StoreFieldExtras(abbreviationLength, abbreviationRest, map_text::kAbbreviationLengthKey,
                   map_text::kAbbreviationRestKey, station.AbbreviationLength,
                   station.AbbreviationChars);
  if (reserved) std::copy(reserved->begin(), reserved->end(), station.Reserved.begin());
  return station;
}

}  // namespace

// The table is emptied first. After a fault it holds the stations read before it, so a caller must
// not use it when the result is false.
bool MapFromText(std::string_view text, StationTable& table, MapTextError& error) {
  table = StationTable{};
  // Editors may put a UTF-8 byte order mark at the start; left there, the first line would not
  // begin with a number or a #.
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  // Counts skipped lines too, so a message points to the line seen in an editor, not to the
  // station's number.
  std::size_t lineNumber = 0;
  while (!text.empty()) {
    ++lineNumber;
    const auto end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // A last line without LF takes all that is left, which empties the text and ends the loop.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (line.ends_with('\r')) line.remove_suffix(1);
    const auto first = line.find_first_not_of(" \t");
    if (first == std::string_view::npos || line[first] == '#') continue;
    // Tested after the skip above, so comments and empty lines may still follow the last station a
    // full map can hold.
    if (table.StationCount == kMaxStationNumber) {
      error = {lineNumber, "mapa smí mít nejvýš " + std::to_string(kMaxStationNumber) + " stanic"};
      return false;
    }
    try {
      table.Records.push_back(ReadStation(line, table.StationCount + 1));
    } catch (const LineFault& fault) {
      error = {lineNumber, fault.Message};
      return false;
    }
    // Raised only after the record is stored, so the count matches the records and the next line
    // is expected to carry count + 1.
    ++table.StationCount;
  }
  return true;
}

}  // namespace rally

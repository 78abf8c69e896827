/*
 * Turns a station table into editable text: two comment lines, then one line per station with its
 * number, quoted name, quoted abbreviation and optional KEY=value items. MapToText fixes the width
 * of the number column and calls StationLine for records 1 to StationCount. StationLine gathers
 * the items first, since their presence decides whether the abbreviation is padded. What the plain
 * values cannot show, such as bytes left behind a short name, goes into extra items, so that the
 * text can be read back to the same record.
 */
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "common/kamenicky.h"
#include "common/numbers.h"
#include "common/utf8.h"
#include "programs/maptext/map_text.h"
#include "programs/maptext/map_text_syntax.h"

namespace rally {

namespace {

// Columns of the name and abbreviation items (quotes included), so that the
// links of a map line up.
constexpr std::size_t kNameColumns = 23;
constexpr std::size_t kAbbreviationColumns = 11;

std::string Hex(const unsigned char* bytes, std::size_t count) {
  std::string out;
  for (std::size_t i = 0; i < count; ++i) {
    char pair[3];
    // The bytes have to be unsigned: a negative char would be widened and print more than two
    // digits.
    std::snprintf(pair, sizeof pair, "%02X", bytes[i]);
    out += pair;
  }
  return out;
}

// Control bytes, and 0xFF, which shows as an invisible blank, are written as
// escapes; every other byte as its character.
std::string Quoted(std::string_view kamenicky) {
  std::string out = "\"";
  for (const char ch : kamenicky) {
    const auto b = static_cast<unsigned char>(ch);
    if (ch == '"' || ch == '\\') {
      out += '\\';
      out += ch;
    } else if (b < 0x20 || b == 0x7F || b == 0xFF) {
      out += "\\x" + Hex(&b, 1);
    } else {
      out += KamenickyToUtf8(std::string_view(&ch, 1));
    }
  }
  return out + "\"";
}

std::string PaddedItem(const std::string& utf8, std::size_t columns) {
  // Width is counted in characters, not bytes: "Kolín" with its quotes is 7 characters in 8 bytes
  // and gets 16 blanks. A longer item is left whole and pushes the rest of its line to the right.
  const std::size_t used = Utf8CharacterCount(utf8);
  return used < columns ? utf8 + Spaces(columns - used) : utf8;
}

// The length byte when it lies beyond the field, and the characters left
// behind the value when they are not all zero.
template <std::size_t N>
void AppendFieldExtras(std::vector<std::string>& items, std::uint8_t length,
                       const std::array<char, N>& chars, std::string_view lengthKey,
                       std::string_view restKey) {
  if (length > N) items.push_back(std::string(lengthKey) + "=" + std::to_string(length));
  // A length byte of 30 in a 20-byte field gives used = 20, so nothing counts as left over and
  // only the length item is written.
  const std::size_t used = std::min<std::size_t>(length, N);
  const auto* rest = reinterpret_cast<const unsigned char*>(chars.data()) + used;
  // The whole rest is written, zeros included, so its size follows from the value: 5 characters in
  // a field of 20 leave 15 bytes, 30 digits.
  if (std::any_of(rest, rest + (N - used), [](unsigned char b) { return b != 0; }))
    items.push_back(std::string(restKey) + "=" + Hex(rest, N - used));
}

std::string StationLine(const StationRecord& station, std::size_t number, std::size_t width) {
  std::vector<std::string> items;
  for (const Direction d : kDirections) {
    const StationLink& link = station.Link(d);
    // Only a link with both numbers zero is left out; neighbour 0 with 5 km still appears, as 0/5.
    if (link.Neighbour == 0 && link.DistanceKm == 0) continue;
    items.push_back(std::string(DirectionLabel(d)) + "=" + std::to_string(link.Neighbour) + "/" +
                    std::to_string(link.DistanceKm));
  }
  AppendFieldExtras(items, station.NameLength, station.NameChars, map_text::kNameLengthKey,
                    map_text::kNameRestKey);
  AppendFieldExtras(items, station.AbbreviationLength, station.AbbreviationChars,
                    map_text::kAbbreviationLengthKey, map_text::kAbbreviationRestKey);
  const auto& reserved = station.Reserved;
  if (std::any_of(reserved.begin(), reserved.end(), [](std::uint8_t b) { return b != 0; }))
    items.push_back(std::string(map_text::kReservedKey) + "=" +
                    Hex(reserved.data(), reserved.size()));

  std::string line = RightAligned(static_cast<std::int64_t>(number), width) + " " +
                     PaddedItem(Quoted(station.Name()), kNameColumns) + " ";
  const std::string abbreviation = Quoted(station.Abbreviation());
  // Without items the abbreviation ends the line, and padding it would leave trailing blanks.
  line += items.empty() ? abbreviation : PaddedItem(abbreviation, kAbbreviationColumns);
  for (const std::string& item : items) line += " " + item;
  return line + "\n";
}

}  // namespace

std::string MapToText(const StationTable& table) {
  const std::size_t count = table.StationCount;
  std::string text = "# Počet stanic: " + std::to_string(count) +
                     ". Řádek: číslo \"název\" \"zkratka\" SMĚR=soused/km ...\n"
                     "# Směry: S SV V JV J JZ Z SZ (od severu po směru hodinových ručiček).\n";
  const std::size_t width = std::to_string(count).size();
  for (std::size_t k = 1; k <= count; ++k) text += StationLine(table.Records[k], k, width);
  return text;
}

}  // namespace rally

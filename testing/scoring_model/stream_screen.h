// karot's terminal output replayed onto rows that never scroll away: every
// row the run wrote, in order, as it stood at the end (a row written again,
// as a re-classed ride line is, shows its last text). It knows what the
// terminal console sends: text, CR, LF, the bell, colours, column moves,
// the row above, and a clear, which starts a fresh page below the rows so
// far.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace rally::model {

class StreamScreen {
 public:
  explicit StreamScreen(std::string_view utf8);

  std::size_t RowCount() const { return rows_.size(); }
  // UTF-8, trailing blanks dropped.
  std::string Row(std::size_t row) const;
  // The characters of columns first..first+count-1 (from 1), UTF-8.
  std::string Columns(std::size_t row, std::size_t first, std::size_t count) const;
  // The SGR number of the background a cell was written in (40 to 47), -1
  // for one never written.
  int Background(std::size_t row, std::size_t column) const;

 private:
  void Put(char32_t c);
  void Sequence(std::string_view parameters, char final);
  void Colours(std::string_view parameters);

  std::vector<std::u32string> rows_{1};
  std::vector<std::vector<int>> backgrounds_{1};
  int background_ = -1;
  std::size_t page_ = 0;  // the first row of the current page
  std::size_t row_ = 0;
  std::size_t column_ = 0;
};

}  // namespace rally::model

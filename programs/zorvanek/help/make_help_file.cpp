// Turns the UTF-8 source of the help topics file into the Kamenický file the
// editor reads, with CR LF line ends. Fails on a character the code page lacks,
// so a typo cannot silently drop a letter.
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "common/kamenicky.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: make_help_file SOURCE.txt TARGET.hlp\n";
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::cerr << argv[1] << ": cannot open\n";
    return 1;
  }
  std::ostringstream out;
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::string converted = rally::Utf8ToKamenicky(line);
    if (rally::KamenickyToUtf8(converted) != line) {
      std::cerr << argv[1] << ":" << number << ": character outside the Kamenický code page\n";
      return 1;
    }
    out << converted << "\r\n";
  }
  std::ofstream target(argv[2], std::ios::binary | std::ios::trunc);
  target << out.str();
  target.close();
  if (!target) {
    std::cerr << argv[2] << ": cannot write\n";
    return 1;
  }
  return 0;
}

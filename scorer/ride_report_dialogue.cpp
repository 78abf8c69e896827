#include <fcntl.h>

#include <string>

#include "common/kamenicky.h"
#include "common/map_file.h"
#include "common/unique_fd.h"
#include "scorer/questions.h"
#include "scorer/ride_report.h"

namespace rally::scorer {

namespace {

// 0 once the whole file is written and closed, else the errno.
int WriteReportFile(const std::string& fileName, const std::string& bytes) {
  UniqueFd fd(::open(fileName.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
  if (!fd.Valid()) return errno;
  if (const int err = WriteAll(fd.Get(), bytes.data(), bytes.size())) return err;
  return fd.Close();
}

void WriteLine(console::Console& screen, std::string_view text) {
  screen.Write(text);
  screen.LineEnd();
}

}  // namespace

void WriteRideReport(Scorer& scorer) {
  if (!scorer.Settings.SaveRides) return;
  console::Console& screen = scorer.Screen;
  for (;;) {
    screen.Write("Název výstupního souboru: (Enter = žádný) "_kam);
    const std::string name = screen.ReadLine();
    if (name.empty()) {
      screen.LineEnd();
      return;
    }
    const std::string fileName = KamenickyFileNameToUtf8(name);
    if (FileExists(fileName)) {
      WriteLine(screen, std::string("Soubor "_kam) + name + std::string(" již existuje."_kam));
      if (!AskYesNo(screen, "Mám ho přepsat? (a/n) "_kam)) continue;
    }
    // A write error counts as a file that could not be made: nothing half
    // written is ever reported as saved.
    if (WriteReportFile(fileName, RideReportText(scorer)) != 0) {
      WriteLine(screen, std::string("Nemohu vytvořit soubor "_kam) + name + std::string(" ."_kam));
      continue;
    }
    WriteLine(screen, "Uloženo."_kam);
    screen.LineEnd();
    return;
  }
}

}  // namespace rally::scorer

#include "programs/karot/ride_report_dialogue.h"

#include <cerrno>
#include <string>

#include "common/atomic_file.h"
#include "common/kamenicky.h"
#include "common/system_error_text.h"
#include "programs/karot/questions.h"
#include "rally/map/map_file.h"

namespace rally::scorer {

namespace {

// A file that was made but could not be written whole (the disk, a quota,
// the size limit, the device); every other failure means that no file of
// that name can be made.
bool IsWriteFailure(int errnum) {
  return errnum == ENOSPC || errnum == EDQUOT || errnum == EFBIG || errnum == EIO;
}

void WriteLine(console::Console& screen, std::string_view text) {
  screen.Write(text);
  screen.LineEnd();
}

}  // namespace

void WriteRideReport(console::Console& screen, std::string_view report) {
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
    // Whole or not at all: after a failure the old file is as it was, and
    // the referee may name another.
    if (const int err = WriteFileAtomically(fileName, report)) {
      if (IsWriteFailure(err)) {
        WriteLine(screen, std::string("Nemohu zapsat soubor "_kam) + name + std::string(" : "_kam) +
                              SystemErrorText(err) + std::string("."_kam));
      } else {
        WriteLine(screen,
                  std::string("Nemohu vytvořit soubor "_kam) + name + std::string(" ."_kam));
      }
      continue;
    }
    WriteLine(screen, "Uloženo."_kam);
    screen.LineEnd();
    return;
  }
}

}  // namespace rally::scorer

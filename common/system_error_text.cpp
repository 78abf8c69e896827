/*
 * Maps errno values to fixed Czech phrases held as Kamenický bytes, and derives the UTF-8 form
 * from that same text, so both carry the same reason.
 */
#include "common/system_error_text.h"

#include <cerrno>

#include "common/kamenicky.h"

namespace rally {

std::string SystemErrorText(int errnum) {
  switch (errnum) {
    case ENOENT:
      return std::string("soubor nebo adresář neexistuje"_kam);
    case ENOTDIR:
      return std::string("cesta vede přes soubor, který není adresářem"_kam);
    case EISDIR:
      return std::string("je to adresář"_kam);
    case EACCES:
    case EPERM:
      return std::string("přístup odepřen"_kam);
    case EROFS:
      return std::string("systém souborů je jen pro čtení"_kam);
    case ENOSPC:
      return std::string("na disku není místo"_kam);
    case EDQUOT:
      return std::string("překročena disková kvóta"_kam);
    case EFBIG:
      return std::string("soubor by byl příliš velký"_kam);
    case EIO:
      return std::string("chyba vstupu nebo výstupu"_kam);
    case ENAMETOOLONG:
      return std::string("příliš dlouhé jméno"_kam);
    case ELOOP:
      return std::string("příliš mnoho symbolických odkazů"_kam);
    case EBUSY:
    // ETXTBSY, met when a running program's file is opened for writing, gives the same in-use
    // reason as EBUSY.
    case ETXTBSY:
      return std::string("soubor je používán"_kam);
    default:
      // A value without a phrase keeps its number; the digits are ASCII, so the conversion to
      // UTF-8 leaves them as they are.
      return std::string("systémová chyba "_kam) + std::to_string(errnum);
  }
}

std::string SystemErrorTextUtf8(int errnum) {
  return KamenickyToUtf8(SystemErrorText(errnum));
}

}  // namespace rally

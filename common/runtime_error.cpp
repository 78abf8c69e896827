/*
 * Builds, throws and prints run-time stops, and maps errno values to their codes. The text is
 * formatted once in the constructor, so what() only hands out a stored string.
 */
#include "common/runtime_error.h"

#include <cerrno>
#include <cstdio>
#include <ostream>

#include "common/file_identity.h"

namespace rally {

RuntimeError::RuntimeError(int code, RuntimeErrorPlace place) : code_(code), place_(place) {
  char line[64];
  std::snprintf(line, sizeof line, "Runtime error %03d at %04X:%04X.", code, place.Module,
                place.Site);
  line_ = line;
}

void RaiseRuntimeError(int code, RuntimeErrorPlace place) {
  throw RuntimeError(code, place);
}

int ReportRuntimeError(const RuntimeError& error, std::ostream& err) {
  err << error.what() << '\n';
  err.flush();
  return error.Code();
}

int OpenErrorCode(int errnum) {
  switch (errnum) {
    case ENOENT:
      return kErrorFileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
      return kErrorPathNotFound;
    case EMFILE:
    case ENFILE:
      return kErrorTooManyOpenFiles;
    default:
      return kErrorAccessDenied;
  }
}

int OpenErrorCode(int errnum, const std::string& fileName) {
  // Only ENOENT leaves open whether the file or its folder is missing; the folder is looked up
  // just for that.
  if (errnum != ENOENT) return OpenErrorCode(errnum);
  const auto slash = fileName.rfind('/');
  if (slash == std::string::npos) return kErrorFileNotFound;
  // For "/map" the part before the slash is empty, so the root is named outright.
  const std::string folder = slash == 0 ? "/" : fileName.substr(0, slash);
  return IsFolder(folder) ? kErrorFileNotFound : kErrorPathNotFound;
}

}  // namespace rally

#include "common/output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "common/special_file.h"
#include "common/system_error_text.h"

namespace rally {

namespace {

OutputWrite Fault(OutputFault fault, int errnum = 0) {
  OutputWrite write;
  write.Fault = fault;
  write.Errno = errnum;
  return write;
}

}  // namespace

OutputWrite WriteOutputFile(const std::string& name, std::string_view bytes,
                            const InputFiles& inputs, WriteDurability durability) {
  if (name.find('\0') != std::string::npos) return Fault(OutputFault::SystemError, ENOENT);
  struct stat old;
  const bool exists = ::lstat(name.c_str(), &old) == 0;
  if (!exists && errno != ENOENT) return Fault(OutputFault::SystemError, errno);
  const bool others = exists && old.st_uid != ::geteuid();
  if (exists) {
    if (S_ISDIR(old.st_mode)) return Fault(OutputFault::SystemError, EISDIR);
    if (SpecialFileOf(old.st_mode) != SpecialFile::None) return Fault(OutputFault::NotAFile);
    if (S_ISREG(old.st_mode)) {
      if (inputs.Holds(IdentityOf(old))) return Fault(OutputFault::Input);
      // A rename would replace a write-protected file as long as its folder
      // is writable; refuse as opening it for writing would.
      if (::faccessat(AT_FDCWD, name.c_str(), W_OK, AT_EACCESS) != 0)
        return others ? Fault(OutputFault::OthersEntry) : Fault(OutputFault::SystemError, errno);
    }
  }
  struct stat written;
  if (const int err = ReplaceWithNewFile(name, bytes, durability, &written)) {
    // A shared folder (the sticky bit, as /tmp has it) lets only the owner
    // replace an entry.
    if (others && (err == EPERM || err == EACCES)) return Fault(OutputFault::OthersEntry);
    return Fault(OutputFault::SystemError, err);
  }
  OutputWrite write;
  write.Written = written;
  return write;
}

std::string OutputFaultText(const OutputWrite& write, const std::string& shownName) {
  switch (write.Fault) {
    case OutputFault::None:
      return {};
    case OutputFault::Input:
      return shownName + " je vstupní soubor; nepřepíšu ho.";
    case OutputFault::NotAFile:
      return shownName +
             " není obyčejný soubor (je to roura, zařízení nebo socket); nezapíšu do něj.";
    case OutputFault::OthersEntry:
      return shownName + " patří jinému uživateli; nepřepíšu ho (smažte ho, nebo zapište jinam).";
    case OutputFault::SystemError:
      break;
  }
  return "nelze zapsat " + shownName + ": " + SystemErrorTextUtf8(write.Errno) + ".";
}

}  // namespace rally

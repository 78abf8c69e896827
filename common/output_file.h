// The files a program makes anew on every run (ride reports, the standings,
// a picture), written into a folder that other users may share.
#pragma once

#include <sys/stat.h>

#include <optional>
#include <string>
#include <string_view>

#include "common/atomic_file.h"
#include "common/file_identity.h"

namespace rally {

// The file comes out new, owned by whoever runs the program, with 0666 less
// the umask, whole or not at all (ReplaceWithNewFile). What stands at the
// name is never written through: a symbolic link is replaced itself, so
// nothing outside the folder is touched, and a pipe, a device or a socket
// is refused, since writing into one could wait for ever. Neither is a file
// written over that the run reads, nor one that is write-protected.
enum class OutputFault {
  None,
  Input,        // the name is one of the run's inputs
  NotAFile,     // a pipe, a device or a socket stands at the name
  OthersEntry,  // another user's file or link stands there and may not be replaced
  SystemError,  // Errno tells
};

struct OutputWrite {
  OutputFault Fault = OutputFault::None;
  int Errno = 0;
  std::optional<struct stat> Written;  // the new file, when written
};

OutputWrite WriteOutputFile(const std::string& name, std::string_view bytes,
                            const InputFiles& inputs, WriteDurability durability);

// The Czech sentence (UTF-8, no line end) for a fault; `shownName` is the
// name as the message may show it.
std::string OutputFaultText(const OutputWrite& write, const std::string& shownName);

}  // namespace rally

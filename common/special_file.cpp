#include "common/special_file.h"

#include <sys/stat.h>

namespace rally {

SpecialFile SpecialFileOf(mode_t mode) {
  if (S_ISFIFO(mode)) return SpecialFile::Pipe;
  if (S_ISCHR(mode) || S_ISBLK(mode)) return SpecialFile::Device;
  if (S_ISSOCK(mode)) return SpecialFile::Socket;
  return SpecialFile::None;
}

}  // namespace rally

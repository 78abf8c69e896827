#pragma once

#include <sys/types.h>

namespace rally {

// A file that is neither plain nor a folder: reading or writing it may wait
// for ever (a pipe) or touch a device, so the batch programs refuse it.
enum class SpecialFile { None, Pipe, Device, Socket };

SpecialFile SpecialFileOf(mode_t mode);

}  // namespace rally

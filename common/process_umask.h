// The process's file mode creation mask, read without changing it: the old
// way to learn it (umask(0), then umask back) leaves a moment in which
// another thread creates its files open to everyone.
#pragma once

#include <sys/types.h>

namespace rally {

mode_t ProcessUmask();

}  // namespace rally

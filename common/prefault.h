// Making room for a big table before it is filled.
#pragma once

#include <cstddef>

namespace rally {

// Maps in the pages of [data, data + bytes) for writing in one call, where
// the system can (Linux 5.14 on), instead of one page fault per page as the
// table is filled; on a virtual machine each fault costs microseconds. Only
// a hint: the memory is usable whether or not it works.
void PrefaultForWriting(void* data, std::size_t bytes);

}  // namespace rally

#include "common/process_umask.h"

#include <sys/stat.h>

#include <fstream>
#include <string>

namespace rally {

mode_t ProcessUmask() {
  // Linux tells it in /proc/self/status ("Umask:\t0022") since 4.7.
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (!line.starts_with("Umask:")) continue;
    try {
      return static_cast<mode_t>(std::stoul(line.substr(6), nullptr, 8) & 0777);
    } catch (const std::exception&) {
      break;
    }
  }
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return mask;
}

}  // namespace rally

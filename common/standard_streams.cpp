#include "common/standard_streams.h"

#include <istream>
#include <ostream>

namespace rally {

std::string ReadAnswerLine(std::istream& in, RuntimeErrorPlace place) {
  std::string line;
  std::getline(in, line);
  // Only bad() counts as a failure: end of input sets eofbit and failbit, which leave the line
  // empty.
  if (in.bad()) RaiseRuntimeError(kErrorDiskRead, place);
  if (!line.empty() && line.back() == '\r') line.pop_back();
  if (line.size() > kAnswerLineMax) line.resize(kAnswerLineMax);
  return line;
}

void FlushOrStop(std::ostream& out, RuntimeErrorPlace place) {
  out.flush();
  if (!out) RaiseRuntimeError(kErrorDiskWrite, place);
}

}  // namespace rally

/*
 * Checks when a connection is cut for a request that takes too long. Connections are told apart by
 * an address, and the socket number given at opening is what the cutting function receives. The
 * time is passed into the calls, so the tests move through minutes without sleeping.
 */
#include "programs/rallyweb/http/connection_deadlines.h"

#include <vector>

#include <gtest/gtest.h>

namespace rally::web {
namespace {

using namespace std::chrono_literals;

TEST(ConnectionDeadlinesTest, AConnectionIsCutOnceWhenItsRequestTakesTooLong) {
  ConnectionDeadlines deadlines(30s);
  const ConnectionDeadlines::Clock::time_point start{};
  // Their addresses serve as the connections' keys; the values are not used.
  int a = 0, b = 0;
  deadlines.Opened(&a, 7, start);
  deadlines.Opened(&b, 8, start + 20s);
  std::vector<int> cut;
  const auto collect = [&](int socket) { cut.push_back(socket); };

  deadlines.CutOverdue(start + 29s, collect);
  EXPECT_TRUE(cut.empty());
  // The limit itself counts as overdue: 30 s after opening is enough, 29 s was not.
  deadlines.CutOverdue(start + 30s, collect);
  EXPECT_EQ(cut, std::vector<int>{7});
  deadlines.CutOverdue(start + 31s, collect);
  EXPECT_EQ(cut, std::vector<int>{7}) << "cut once only";

  // A finished request starts the count afresh.
  deadlines.RequestDone(&b, start + 45s);
  deadlines.CutOverdue(start + 60s, collect);
  EXPECT_EQ(cut, std::vector<int>{7});
  deadlines.CutOverdue(start + 75s, collect);
  EXPECT_EQ(cut, (std::vector<int>{7, 8}));

  // A closed connection is never cut: its socket's number may be another's now.
  int c = 0;
  deadlines.Opened(&c, 9, start + 80s);
  deadlines.Closed(&c);
  deadlines.CutOverdue(start + 200s, collect);
  EXPECT_EQ(cut, (std::vector<int>{7, 8}));
}

TEST(ConnectionDeadlinesTest, ALongerDeadlineHoldsForItsRequestOnly) {
  ConnectionDeadlines deadlines(30s);
  const ConnectionDeadlines::Clock::time_point start{};
  int a = 0;
  deadlines.Opened(&a, 7, start);
  // The longer limit replaces the usual one, so at 99 s the connection is still open.
  deadlines.Allow(&a, 100s);
  std::vector<int> cut;
  const auto collect = [&](int socket) { cut.push_back(socket); };

  deadlines.CutOverdue(start + 99s, collect);
  EXPECT_TRUE(cut.empty());
  // The next request on the connection has the usual deadline again.
  deadlines.RequestDone(&a, start + 99s);
  deadlines.CutOverdue(start + 128s, collect);
  EXPECT_TRUE(cut.empty());
  deadlines.CutOverdue(start + 129s, collect);
  EXPECT_EQ(cut, std::vector<int>{7});
}

}  // namespace
}  // namespace rally::web

#pragma once
// The signals from outside that end a design program (an interrupt, a termination, the
// terminal hanging up, a quit), and a guard that holds them back for a short stretch of work
// that must not be cut in two: the terminal taken over or given back, a case file being
// written. A signal that comes meanwhile waits, and takes effect when the guard goes.

#include <signal.h>

#include <array>

constexpr std::array<int, 4> kEndingSignals = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

// Blocks the ending signals for the life of the object.
class EndingSignalsBlocked {
 public:
  EndingSignalsBlocked();
  ~EndingSignalsBlocked();
  EndingSignalsBlocked(const EndingSignalsBlocked&) = delete;
  EndingSignalsBlocked& operator=(const EndingSignalsBlocked&) = delete;

 private:
  sigset_t Previous;
};

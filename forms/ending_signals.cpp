/*
 * Blocks the ending signals on construction and puts the saved mask back on destruction, so guards
 * can nest.
 */
#include "forms/ending_signals.h"

EndingSignalsBlocked::EndingSignalsBlocked() {
  sigset_t set;
  sigemptyset(&set);
  for (int s : kEndingSignals) sigaddset(&set, s);
  sigprocmask(SIG_BLOCK, &set, &Previous);
}

EndingSignalsBlocked::~EndingSignalsBlocked() { sigprocmask(SIG_SETMASK, &Previous, nullptr); }

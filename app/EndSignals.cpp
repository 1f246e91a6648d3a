/*
 * Turns three end signals into one flag, which the handler sets and the run polls through
 * Received.
 */
#include "EndSignals.h"

#include <signal.h>

#include <csignal>

namespace EndSignals {
namespace {

volatile std::sig_atomic_t received = 0;
constexpr int kSignals[] = {SIGTERM, SIGHUP, SIGINT};

void OnSignal(int signal) { received = signal; }

}  // namespace

void Install() {
    // Cleared before the handlers go in, so that a signal arriving during the installation is not
    // wiped out.
    received = 0;
    for (int signal : kSignals) {
        struct sigaction action{};
        action.sa_handler = OnSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESETHAND;  // the second one is not caught: it ends the process
        sigaction(signal, &action, nullptr);
    }
}

int Received() { return received; }

void Reset() {
    for (int signal : kSignals) std::signal(signal, SIG_DFL);
    received = 0;
}

}  // namespace EndSignals

#pragma once
// SIGTERM (a logout, a service manager), SIGHUP (the terminal closed) and SIGINT (Ctrl+C) end the
// game the way closing its window does, with the progress saved: the handler only notes the
// signal, the frame loop stops after the frame it is in, and the run's end saves and flushes.
// A second signal of the same kind ends the process at once, as it would have without us.
namespace EndSignals {

// Installs the handlers (before the window opens, so that SDL keeps its own off them).
void Install();
// The signal that asked the game to end, 0 when none did.
int Received();
// Back to the defaults and nothing received (tests run the program in-process again).
void Reset();

}  // namespace EndSignals

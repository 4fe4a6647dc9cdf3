// Which window the window manager stacks above which, read from the X
// server (the root window's _NET_CLIENT_LIST_STACKING, bottom to top), for
// tests that run on a real desktop (scripts/desktop.sh).
#pragma once

class QWidget;

// Whether the program runs on an X server with a window manager.
bool OnDesktop();
// Waits, passing events, until the window manager stacks Upper above Lower
// and keeps it so for a moment; false when it does not within five seconds.
bool StaysAbove(const QWidget* Upper, const QWidget* Lower);

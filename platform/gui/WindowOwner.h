// Which window owns which, as the window manager knows it. On the original
// platform a window belongs to the window it was made for (a modal form
// without one to the window it was opened over): it stays above its owner
// and is hidden and shown with it, so the windows of a program minimize and
// come back as one. On X11 the owner is named in WM_TRANSIENT_FOR, which Qt
// writes for dialog and tool windows only, and which the window manager
// reads when it takes a window on: one shown before its owner was on the
// screen (the log and the guide while the main window's first showing asks
// a question) would stay unowned.
#pragma once

class QWidget;

// Tells the window manager that Owner owns Window, a shown top-level window.
void TellOwner(const QWidget& Window, const QWidget& Owner);
// Tells it again, once Owner is shown, which of the shown windows it owns.
void TellOwnedWindows(const QWidget& Owner);
// Both do nothing where there is no X11.

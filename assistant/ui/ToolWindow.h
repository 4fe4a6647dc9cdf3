// A tool window: a small caption with a close button only, as the guide and
// the colour legend are built.
#pragma once

#include <Qt>

class QWidget;

// Makes Window a tool window with the Extra flags beside. On X11 Qt asks for
// a utility window, to which openbox gives minimize and maximize buttons
// whatever the hints say (on a narrow window they leave too little of the
// caption to read it whole); it gives a toolbar window the close button
// alone. So the window asks for a toolbar first: a window manager that knows
// no toolbar takes the utility window that follows in the list.
void MakeToolWindow(QWidget& Window, Qt::WindowFlags Extra = {});

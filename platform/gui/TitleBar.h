// What a window's title takes in the window manager's title bar. Qt sizes
// its boxes by their contents; a short message under a longer title would
// show the title cut to an ellipsis.
#pragma once

class QWidget;

// The width a window needs to show its whole title, within its screen.
int TitleBarWidth(const QWidget& window);

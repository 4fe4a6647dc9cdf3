// No one sits before a benchmark to answer a box: a message or file dialog
// shown there is a fault of the benchmark's setup, and a real one would wait
// for ever for its click. The hosts installed here write the dialog to
// standard error and stop the program at once instead. They are installed
// when the program starts; a GUI application installs the real dialogs as
// it is made, so whoever makes one installs these again after it.
#pragma once

void StopOnDialogs();

#include "DialogOwner.h"

#include <QApplication>

#include "Form.h"
#include "GuiScreen.h"

QWidget* DialogOwner() {
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  if (QWidget* active = QApplication::activeWindow()) return active;
  // The focus between two windows (a box just closed): the shown form that
  // was active last, the list holding the last activated first.
  for (TForm* form : TGuiScreen::FormList())
    if (form->isVisible()) return form;
  return nullptr;
}

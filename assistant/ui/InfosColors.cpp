/*
 * A tool window that works as a legend: each pictogram from the unit and routine picture lists
 * stands beside a translated line that says what it means, and four more lines show their text in
 * the colours of code states. The constructor places every label and picture at fixed positions in
 * a 262 x 273 client. FormCreate then translates the texts, sets the icon and colours those four
 * lines. A plain Escape closes the window, and the destructor clears fmInfosColors when it points
 * at this window.
 */
#include "InfosColors.h"

#include <QKeyEvent>
#include <QLabel>

#include "Colors.h"
#include "Design.h"
#include "Fonts.h"
#include "FormIcon.h"
#include "Lumbrick.h"
#include "Pictures.h"
#include "QtText.h"
#include "ToolWindow.h"
#include "Translator.h"
#include "UiColors.h"

TfmInfosColors* fmInfosColors = nullptr;

namespace {
// Headings start at x 12 in bold and are 240 wide. Other lines start at 36, to the right of the
// 12-wide picture at x 12, and are 222 wide. Both stay inside the 262-wide client.
QLabel* Line(QWidget* parent, const char* name, int y, bool heading = false) {
  auto* label = Place(new QLabel(parent), name, heading ? 12 : 36, y, heading ? 240 : 222, 15);
  label->setTextFormat(Qt::PlainText);
  if (heading) {
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
  }
  return label;
}

// The legend shows the central 12 x 12 square of the 16 x 16 pictogram,
// which holds the whole drawing.
QLabel* Pictogram(QWidget* parent, const char* name, int y, const TImageList& list, int index) {
  // The picture sits one pixel below the top of its line, 12 high inside the line's 15. copy(2, 2,
  // 12, 12) keeps pixels 2 to 13 on each axis.
  auto* image = Place(new QLabel(parent), name, 12, y + 1, 12, 12);
  image->setPixmap(list.Picture(index).copy(2, 2, 12, 12));
  return image;
}
}  // namespace

TfmInfosColors::TfmInfosColors(QWidget* Owner) : TForm(Owner) {
  SetName("fmInfosColors");
  MakeToolWindow(*this);
  setFont(DesignFont());
  setFixedSize(262, 273);
  HelpFile = "scanner.htm";

  const TImageList& units = UnitPictures();
  const TImageList& procs = ProcPictures();
  lbSourceFiles = Line(this, "lbSourceFiles", 4, true);
  // The index picks the picture from its list, so each line must be paired with the index of the
  // picture it explains. Units use 0 to 4 and routines use 0 to 3.
  Image6 = Pictogram(this, "Image6", 23, units, 0);
  lbSourceScanned = Line(this, "lbSourceScanned", 23);
  Image4 = Pictogram(this, "Image4", 39, units, 1);
  lbError = Line(this, "lbError", 39);
  Image8 = Pictogram(this, "Image8", 55, units, 2);
  lbModified = Line(this, "lbModified", 55);
  Image1 = Pictogram(this, "Image1", 71, units, 3);
  lbSaved = Line(this, "lbSaved", 71);
  Image9 = Pictogram(this, "Image9", 87, units, 4);
  lbSaveError = Line(this, "lbSaveError", 87);
  lbRoutines = Line(this, "lbRoutines", 116, true);
  Image5 = Pictogram(this, "Image5", 133, procs, 0);
  lbCodeAdded = Line(this, "lbCodeAdded", 133);
  Image2 = Pictogram(this, "Image2", 149, procs, 1);
  lbCodeUpdated = Line(this, "lbCodeUpdated", 149);
  Image3 = Pictogram(this, "Image3", 165, procs, 2);
  lbCodeRemoved = Line(this, "lbCodeRemoved", 165);
  Image7 = Pictogram(this, "Image7", 181, procs, 3);
  lbCodeIgnored = Line(this, "lbCodeIgnored", 181);
  // These last four lines have no picture: FormCreate gives their text a code-state colour
  // instead.
  lbCodeCorrect = Line(this, "lbCodeCorrect", 207);
  lbCodeIncorrect = Line(this, "lbCodeIncorrect", 223);
  lbCodeMissing = Line(this, "lbCodeMissing", 239);
  lbCodeIgnored2 = Line(this, "lbCodeIgnored2", 255);
  RunGuarded(this, [this] { FormCreate(this); });
}

TfmInfosColors::~TfmInfosColors() {
  if (fmInfosColors == this) fmInfosColors = nullptr;
}

void TfmInfosColors::keyPressEvent(QKeyEvent* Event) {
  // Only Escape with no modifier closes the window. Any other key, or Escape with a modifier, goes
  // to the form's own handling.
  if (Event->key() == Qt::Key_Escape && Event->modifiers() == Qt::NoModifier) {
    close();
    return;
  }
  TForm::keyPressEvent(Event);
}

void TfmInfosColors::FormCreate(QObject*) try {
  TranslateFirst();
  SetFormIcon(this);
  // The lines do not follow the order of the states: correct is 2, incorrect 3, missing 1 and
  // ignored 4.
  SetFontColor(lbCodeCorrect, CodeStateColor(2));
  SetFontColor(lbCodeIncorrect, CodeStateColor(3));
  SetFontColor(lbCodeMissing, CodeStateColor(1));
  SetFontColor(lbCodeIgnored2, CodeStateColor(4));
} catch (...) {
  VIX->Push("Procedure TfmInfosColors.FormCreate");
  throw;
}

void TfmInfosColors::TranslateFirst() try {
  SetCaption(Trt("Colors And Pictograms"));
  // One table pairs each label with its English text, so a new legend line needs an entry here as
  // well as its Line call in the constructor.
  const std::pair<QLabel*, const char*> texts[] = {
      {lbSourceFiles, "Source Files"},
      {lbSourceScanned, "Source has been Scanned"},
      {lbError, "Source has Errors"},
      {lbModified, "Source has been Modified"},
      {lbSaved, "Source has been Saved"},
      {lbSaveError, "Error While Saving Source"},
      {lbRoutines, "Routines"},
      {lbCodeAdded, "Lumbrick Code has been Added"},
      {lbCodeUpdated, "Lumbrick Code has been Updated"},
      {lbCodeRemoved, "Lumbrick Code has been Removed"},
      {lbCodeIgnored, "Lumbrick Code has been Ignored"},
      {lbCodeCorrect, "Lumbrick Code is Correct"},
      {lbCodeIncorrect, "Lumbrick Code is Incorrect"},
      {lbCodeMissing, "Lumbrick Code is Missing"},
      {lbCodeIgnored2, "Lumbrick Code is Ignored"},
  };
  for (const auto& [label, text] : texts) label->setText(Qs(Trt(text)));
} catch (...) {
  VIX->Push("Procedure TfmInfosColors.TranslateFirst");
  throw;
}

/*
 * Tests how TForm shows itself modally. ChoiceForm's buttons set modal results through Guarded
 * handlers, and ShowModal blocks until a non-zero result passes FormCloseQuery, then returns it.
 * Each ModalAnswer is built before ShowModal because ShowModal blocks; its queued steps act on
 * each modal in turn. Closing or deleting the form answers mrCancel, and forms nest. Calling
 * ShowModal on a visible form throws EInvalidOperation. While a form is modal, the stay-on-top
 * flag is taken from the program's other windows and given back afterwards.
 */
#include "Form.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <vector>

#include "ExceptionRecorder.h"
#include "Guard.h"
#include "ModalAnswer.h"

namespace {

// A dialog whose buttons set modal results, as designed forms do.
class ChoiceForm : public TForm {
 public:
  // btNothing sets mrNone; a later test expects that result to leave the form open.
  ChoiceForm() {
    SetName("fmChoice");
    Add("btOk", mrOk);
    Add("btNo", mrNo);
    Add("btNothing", mrNone);
  }
  // Read by FormCloseQuery at every attempt to close; while it is true, any result a button sets
  // is refused.
  bool refuse = false;

 protected:
  void FormCloseQuery(bool& canClose) override { canClose = !refuse; }

 private:
  void Add(const char* name, int result) {
    auto* button = new QPushButton(QString::fromLatin1(name), this);
    button->setObjectName(QString::fromLatin1(name));
    // The form is the connection's context, so the connection goes away with the form.
    QObject::connect(button, &QPushButton::clicked, this,
                     Guarded(this, [this, result] { SetModalResult(result); }));
  }
};

TEST(Form, NameAndCaption) {
  TForm form;
  form.SetName("fmMain");
  form.SetCaption(" Lumbrick Example - June 2006");
  EXPECT_EQ(form.Name(), "fmMain");
  EXPECT_EQ(form.objectName(), QStringLiteral("fmMain"));
  EXPECT_EQ(form.windowTitle(), QStringLiteral(" Lumbrick Example - June 2006"));
  // The byte 0xE9 is shown as é in the title, while Caption() returns the bytes exactly as they
  // were given.
  form.SetCaption("Informations sur l'exception \xE9");
  EXPECT_EQ(form.windowTitle(), QString::fromUtf8("Informations sur l'exception é"));
  EXPECT_EQ(form.Caption(), "Informations sur l'exception \xE9");
  EXPECT_TRUE(form.isWindow());
}

TEST(Form, ShowModalReturnsTheResultAButtonSets) {
  ChoiceForm form;
  ModalAnswer answer(ModalAnswer::Click("btNo"));
  EXPECT_EQ(form.ShowModal(), mrNo);
  EXPECT_TRUE(answer.Done());
  EXPECT_FALSE(form.isVisible());
  // Once ShowModal has returned, the form is no longer modal but keeps the result it returned.
  EXPECT_FALSE(form.IsModal());
  EXPECT_EQ(form.ModalResult(), mrNo);
}

TEST(Form, AModalFormCanBeShownAgain) {
  ChoiceForm form;
  ModalAnswer answer(ModalAnswer::Click("btOk"));
  // The second step answers the second ShowModal, so one ModalAnswer serves both shows.
  answer.Then(ModalAnswer::Click("btNo"));
  EXPECT_EQ(form.ShowModal(), mrOk);
  EXPECT_EQ(form.ShowModal(), mrNo);
  EXPECT_TRUE(answer.Done());
}

TEST(Form, ClosingAModalFormAnswersCancel) {
  ChoiceForm form;
  ModalAnswer answer([](QWidget* modal) { modal->close(); });
  EXPECT_EQ(form.ShowModal(), mrCancel);
}

TEST(Form, AZeroResultLeavesTheFormOpen) {
  ChoiceForm form;
  bool stillShown = false;
  ModalAnswer answer([&](QWidget* modal) {
    // An mrNone result keeps the form both visible and the active modal widget.
    ModalAnswer::Click("btNothing")(modal);
    stillShown = modal->isVisible() && QApplication::activeModalWidget() == modal;
    ModalAnswer::Click("btOk")(modal);
  });
  EXPECT_EQ(form.ShowModal(), mrOk);
  EXPECT_TRUE(stillShown);
}

TEST(Form, TheCloseQueryCanRefuseAModalResult) {
  ChoiceForm form;
  form.refuse = true;
  int resultWhileRefused = -1;
  ModalAnswer answer([&](QWidget* modal) {
    ModalAnswer::Click("btOk")(modal);
    resultWhileRefused = form.ModalResult();
    EXPECT_TRUE(modal->isVisible());
    form.refuse = false;
    ModalAnswer::Click("btNo")(modal);
  });
  EXPECT_EQ(form.ShowModal(), mrNo);
  // A refused result is reset to mrNone rather than kept for later.
  EXPECT_EQ(resultWhileRefused, mrNone);
}

TEST(Form, ShowingAVisibleFormModallyIsAnInvalidOperation) {
  ChoiceForm form;
  form.show();
  try {
    // The exception leaves the form as it was: still visible and not modal.
    form.ShowModal();
    FAIL() << "no exception";
  } catch (const EInvalidOperation& e) {
    EXPECT_STREQ(e.ClassName(), "EInvalidOperation");
    EXPECT_EQ(e.Message(), "Cannot make a visible window modal");
  }
  EXPECT_TRUE(form.isVisible());
  EXPECT_FALSE(form.IsModal());
}

TEST(Form, ShowModalInsideTheModalShowFailsGuarded) {
  ExceptionRecorder recorder;
  ChoiceForm form;
  auto* again = new QPushButton(&form);
  again->setObjectName("btAgain");
  QObject::connect(again, &QPushButton::clicked, &form,
                   Guarded(&form, [&] { form.ShowModal(); }));
  ModalAnswer answer([](QWidget* modal) {
    ModalAnswer::Click("btAgain")(modal);
    ModalAnswer::Click("btOk")(modal);
  });
  EXPECT_EQ(form.ShowModal(), mrOk);
  ASSERT_EQ(recorder.seen.size(), 1u);
  EXPECT_EQ(recorder.seen[0].className, "EInvalidOperation");
}

TEST(Form, ModalFormsNest) {
  ChoiceForm outer;
  ChoiceForm inner;
  int innerResult = -1;
  auto* open = new QPushButton(&outer);
  open->setObjectName("btOpen");
  QObject::connect(open, &QPushButton::clicked, &outer,
                   Guarded(&outer, [&] { innerResult = inner.ShowModal(); }));
  ModalAnswer answer(ModalAnswer::Click("btOpen"));
  // The steps are used in show order: the outer form opens the inner one, the inner answers mrNo,
  // then the outer answers mrOk.
  answer.Then(ModalAnswer::Click("btNo")).Then(ModalAnswer::Click("btOk"));
  EXPECT_EQ(outer.ShowModal(), mrOk);
  EXPECT_EQ(innerResult, mrNo);
  EXPECT_TRUE(answer.Done());
}

TEST(Form, AResultOnAModelessFormDoesNotCloseIt) {
  ChoiceForm form;
  form.show();
  // On a form that is not modal, setting a result neither hides it nor is lost.
  form.SetModalResult(mrOk);
  EXPECT_TRUE(form.isVisible());
  EXPECT_EQ(form.ModalResult(), mrOk);
}

TEST(Form, AFormDeletedWhileModalEndsTheShow) {
  auto* form = new ChoiceForm;
  // Deleting the form ends its show with mrCancel; form is not touched afterwards.
  ModalAnswer answer([](QWidget* modal) { delete modal; });
  EXPECT_EQ(form->ShowModal(), mrCancel);
}

// Always-on-top windows of the program (a guide, a log) never cover the
// modal form being answered; once it closes it stacks as it did before, and
// it opens again where it was.
TEST(Form, AModalFormStandsAboveEveryWindowWhileItIsShown) {
  TForm log;
  log.setWindowFlag(Qt::WindowStaysOnTopHint);
  log.show();
  TForm opener;
  opener.show();
  auto* form = new ChoiceForm;
  // With Qt::Window the form stays a top-level window while opener becomes its parent.
  form->setParent(&opener, Qt::Window);
  form->setGeometry(42, 45, 300, 200);
  bool onTop = false, onTopMinimized = false;
  QWidget* modal = nullptr;
  QWidget* parent = nullptr;
  std::vector<QRect> places;
  const auto look = [&](QWidget* shown) {
    onTop = !log.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint);
    modal = QApplication::activeModalWidget();
    parent = shown->parentWidget();
    places.push_back(shown->geometry());
    ModalAnswer::Click("btOk")(shown);
  };
  ModalAnswer answer([&](QWidget* shown) {
    // ShowMessage opens a nested modal that the step queued at 489 answers. The form must still be
    // waiting after that box closes.
    ShowMessage("Over the form");  // once it is gone, the form still waits
    shown->setWindowState(Qt::WindowMinimized);  // and so it does minimized
    QCoreApplication::processEvents();
    // The log stays without its flag even while the modal form is minimized.
    onTopMinimized = !log.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint);
    shown->setWindowState(Qt::WindowNoState);
    look(shown);
  });
  answer.Then(ModalAnswer::Click("btOK"));
  EXPECT_EQ(form->ShowModal(), mrOk);
  EXPECT_TRUE(answer.Done());
  EXPECT_TRUE(onTop && onTopMinimized);
  EXPECT_EQ(modal, form);
  EXPECT_EQ(parent, &opener);
  EXPECT_TRUE(QTest::qWaitFor([&] { return log.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint); }));
  EXPECT_TRUE(form->isWindow());
  // The second show must come back at the geometry recorded during the first.
  ModalAnswer again(look);
  EXPECT_EQ(form->ShowModal(), mrOk);
  EXPECT_TRUE(onTop);
  ASSERT_EQ(places.size(), 2u);
  EXPECT_EQ(places[1], places[0]);
  // A window on top of its own stays so.
  log.hide();
  ModalAnswer close([](QWidget* shown) { shown->close(); });
  // A form that was stay-on-top before its own modal show keeps the flag afterwards.
  EXPECT_EQ(log.ShowModal(), mrCancel);
  EXPECT_TRUE(log.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

}  // namespace

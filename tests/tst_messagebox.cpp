// SPDX-License-Identifier: MIT
// The real message box, with no handler installed: what the box shows, which window has the focus
// while it waits, and the answer for each way of closing it. The test looks at the open box from a
// timer and then closes it as a person would.
#include "support/testsupport.h"
#include "toolkit/forms/messagebox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

namespace {

// Shows the box and, once it is the active modal window (or after a few seconds, whatever window is
// modal), records it and then clicks `press`, or closes it without a button when `press` is NoButton.
testing::SeenBox showAndAnswer(const tk::MessageBoxRequest &request, QMessageBox::StandardButton press,
                               tk::MsgResult &answer)
{
    testing::SeenBox seen;
    const testing::BoxWatch watch([&](QMessageBox *box) {
        seen = testing::seeBox(box);
        if (press == QMessageBox::NoButton)
            box->close();
        else
            box->button(press)->click();
    });
    answer = tk::MessageBox(request);
    return seen;
}

} // namespace

Q_DECLARE_METATYPE(tk::MessageBoxRequest)

class TestMessageBox : public QObject
{
    Q_OBJECT
private slots:
    void realBox_data()
    {
        QTest::addColumn<tk::MessageBoxRequest>("request");
        QTest::addColumn<QMessageBox::Icon>("icon");
        QTest::addColumn<QList<QMessageBox::StandardButton>>("buttons");
        QTest::addColumn<QMessageBox::StandardButton>("defaultButton");
        QTest::addColumn<QMessageBox::StandardButton>("press"); // NoButton: closed without a button
        QTest::addColumn<tk::MsgResult>("answer");

        using B = QMessageBox::StandardButton;
        const tk::MessageBoxRequest retryCancel{QStringLiteral("Total failure."), QStringLiteral("Failure"),
                                                tk::MsgButtons::RetryCancel, tk::MsgIcon::Warning,
                                                tk::MsgResult::Cancel, true};
        QTest::newRow("Retry/Cancel: Retry")
            << retryCancel << QMessageBox::Warning << QList<B>{B::Retry, B::Cancel} << B::Cancel << B::Retry
            << tk::MsgResult::Retry;
        QTest::newRow("Retry/Cancel: closed without a button")
            << retryCancel << QMessageBox::Warning << QList<B>{B::Retry, B::Cancel} << B::Cancel << B::NoButton
            << tk::MsgResult::Cancel;
        QTest::newRow("Ok, error")
            << tk::MessageBoxRequest{QStringLiteral("It broke."), QStringLiteral("Error"), tk::MsgButtons::Ok,
                                     tk::MsgIcon::Error, tk::MsgResult::Ok, true}
            << QMessageBox::Critical << QList<B>{B::Ok} << B::Ok << B::Ok << tk::MsgResult::Ok;
        QTest::newRow("Yes/No, question, default No, not on top")
            << tk::MessageBoxRequest{QStringLiteral("Go on?"), QStringLiteral("Question"), tk::MsgButtons::YesNo,
                                     tk::MsgIcon::Question, tk::MsgResult::No, false}
            << QMessageBox::Question << QList<B>{B::Yes, B::No} << B::No << B::Yes << tk::MsgResult::Yes;
        QTest::newRow("Ok, information, closed without a button")
            << tk::MessageBoxRequest{QStringLiteral("Done."), QStringLiteral("Note"), tk::MsgButtons::Ok,
                                     tk::MsgIcon::Information, tk::MsgResult::Ok, false}
            << QMessageBox::Information << QList<B>{B::Ok} << B::Ok << B::NoButton << tk::MsgResult::Ok;
    }

    void realBox()
    {
        QFETCH(tk::MessageBoxRequest, request);
        QFETCH(QMessageBox::Icon, icon);
        QFETCH(QList<QMessageBox::StandardButton>, buttons);
        QFETCH(QMessageBox::StandardButton, defaultButton);
        QFETCH(QMessageBox::StandardButton, press);
        QFETCH(tk::MsgResult, answer);

        // A window of the program is active when the box opens; the box takes the focus from it.
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));

        tk::MsgResult result = tk::MsgResult::Ok;
        const testing::SeenBox seen = showAndAnswer(request, press, result);
        QVERIFY(seen.found);
        QCOMPARE(seen.text, request.text);
        QCOMPARE(seen.caption, request.caption);
        QCOMPARE(seen.icon, icon);
        QCOMPARE(seen.buttons, buttons);
        QCOMPARE(seen.defaultButton, defaultButton);
        QCOMPARE(seen.stayOnTop, request.topMost);
        QVERIFY(seen.active);
        QCOMPARE(result, answer);
        QVERIFY(!QApplication::activeModalWidget());
    }
};

QTEST_MAIN(TestMessageBox)
#include "tst_messagebox.moc"

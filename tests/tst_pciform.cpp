// SPDX-License-Identifier: MIT
// The installed-cards window: shown before its controls exist, its bold text box, the Close button
// placed on the window's first width and then moved by the fit, the anchors on resize, and the focus
// on Close when the window opens.
#include "components/pciform.h"
#include "support/testsupport.h"
#include "toolkit/controls/button.h"
#include "toolkit/controls/memo.h"
#include "toolkit/forms/anchors.h"

#include <QtTest>

class TestPCIForm : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { testing::registerAll(); }

    void windowAndControls()
    {
        int clicks = 0;
        TPCIForm form(nullptr, QStringLiteral("CARD-8 Cards installed"), [&](QObject *) { ++clicks; });
        QVERIFY(form.isVisible());
        QCOMPARE(form.objectName(), QStringLiteral("PCIForm"));
        QCOMPARE(form.Caption(), QStringLiteral("CARD-8 Cards installed"));
        QVERIFY(form.StayOnTop());
        QVERIFY(!form.windowFlags().testFlag(Qt::WindowStaysOnTopHint)); // never above other programs
        QCOMPARE(form.position(), TForm::poDefault);

        QCOMPARE(form.PCIMemo->objectName(), QStringLiteral("PCIMemo"));
        QVERIFY(form.PCIMemo->isVisible());
        QVERIFY(form.PCIMemo->isReadOnly());
        QCOMPARE(form.PCIMemo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(form.PCIMemo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(form.PCIMemo->font().families().value(0), QStringLiteral("Tahoma"));
        QCOMPARE(form.PCIMemo->font().pointSize(), 10);
        QVERIFY(form.PCIMemo->font().bold());

        QCOMPARE(form.CloseButton->objectName(), QStringLiteral("CloseButton"));
        QVERIFY(form.CloseButton->isVisible());
        QCOMPARE(form.CloseButton->text(), QStringLiteral("Close"));
        QVERIFY(form.CloseButton->Cancel());
        form.CloseButton->click();
        QCOMPARE(clicks, 1);
    }

    void fitMovesTheButtonPlacedOnTheFirstWidth()
    {
        TPCIForm form(nullptr, QStringLiteral("x"), {});
        QCOMPARE(QSize(form.ClientWidth(), form.ClientHeight()), QSize(305, 122));
        QCOMPARE(form.PCIMemo->geometry(), QRect(0, 0, 305, 89));
        // (320 - 73) / 2 = 123 before the fit, 8 to the left after it; not centred again.
        QCOMPARE(form.CloseButton->geometry(), QRect(115, 97, 73, 25));
        QCOMPARE(tk::anchors(form.PCIMemo), tk::akLeft | tk::akTop | tk::akRight | tk::akBottom);
        QCOMPARE(tk::anchors(form.CloseButton), tk::TAnchors(tk::akBottom));

        form.setClientSize(610, 222);
        QCOMPARE(form.PCIMemo->geometry(), QRect(0, 0, 610, 189));
        // Centre 151 of 305 becomes 302 of 610.
        QCOMPARE(form.CloseButton->geometry(), QRect(302 - 36, 197, 73, 25));
    }

    void controlsAreAddedToTheShownWindow()
    {
        // Records, for every control added to the window's client area, whether the window was
        // already visible.
        struct Watch : QObject
        {
            QList<std::pair<QObject *, bool>> added;
            bool eventFilter(QObject *watched, QEvent *event) override
            {
                if (event->type() == QEvent::ChildAdded) {
                    auto *client = qobject_cast<QWidget *>(watched);
                    TForm *form = client ? TForm::formOfClient(client) : nullptr;
                    QObject *child = static_cast<QChildEvent *>(event)->child();
                    if (form && form->objectName() == QLatin1String("PCIForm") && child->isWidgetType())
                        added.append({child, form->isVisible()});
                }
                return false;
            }
        } watch;
        qApp->installEventFilter(&watch);
        TPCIForm form(nullptr, QStringLiteral("x"), {});
        qApp->removeEventFilter(&watch);
        // The children are still being built when they are added: their kinds are read now.
        QStringList added;
        for (const auto &[child, shown] : std::as_const(watch.added))
            added << QString::fromLatin1(child->metaObject()->className()) + (shown ? " shown" : " hidden");
        QCOMPARE(added, (QStringList{"TMemo shown", "TButton shown"}));
    }

    void opensWithTheFocusOnClose()
    {
        TPCIForm form(nullptr, QStringLiteral("x"), {});
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QCOMPARE(QApplication::focusWidget(), form.CloseButton);
        QCOMPARE(form.focusWidget(), form.CloseButton);
    }
};

QTEST_MAIN(TestPCIForm)
#include "tst_pciform.moc"

// SPDX-License-Identifier: MIT
// The guide on a real X server with a window manager, as a desktop user meets it: real key presses
// (Escape in a popup, F1 in any window, Enter in the mode list), what the window manager is told of
// the guide's windows (transient for the main window, none above every program), and their stacking
// against another program's window that the user brings to the front and back again; and the
// desktop's font resolution (Xft.dpi), which the program reads from the X server before Qt starts to
// know which variant of its photograph to decode ahead.
#include "app/mainform.h"
#include "components/popupform.h"
#include "support/eventloop.h"
#include "support/testsupport.h"
#include "support/x11windows.h"
#include "toolkit/platform/application.h"
#include "toolkit/platform/screen.h"

#include <QLineEdit>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QtTest>

#include <xcb/xcb.h>

#include <cstdlib>
#include <optional>

using namespace testing;

namespace {

// Waits until the X server has done every request sent so far on the connection.
void syncWithServer(xcb_connection_t *connection)
{
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

QString idText(WId id) { return QString::number(quint64(id)); }

} // namespace

class TestDesktopOnX : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Both come with the test dependencies: without them nothing here would be checked.
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty(), "xdotool is missing");
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("xprop")).isEmpty(), "xprop is missing");
        testing::registerAll();
        QVERIFY(xdotool({"mousemove", "1", "1"})); // away from the board: nothing opens by hovering
        m_form.reset(TMainForm::Create());
        TApplication::instance()->setMainForm(m_form.get());
        m_form->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
        // The supporter's set-up at the first idle moment, then its timer shows the help window.
        QVERIFY(testing::runLoopUntil(
            [this] { return m_form->SetSup->HelpForm() && m_form->SetSup->HelpForm()->isVisible(); }));
        QTRY_VERIFY(m_form->ModeHighlight0->Initialized());
    }

    void cleanupTestCase()
    {
        TApplication::instance()->setMainForm(nullptr);
        m_form.reset();
    }

    void theGuidesWindowsAreTransientForTheMainWindowAndNoneIsAboveEveryProgram()
    {
        m_form->TechnicalSupport1->Click();
        m_form->USBHighlight->Click();
        TPopupForm *popup = m_form->USBHighlight->Popup();
        QVERIFY(popup);
        const QList<QWidget *> windows{m_form->SetSup->HelpForm(), m_form->SetSup->TechForm(), popup};
        for (QWidget *w : windows) {
            QTRY_VERIFY(w->isVisible());
            QCOMPARE(transientFor(w->winId()), quint64(m_form->winId()));
            const std::optional<QString> state = windowProperty(w->winId(), "_NET_WM_STATE");
            QVERIFY2(state, "xprop could not read _NET_WM_STATE");
            QVERIFY2(!state->contains(QLatin1String("_NET_WM_STATE_ABOVE")), qPrintable(w->windowTitle()));
        }
        m_form->SetSup->TechForm()->hide();
        popup->Close();
    }

    void escapeClosesAnOpenPopupAndClearsItsMenuCheck()
    {
        m_form->ModeHighlight0->Click();
        TPopupForm *popup = m_form->ModeHighlight0->Popup();
        TMenuItem *item = m_form->findChild<TMenuItem *>(QStringLiteral("ModeSettings1"));
        QVERIFY(item->Checked());
        QTRY_VERIFY(popup->isActiveWindow());
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(m_form->ModeCombo));
        QVERIFY(xdotool({"key", "Escape"}));
        QTRY_VERIFY(!popup->isVisible());
        QVERIFY(!item->Checked());
        QVERIFY(!m_form->ModeHighlight0->Hovered());
    }

    void enterInTheModeListAppliesTheTypedText()
    {
        m_form->ModeHighlight0->Click();
        TPopupForm *popup = m_form->ModeHighlight0->Popup();
        QTRY_VERIFY(popup->isActiveWindow());
        m_form->ModeCombo->lineEdit()->selectAll();
        QVERIFY(xdotool({"type", "--delay", "20", "RS 422 Mode"}));
        QVERIFY(xdotool({"key", "Return"}));
        QTRY_COMPARE(m_form->ModeCombo->ItemIndex(), int(channelmodes::RS422));
        QCOMPARE(m_form->ShownPattern(0), channelmodes::ModeTable[channelmodes::RS422]);
        QVERIFY(popup->isVisible()); // Enter is the list's, not a button's
        popup->Close();
    }

    void f1OpensTheHelpWindowFromAnyWindowOfTheGuide_data()
    {
        QTest::addColumn<QString>("from");
        QTest::newRow("main window") << "main";
        QTest::newRow("popup") << "popup";
        QTest::newRow("support window") << "support";
    }
    void f1OpensTheHelpWindowFromAnyWindowOfTheGuide()
    {
        QFETCH(QString, from);
        QWidget *help = m_form->SetSup->HelpForm();
        help->hide();
        QWidget *window = m_form.get();
        if (from == QLatin1String("popup")) {
            m_form->LEDHighlight0->Click();
            window = m_form->LEDHighlight0->Popup();
        } else if (from == QLatin1String("support")) {
            m_form->TechnicalSupport1->Click();
            window = m_form->SetSup->TechForm();
        }
        QVERIFY(xdotool({"windowactivate", "--sync", idText(window->winId())}));
        QTRY_VERIFY(window->isActiveWindow());
        QVERIFY(xdotool({"key", "F1"}));
        QTRY_VERIFY(help->isVisible());
        if (from == QLatin1String("popup"))
            m_form->LEDHighlight0->Popup()->Close();
        m_form->SetSup->TechForm()->hide();
    }

    void anotherProgramComesInFrontAndTheGuideBringsItsWindowsBack()
    {
        QWidget *help = m_form->SetSup->HelpForm();
        help->show();
        m_form->ModeHighlight0->Click();
        TPopupForm *popup = m_form->ModeHighlight0->Popup();
        QTRY_VERIFY(popup->isVisible() && help->isVisible());
        const quint64 main = m_form->winId();
        const QList<quint64> guide{quint64(help->winId()), quint64(popup->winId())};
        QTRY_VERIFY(above(guide, {main}));
        QTRY_VERIFY(popup->isActiveWindow()); // the popup has taken the focus it asked for

        // Another program's window over the same place, brought to the front by the user.
        OtherProgram otherProgram;
        QVERIFY(otherProgram.start(popup->frameGeometry().united(help->frameGeometry())));
        QVERIFY(otherProgram.activate());
        const quint64 other = otherProgram.window;
        QTRY_VERIFY(!popup->isActiveWindow() && !m_form->isActiveWindow() && !help->isActiveWindow());
        QTRY_VERIFY2(above({other}, guide + QList<quint64>{main}), "the other program stays under the guide");

        // The user goes back to the guide: its main window comes up, and its windows above it.
        QVERIFY(xdotool({"windowactivate", "--sync", idText(m_form->winId())}));
        QTRY_VERIFY(m_form->isActiveWindow());
        QTRY_VERIFY2(above({main}, {other}), "the main window stays under the other program");
        QTRY_VERIFY2(above(guide, {main}), "the help window and the popup stay under the main window");

        popup->Close();
        help->hide();
    }

    // The resources of the X server that the program opens, asked for on a connection of the
    // guess's own: the display handed to it (from -display), whatever DISPLAY says.
    void theRatioGuessReadsXftDpiFromTheServer_data()
    {
        QTest::addColumn<QByteArray>("resources");
        QTest::addColumn<bool>("displayElsewhere"); // DISPLAY names a server that is not there
        QTest::addColumn<qreal>("expected");
        QTest::newRow("Xft.dpi 192") << QByteArray("Xft.dpi:\t192\n") << false << 2.0;
        QTest::newRow("Xft.dpi 144") << QByteArray("Xft.antialias:\t1\nXft.dpi:\t144\n") << false << 1.5;
        QTest::newRow("no Xft.dpi") << QByteArray("Xft.antialias:\t1\n") << false << 1.0;
        QTest::newRow("Xft.dpi 192, DISPLAY elsewhere") << QByteArray("Xft.dpi:\t192\n") << true << 2.0;
    }

    void theRatioGuessReadsXftDpiFromTheServer()
    {
        QFETCH(QByteArray, resources);
        QFETCH(bool, displayElsewhere);
        QFETCH(qreal, expected);
        for (const char *name : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_ENABLE_HIGHDPI_SCALING", "GDK_SCALE"})
            QVERIFY2(qEnvironmentVariableIsEmpty(name), name);
        auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        QVERIFY(x11 && x11->connection());
        xcb_connection_t *connection = x11->connection();
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
        const auto set = [&](const QByteArray &text) {
            xcb_change_property(connection, XCB_PROP_MODE_REPLACE, root, XCB_ATOM_RESOURCE_MANAGER, XCB_ATOM_STRING, 8,
                                uint32_t(text.size()), text.constData());
            xcb_flush(connection);
        };
        // What the server has, put back afterwards for the programs that start after this one.
        std::optional<QByteArray> before;
        if (xcb_get_property_reply_t *reply = xcb_get_property_reply(
                connection,
                xcb_get_property(connection, 0, root, XCB_ATOM_RESOURCE_MANAGER, XCB_ATOM_STRING, 0, 1 << 16), nullptr)) {
            if (reply->type != XCB_NONE)
                before = QByteArray(static_cast<const char *>(xcb_get_property_value(reply)),
                                    xcb_get_property_value_length(reply));
            std::free(reply);
        }
        set(resources);
        syncWithServer(connection);
        const QByteArray display = qgetenv("DISPLAY");
        if (displayElsewhere) {
            // The guess is handed the display as the program hands it the -display argument.
            qputenv("DISPLAY", ":" + QByteArray::number(900 + QRandomGenerator::global()->bounded(99)));
            tk::prepareDevicePixelRatioGuess(QString::fromLocal8Bit(display));
        } else {
            tk::prepareDevicePixelRatioGuess();
        }
        const qreal guess = tk::expectedDevicePixelRatio();
        qputenv("DISPLAY", display);
        tk::prepareDevicePixelRatioGuess();
        if (before)
            set(*before);
        else
            xcb_delete_property(connection, root, XCB_ATOM_RESOURCE_MANAGER);
        syncWithServer(connection);
        QCOMPARE(guess, expected);
    }

private:
    std::unique_ptr<TMainForm> m_form;
};

QTEST_MAIN(TestDesktopOnX)
#include "x11_desktop.moc"

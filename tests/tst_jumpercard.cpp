// SPDX-License-Identifier: MIT
// The jumper card: the popup's jumper drawing as vectors (the same shapes as the bitmaps, turned the
// same way), the one mode sentence shared with the main window, the description read for the card,
// the names a mode is found by, the painted page (each channel's block in its mode, the photograph)
// and the PDF written whole or not at all.
#include "app/jumpercard.h"
#include "app/jumpercardform.h"
#include "app/mainform.h"
#include "components/jumperdrawing.h"
#include "support/testsupport.h"
#include "toolkit/controls/button.h"
#include "toolkit/error.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <optional>
#ifdef Q_OS_UNIX
#include <sys/resource.h>
#endif

using namespace channelmodes;
using SetupCtrls::TJumperState;
using SetupCtrls::TOrientationType;

Q_DECLARE_METATYPE(SetupCtrls::TOrientationType)
Q_DECLARE_METATYPE(SetupCtrls::TJumperState)

namespace {

const QColor maroon(128, 0, 0);
const QColor grey(128, 128, 128);

// Whether a picture has the colour within one pixel of (x, y).
bool colourNear(const QImage &image, int x, int y, QRgb colour)
{
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (image.rect().contains(x + dx, y + dy) && image.pixel(x + dx, y + dy) == colour)
                return true;
    return false;
}

// The pixels in which two pictures of one size differ by more than an edge lying a pixel apart: where
// neither picture's colour is found within one pixel of the same place in the other. A shape that
// one picture lacks, or has in another colour, shows there, however small.
QList<QPoint> unexplainedDifferences(const QImage &a, const QImage &b)
{
    QList<QPoint> points;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)
                && (!colourNear(b, x, y, a.pixel(x, y)) || !colourNear(a, x, y, b.pixel(x, y))))
                points.append(QPoint(x, y));
    return points;
}

// The jumper shape colour nearest to a pixel: maroon for a shunt, grey for a bar.
bool near(QRgb pixel, const QColor &colour, int tolerance = 40)
{
    return std::abs(qRed(pixel) - colour.red()) <= tolerance && std::abs(qGreen(pixel) - colour.green()) <= tolerance
        && std::abs(qBlue(pixel) - colour.blue()) <= tolerance;
}

} // namespace

class TestJumperCard : public QObject
{
    Q_OBJECT
    jumpercard::Guide guide;

private slots:
    void initTestCase()
    {
        testing::registerAll();
        guide = jumpercard::readGuide();
    }

    // The vector painting is the bitmap's geometry: painted without antialiasing at one unit a pixel,
    // it has the bitmap's colours everywhere but where an edge of a curve lies a pixel apart, in every
    // orientation.
    void vectorsMatchTheBitmaps_data()
    {
        QTest::addColumn<bool>("threePin");
        QTest::addColumn<int>("state"); // two-pin: closed 1 / open 0; three-pin: TJumperState
        QTest::addColumn<TOrientationType>("orientation");
        const std::pair<TOrientationType, const char *> orientations[] = {
            {SetupCtrls::otUp, "up"}, {SetupCtrls::otDown, "down"}, {SetupCtrls::otLeft, "left"}, {SetupCtrls::otRight, "right"}};
        for (const auto &[o, name] : orientations) {
            QTest::addRow("two-pin open %s", name) << false << 0 << o;
            QTest::addRow("two-pin closed %s", name) << false << 1 << o;
            QTest::addRow("three-pin left %s", name) << true << int(SetupCtrls::jsLeft) << o;
            QTest::addRow("three-pin right %s", name) << true << int(SetupCtrls::jsRight) << o;
            QTest::addRow("three-pin open %s", name) << true << int(SetupCtrls::jsOpen) << o;
        }
    }

    void vectorsMatchTheBitmaps()
    {
        QFETCH(bool, threePin);
        QFETCH(int, state);
        QFETCH(TOrientationType, orientation);
        const QSize upright = threePin ? QSize(43, 16) : QSize(34, 16);
        const JumperDrawing::Look look;
        QImage work(upright, QImage::Format_RGB32);
        if (threePin)
            JumperDrawing::drawThreePin(work, look, TJumperState(state));
        else
            JumperDrawing::drawTwoPin(work, look, state != 0);
        const QImage bitmap = JumperDrawing::turned(work, orientation);

        QImage vectors(bitmap.size(), QImage::Format_RGB32);
        vectors.fill(Qt::white);
        {
            QPainter painter(&vectors);
            const JumperDrawing::Shapes shapes = threePin ? JumperDrawing::threePinShapes(upright, look, TJumperState(state))
                                                          : JumperDrawing::twoPinShapes(upright, look, state != 0);
            JumperDrawing::paintJumper(painter, QRect(QPoint(0, 0), bitmap.size()), orientation, shapes);
        }
        const QList<QPoint> differ = unexplainedDifferences(bitmap, vectors);
        QStringList where;
        for (const QPoint &p : differ.mid(0, 8))
            where << QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y());
        QVERIFY2(differ.isEmpty(), qPrintable(QStringLiteral("%1 pixels differ off the edges, at %2")
                                                  .arg(differ.size())
                                                  .arg(where.join(QStringLiteral(", ")))));
    }

    // The card reads the popup's blocks as the description declares them.
    void readsTheModePanel()
    {
        QCOMPARE(guide.product, QStringLiteral("USB-PELLIX4"));
        QCOMPARE(guide.sourceModes.size(), ModeCount);
        QCOMPARE(guide.sourceModes.at(RS485TwoWireTerm), QStringLiteral("RS 485 Two Wire Mode-TERM"));
        const std::array<QString, RoleCount> rows{QString(), "485TX", "485RX", "TERM", "TxRx+", "TxRx-"};
        QCOMPARE(guide.rowLabels, rows);
        for (int set = 0; set < 2; ++set) {
            const jumpercard::Block &block = guide.blocks[size_t(set)];
            QCOMPARE(int(block.jumpers.size()), RoleCount);
            for (const jumpercard::DeclaredJumper &j : block.jumpers)
                QCOMPARE(j.orientation, set == 0 ? SetupCtrls::otUp : SetupCtrls::otDown);
            QStringList texts;
            for (const jumpercard::DeclaredLabel &l : block.labels)
                texts << l.text;
            // Each block has its channel pair's caption, the captions at its mode jumper's ends and
            // its row labels, and nothing of the other block.
            QVERIFY(texts.contains(set == 0 ? QStringLiteral("(C / D)") : QStringLiteral("(A / B)")));
            QVERIFY(!texts.contains(set == 0 ? QStringLiteral("(A / B)") : QStringLiteral("(C / D)")));
            QCOMPARE(texts.count(QStringLiteral("232")), 1);
            QCOMPARE(texts.count(QStringLiteral("TERM")), 1);
        }
        for (const QRect &spot : guide.spots)
            QVERIFY(QRect(QPoint(0, 0), guide.boardSize).contains(spot));
    }

    // Where the photograph's silkscreen says "CH A" to "CH D" (the middle of each text, in the board's
    // pixels; tools/make_board_photo.cpp prints them above each channel's jumper block): the card
    // letters as that channel the block whose highlight lies nearest to the text.
    void lettersStandAtTheBlocksThePhotographLabels()
    {
        const std::array<QPointF, jumpercard::ChannelCount> printed{
            QPointF(139, 88.5), QPointF(138.5, 337.5), QPointF(415.5, 72.5), QPointF(461.5, 315.5)};
        const auto distance = [](const QRect &r, QPointF p) {
            const qreal dx = std::max({r.left() - p.x(), 0.0, p.x() - r.right()});
            const qreal dy = std::max({r.top() - p.y(), 0.0, p.y() - r.bottom()});
            return std::hypot(dx, dy);
        };
        for (int c = 0; c < jumpercard::ChannelCount; ++c) {
            int nearest = 0;
            for (int spot = 1; spot < jumpercard::ChannelCount; ++spot)
                if (distance(guide.spots[size_t(spot)], printed[size_t(c)])
                    < distance(guide.spots[size_t(nearest)], printed[size_t(c)]))
                    nearest = spot;
            QVERIFY2(nearest == c, qPrintable(QStringLiteral("the card letters %1 where the photograph says CH %2")
                                                  .arg(jumpercard::channelLetter(nearest), jumpercard::channelLetter(c))));
            QVERIFY(distance(guide.spots[size_t(c)], printed[size_t(c)]) < 20);
        }
    }

    // The channels come from what each highlight declares, whatever the highlights' names and the
    // order they are declared in; a description that leaves a channel out, names one twice or names
    // one the board lacks is refused with the highlight's place.
    void channelsAreTheHighlightsOwn_data()
    {
        QTest::addColumn<QStringList>("channels"); // for ModeHighlight0 to 3, in that order
        QTest::addColumn<bool>("reversed");        // the board's components declared the other way round
        QTest::addColumn<QString>("fault");        // a part of the error, or empty
        QTest::newRow("as in the guide") << QStringList{"A", "C", "B", "D"} << false << QString();
        QTest::newRow("declared the other way round") << QStringList{"A", "C", "B", "D"} << true << QString();
        QTest::newRow("names in another order") << QStringList{"C", "A", "D", "B"} << false << QString();
        QTest::newRow("both at once") << QStringList{"D", "B", "C", "A"} << true << QString();
        QTest::newRow("a channel left out") << QStringList{"A", "C", "B", ""} << false << "no highlight names channel D";
        QTest::newRow("a channel twice") << QStringList{"A", "C", "B", "A"} << false << "both name channel A";
        QTest::newRow("no such channel") << QStringList{"A", "C", "B", "E"} << false << "MainForm/BoardImage1/ModeHighlight3";
    }

    void channelsAreTheHighlightsOwn()
    {
        QFETCH(QStringList, channels);
        QFETCH(bool, reversed);
        QFETCH(QString, fault);
        QFile original(QStringLiteral(":/mainwindow.json"));
        QVERIFY(original.open(QIODevice::ReadOnly));
        QJsonObject form = QJsonDocument::fromJson(original.readAll()).object();
        QJsonArray top = form.value(QLatin1String("components")).toArray();
        QJsonObject board = top.at(0).toObject();
        QCOMPARE(board.value(QLatin1String("name")).toString(), QStringLiteral("BoardImage1"));
        QJsonArray spots = board.value(QLatin1String("components")).toArray();
        // Each highlight's place goes with the channel it declares: the block of channel X stays
        // where it is, under whichever name.
        std::array<QJsonObject, jumpercard::ChannelCount> placeOf;
        for (const QJsonValue v : spots) {
            const QJsonObject p = v.toObject().value(QLatin1String("properties")).toObject();
            if (p.contains(QLatin1String("Channel")))
                placeOf[size_t(p.value(QLatin1String("Channel")).toString().at(0).unicode() - u'A')] = p;
        }
        QJsonArray edited;
        for (const QJsonValue v : spots) {
            QJsonObject spot = v.toObject();
            const QString name = spot.value(QLatin1String("name")).toString();
            if (name.startsWith(QLatin1String("ModeHighlight"))) {
                const QString channel = channels.at(name.back().digitValue());
                const int c = channel.isEmpty() ? -1 : channel.at(0).unicode() - u'A';
                QJsonObject p = c >= 0 && c < jumpercard::ChannelCount ? placeOf[size_t(c)]
                                                                       : spot.value(QLatin1String("properties")).toObject();
                if (channel.isEmpty())
                    p.remove(QLatin1String("Channel"));
                else
                    p.insert(QLatin1String("Channel"), channel);
                spot.insert(QLatin1String("properties"), p);
            }
            if (reversed)
                edited.prepend(spot);
            else
                edited.append(spot);
        }
        board.insert(QLatin1String("components"), edited);
        top.replace(0, board);
        form.insert(QLatin1String("components"), top);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("mainwindow.json"));
        {
            QFile out(file);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(QJsonDocument(form).toJson());
        }
        try {
            const jumpercard::Guide read = jumpercard::readGuide(file);
            QVERIFY2(fault.isEmpty(), "the description was taken");
            QCOMPARE(read.spots, guide.spots);
        } catch (const tk::Error &e) {
            QVERIFY2(!fault.isEmpty(), qPrintable(e.message()));
            QVERIFY2(e.message().contains(fault), qPrintable(e.message()));
        }
    }

    // The paper is the one of the locale's LC_PAPER, not the one LANG's country or Qt's measurement
    // system implies: Canada's English uses Letter although its measures are metric, and a user who
    // set LC_PAPER gets that paper whatever LANG says. Locales built into a folder of the test's own
    // (LOCPATH), as a system may not have them.
    void paperIsTheLocalesPaper_data()
    {
        QTest::addColumn<QStringList>("environment"); // LC_ALL, LC_PAPER, LANG
        QTest::addColumn<QString>("paper");           // QPageSize's key
        QTest::newRow("LANG de_DE") << QStringList{"", "", "de_DE.UTF-8"} << "A4";
        QTest::newRow("LANG en_US") << QStringList{"", "", "en_US.UTF-8"} << "Letter";
        QTest::newRow("LANG en_CA: metric, on Letter") << QStringList{"", "", "en_CA.UTF-8"} << "Letter";
        QTest::newRow("LC_PAPER en_US over LANG de_DE") << QStringList{"", "en_US.UTF-8", "de_DE.UTF-8"} << "Letter";
        QTest::newRow("LC_PAPER de_DE over LANG en_US") << QStringList{"", "de_DE.UTF-8", "en_US.UTF-8"} << "A4";
        QTest::newRow("LC_ALL over LC_PAPER") << QStringList{"de_DE.UTF-8", "en_US.UTF-8", ""} << "A4";
        QTest::newRow("C") << QStringList{"", "", "C"} << "A4";
        QTest::newRow("not installed: by its name") << QStringList{"", "", "en_US.ISO-8859-15"} << "Letter";
    }

    void paperIsTheLocalesPaper()
    {
#ifdef Q_OS_LINUX
        QFETCH(QStringList, environment);
        QFETCH(QString, paper);
        static QTemporaryDir locales;
        static bool built = false;
        if (!built) {
            if (QStandardPaths::findExecutable(QStringLiteral("localedef")).isEmpty())
                QSKIP("localedef (glibc's locales package) is missing");
            for (const char *name : {"de_DE", "en_US", "en_CA"}) {
                QProcess localedef;
                localedef.start(QStringLiteral("localedef"),
                                {QStringLiteral("-i"), QLatin1String(name), QStringLiteral("-f"), QStringLiteral("UTF-8"),
                                 locales.filePath(QLatin1String(name) + QStringLiteral(".UTF-8"))});
                QVERIFY(localedef.waitForFinished(120000));
                QVERIFY2(localedef.exitCode() == 0, localedef.readAllStandardError().constData());
            }
            built = true;
        }
        const char *const names[] = {"LC_ALL", "LC_PAPER", "LANG", "LOCPATH"};
        std::array<std::optional<QByteArray>, 4> before;
        for (int i = 0; i < 4; ++i)
            if (qEnvironmentVariableIsSet(names[i]))
                before[size_t(i)] = qgetenv(names[i]);
        const auto set = [](const char *name, const std::optional<QByteArray> &value) {
            if (value && !value->isEmpty())
                qputenv(name, *value);
            else
                qunsetenv(name);
        };
        for (int i = 0; i < 3; ++i)
            set(names[i], environment.at(i).toLocal8Bit());
        set("LOCPATH", QFile::encodeName(locales.path()));
        const QPageSize size = jumpercard::localePageSize();
        for (int i = 0; i < 4; ++i)
            set(names[i], before[size_t(i)]);
        QCOMPARE(size.key(), paper);
#else
        QSKIP("LC_PAPER is glibc's");
#endif
    }

    // The card and the terminal say for each mode what the screen reader says after choosing it.
    void sentenceIsTheMainWindows()
    {
        std::unique_ptr<TMainForm> form(TMainForm::Create());
        for (int row = 0; row < ModeCount; ++row) {
            form->ModeCombo->setItemIndex(row);
            form->ModeComboChange(form->ModeCombo);
            QCOMPARE(jumpercard::sentence(guide, row), form->ModeSummary());
        }
    }

    // Painted on an image, each channel's block shows at its jumpers' places exactly the jumpers
    // that the mode table closes, turned as the popup turns that block; the photograph is there.
    void paintsEachChannelInItsMode()
    {
        const std::array<int, jumpercard::ChannelCount> modes{RS232, RS485TwoWire, RS485FourWireTerm, Disabled};
        const QSizeF area(523, 770); // A4 inside margins of 36 points
        constexpr qreal scale = 3;   // pixels per point
        QImage page((area * scale).toSize(), QImage::Format_RGB32);
        page.fill(Qt::white);
        const QImage photo = jumpercard::boardPhoto(guide);
        QVERIFY(!photo.isNull());
        {
            QPainter painter(&page);
            painter.scale(scale, scale);
            jumpercard::paint(painter, area, guide, photo, modes);
        }
        const jumpercard::Layout layout = jumpercard::layout(guide, area);
        for (int c = 0; c < jumpercard::ChannelCount; ++c) {
            const jumpercard::Block &block = guide.blocks[size_t(jumpercard::setOfChannel(c))];
            const Pattern &pattern = ModeTable[size_t(modes[size_t(c)])];
            const auto at = [&](QPointF panelPoint) {
                const QPointF p = layout.blocks[size_t(c)].topLeft()
                                  + (panelPoint - QPointF(block.bounds.topLeft())) * layout.blockScale;
                return page.pixel((p * scale).toPoint());
            };
            for (const jumpercard::DeclaredJumper &j : block.jumpers) {
                const QRectF r(j.place);
                const QString where = QStringLiteral("channel %1, role %2").arg(jumpercard::channelLetter(c)).arg(j.role);
                if (j.role == Mode) {
                    // A quarter in from each end: the shunt covers the end whose pair it closes; the
                    // 232 pair is the upright picture's left one, on the right when turned over.
                    const bool turned = j.orientation == SetupCtrls::otDown;
                    const QPointF left(r.left() + r.width() * 0.22, r.center().y() + r.height() * 0.3);
                    const QPointF right(r.right() - r.width() * 0.22, r.center().y() + r.height() * 0.3);
                    const bool on232 = pattern.mode == SetupCtrls::jsLeft;
                    const bool on485 = pattern.mode == SetupCtrls::jsRight;
                    QVERIFY2(near(at(turned ? right : left), on232 ? maroon : grey), qPrintable(where));
                    QVERIFY2(near(at(turned ? left : right), on485 ? maroon : grey), qPrintable(where));
                } else {
                    // Between the pins, off the centre line: the shunt's colour when closed, the bar's
                    // when open.
                    const QPointF middle(r.center().x(), r.center().y() + r.height() * 0.3);
                    QVERIFY2(near(at(middle), pattern.closed(j.role) ? maroon : grey), qPrintable(where));
                }
            }
        }
        // The photograph: many colours where it is, none of the page's white.
        const QRect photoPixels = QRectF(layout.photo.topLeft() * scale, layout.photo.size() * scale).toRect();
        QSet<QRgb> colours;
        for (int y = photoPixels.top() + 10; y < photoPixels.bottom() - 10; y += 7)
            for (int x = photoPixels.left() + 10; x < photoPixels.right() - 10; x += 7)
                colours.insert(page.pixel(x, y));
        QVERIFY(colours.size() > 500);
    }

    // The window: from File, each channel's list at the mode the popup's list shows; Escape hides it,
    // and it opens again, the same window, with the lists the user chose in as the user left them
    // and the others at the popup's mode of that moment, for the rest of the run.
    void windowKeepsTheUsersChoices()
    {
        std::unique_ptr<TMainForm> form(TMainForm::Create());
        form->show();
        form->ModeCombo->setItemIndex(RS485FourWire);
        form->JumperCard1->action()->trigger();
        TJumperCardForm *card = form->JumperCardForm();
        QVERIFY(card && card->isVisible());
        QCOMPARE(card->windowTitle(), QStringLiteral("Jumper Card"));
        QCOMPARE(card->parentWidget(), form.get());
        using Modes = std::array<int, jumpercard::ChannelCount>;
        QCOMPARE(card->Modes(), (Modes{RS485FourWire, RS485FourWire, RS485FourWire, RS485FourWire}));
        for (QComboBox *list : card->ModeLists)
            QCOMPARE(list->count(), ModeCount);

        card->ModeLists[2]->setCurrentIndex(RS485FourWireTerm);
        QCOMPARE(card->Modes(), (Modes{RS485FourWire, RS485FourWire, RS485FourWireTerm, RS485FourWire}));

        const auto closeAndOpenAt = [&](int popupMode) {
            card->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(card));
            QTest::keyClick(card, Qt::Key_Escape);
            QVERIFY(card->isHidden());
            form->ModeCombo->setItemIndex(popupMode);
            form->JumperCard1->action()->trigger();
            QCOMPARE(form->JumperCardForm(), card);
            QVERIFY(card->isVisible());
        };
        closeAndOpenAt(Disabled);
        QCOMPARE(card->Modes(), (Modes{Disabled, Disabled, RS485FourWireTerm, Disabled}));
        // A choice of the mode the popup shows is a choice too.
        card->ModeLists[0]->setCurrentIndex(RS232);
        card->ModeLists[0]->setCurrentIndex(Disabled);
        closeAndOpenAt(RS422);
        QCOMPARE(card->Modes(), (Modes{Disabled, RS422, RS485FourWireTerm, RS422}));
        // Saved from the window, the card is the one the lists show.
        QTemporaryDir dir;
        QCOMPARE(card->SaveCard(dir.filePath(QStringLiteral("card.pdf"))), QString());
        QVERIFY(QFileInfo(dir.filePath(QStringLiteral("card.pdf"))).size() > 1000);
    }

    // Save as PDF... with a name typed without its suffix where a card of that name with ".pdf" is
    // there: the file dialog asks before replacing it, and a "No" leaves it as it was.
    void saveAsAsksBeforeReplacing_data()
    {
        QTest::addColumn<bool>("replace");
        QTest::newRow("No") << false;
        QTest::newRow("Yes") << true;
    }

    void saveAsAsksBeforeReplacing()
    {
        QFETCH(bool, replace);
        QTemporaryDir dir;
        const QString existing = dir.filePath(QStringLiteral("card.pdf"));
        const QByteArray before = "a card printed last week";
        {
            QFile file(existing);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(before);
        }
        std::unique_ptr<TMainForm> form(TMainForm::Create());
        form->show();
        form->JumperCard1->action()->trigger();
        TJumperCardForm *card = form->JumperCardForm();
        QVERIFY(card);

        QString question;
        bool dialogSeen = false;
        // The file dialog runs its own loop: the answers come from timers while it is up.
        const auto whenModal = [](const std::function<bool(QWidget *)> &act) {
            auto *poll = new QTimer;
            QObject::connect(poll, &QTimer::timeout, poll, [poll, act] {
                if (QWidget *modal = QApplication::activeModalWidget(); modal && act(modal))
                    poll->deleteLater();
            });
            poll->start(20);
        };
        whenModal([&](QWidget *modal) {
            auto *dialog = qobject_cast<QFileDialog *>(modal);
            if (!dialog)
                return false;
            dialogSeen = true;
            auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            if (!name)
                return false;
            name->setText(dir.filePath(QStringLiteral("card")));
            whenModal([&](QWidget *box) {
                auto *message = qobject_cast<QMessageBox *>(box);
                if (!message)
                    return false;
                question = message->text();
                message->button(replace ? QMessageBox::Yes : QMessageBox::No)->click();
                return true;
            });
            QMetaObject::invokeMethod(dialog, [dialog] {
                QMetaObject::invokeMethod(dialog, "accept"); // as the dialog's Save button does
                if (dialog->isVisible())
                    dialog->reject(); // "No": the dialog stays for another name; the user cancels
            }, Qt::QueuedConnection);
            return true;
        });
        card->SaveButton->click();
        QVERIFY(dialogSeen);
        QVERIFY2(question.contains(QStringLiteral("card.pdf")), qPrintable(question));
        QFile file(existing);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray after = file.readAll();
        if (replace)
            QVERIFY(after.startsWith("%PDF-"));
        else
            QCOMPARE(after, before);
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("card.pdf")});
    }

    void writesOnePagePdf()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("card.pdf"));
        QCOMPARE(jumpercard::writePdf(file, guide, {RS232, RS422, RS485TwoWire, Disabled}), QString());
        QFile pdf(file);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        const QByteArray data = pdf.readAll();
        QVERIFY(data.startsWith("%PDF-"));
        QVERIFY(data.trimmed().endsWith("%%EOF"));
        QCOMPARE(data.count("/Type /Page\n") + data.count("/Type /Page "), 1);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("card.pdf")});
    }

    // A card that cannot be written whole is reported, and nothing is left of it: the card that was
    // there before keeps its bytes, and no temporary file stays, whichever step fails.
    void failureLeavesTheCardThatWasThere_data()
    {
        QTest::addColumn<QString>("step");
        QTest::newRow("the page cannot be painted") << "paint";
        QTest::newRow("the file cannot be written whole") << "commit";
    }

    void failureLeavesTheCardThatWasThere()
    {
        QFETCH(QString, step);
        QTemporaryDir dir;
        const QString card = dir.filePath(QStringLiteral("card.pdf"));
        QCOMPARE(jumpercard::writePdf(card, guide, {RS232, RS232, RS232, RS232}), QString());
        QFile earlier(card);
        QVERIFY(earlier.open(QIODevice::ReadOnly));
        const QByteArray before = earlier.readAll();
        earlier.close();
        QVERIFY(before.size() > 1000);
        const std::array<int, jumpercard::ChannelCount> modes{RS422, RS485TwoWire, RS485FourWireTerm, Disabled};

        QString failure;
        if (step == QLatin1String("paint")) {
            // The page is begun and partly painted when painting fails.
            failure = jumpercard::writePdf(card, QStringLiteral("title"), QStringLiteral("creator"),
                                           [this, &modes](QPagedPaintDevice &device) {
                                               jumpercard::paint(device, guide, jumpercard::boardPhoto(guide), modes);
                                               return false;
                                           });
        } else {
#ifdef Q_OS_UNIX
            // The disk takes no more than a few kilobytes: writing fails part of the way through.
            struct rlimit was;
            QCOMPARE(::getrlimit(RLIMIT_FSIZE, &was), 0);
            const auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
            struct rlimit small = was;
            small.rlim_cur = 4096;
            QCOMPARE(::setrlimit(RLIMIT_FSIZE, &small), 0);
            failure = jumpercard::writePdf(card, guide, modes);
            ::setrlimit(RLIMIT_FSIZE, &was);
            std::signal(SIGXFSZ, oldSignal);
#else
            QSKIP("a limit on file sizes is POSIX's");
#endif
        }
        QVERIFY2(!failure.isEmpty(), "the failure was reported as success");
        QFile after(card);
        QVERIFY(after.open(QIODevice::ReadOnly));
        QCOMPARE(after.readAll(), before);
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("card.pdf")});
    }

    // A target that cannot be a file (a folder, a folder that is not there) is reported.
    void aTargetThatIsNoFileIsReported()
    {
        QTemporaryDir dir;
        QVERIFY(!jumpercard::writePdf(dir.filePath(QStringLiteral("missing/card.pdf")), guide, {}).isEmpty());
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("taken.pdf")));
        QVERIFY(!jumpercard::writePdf(dir.filePath(QStringLiteral("taken.pdf")), guide, {}).isEmpty());
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("taken.pdf")});
        QVERIFY(QFileInfo(dir.filePath(QStringLiteral("taken.pdf"))).isDir());
    }
};

QTEST_MAIN(TestJumperCard)
#include "tst_jumpercard.moc"

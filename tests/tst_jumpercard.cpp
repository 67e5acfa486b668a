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

#include <QComboBox>
#include <QDir>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QtTest>

using namespace channelmodes;
using SetupCtrls::TJumperState;
using SetupCtrls::TOrientationType;

Q_DECLARE_METATYPE(SetupCtrls::TOrientationType)
Q_DECLARE_METATYPE(SetupCtrls::TJumperState)

namespace {

const QColor maroon(128, 0, 0);
const QColor grey(128, 128, 128);

// The share of pixels in which two pictures of one size differ.
double differing(const QImage &a, const QImage &b)
{
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            count += a.pixel(x, y) != b.pixel(x, y);
    return double(count) / (a.width() * a.height());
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
    // it covers the same pixels but for the edges of curves, in every orientation.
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
        const double share = differing(bitmap, vectors);
        QVERIFY2(share < 0.08, qPrintable(QStringLiteral("%1% of the pixels differ").arg(share * 100)));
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
    // and it opens again, the same window, at the popup's mode of that moment.
    void windowFollowsThePopupsMode()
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

        card->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(card));
        QTest::keyClick(card, Qt::Key_Escape);
        QVERIFY(card->isHidden());

        form->ModeCombo->setItemIndex(Disabled);
        form->JumperCard1->action()->trigger();
        QCOMPARE(form->JumperCardForm(), card);
        QVERIFY(card->isVisible());
        QCOMPARE(card->Modes(), (Modes{Disabled, Disabled, Disabled, Disabled}));
        // Saved from the window, the card is the one the lists show.
        QTemporaryDir dir;
        QCOMPARE(card->SaveCard(dir.filePath(QStringLiteral("card.pdf"))), QString());
        QVERIFY(QFileInfo(dir.filePath(QStringLiteral("card.pdf"))).size() > 1000);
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

    // A file that cannot be written is reported, and nothing is left of the card: no temporary file,
    // and a card that was there before stays as it was.
    void failureLeavesNoCard()
    {
        QTemporaryDir dir;
        QCOMPARE(jumpercard::writePdf(dir.filePath(QStringLiteral("missing/card.pdf")), guide, {}).isEmpty(), false);
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("taken.pdf")));
        QCOMPARE(jumpercard::writePdf(dir.filePath(QStringLiteral("taken.pdf")), guide, {}).isEmpty(), false);
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("taken.pdf")});
        QVERIFY(QFileInfo(dir.filePath(QStringLiteral("taken.pdf"))).isDir());
    }
};

QTEST_MAIN(TestJumperCard)
#include "tst_jumpercard.moc"

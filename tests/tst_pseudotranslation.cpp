// SPDX-License-Identifier: MIT
// The guide in a made-up language: a catalogue generated from the German one's source texts marks
// and lengthens every text ("Setup" becomes "[Šéţûþ ~~]"). The real main window is walked with every
// window the guide opens: the main window and its menus, each highlight's popup, the help, support,
// cards and jumper card windows, and the calibration and error boxes. Every visible text must be
// marked (none left in English) and fit the room its control has under the control's font (a
// drop-down list's items: in its field, or whole as the field's tooltip, and in its dropped-down
// list); the test lists all it finds. English and German are walked in the designed sizes too.
#include "app/mainform.h"
#include "components/helpform.h"
#include "components/pciform.h"
#include "components/popupform.h"
#include "components/setupsupporter.h"
#include "components/techform.h"
#include "support/eventloop.h"
#include "support/testsupport.h"
#include "toolkit/controls/memo.h"
#include "toolkit/controls/richedit.h"
#include "toolkit/platform/application.h"
#include "toolkit/platform/translation.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QHelpEvent>
#include <QLineEdit>
#include <QToolTip>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QRegularExpression>
#include <QGlyphRun>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <QtTest>

namespace {

// Letters with marks, so that a marked text is still read as one and an English one stands out.
QString pseudo(const QString &source)
{
    static const QString plain = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");
    static const QString marked = QStringLiteral("åƀçđéƒĝĥîĵķļɱñöþǫŕšţûṽŵẋýžÅƁÇĐÉƑĜĤÎĴĶĻṀÑÖÞǪŔŠŢÛṼŴẊÝŽ");
    QString out;
    for (qsizetype i = 0; i < source.size(); ++i) {
        const QChar c = source.at(i);
        if (c == QLatin1Char('%') && i + 1 < source.size() && source.at(i + 1).isDigit()) {
            out += c; // a place for an argument stays as it is
            continue;
        }
        const qsizetype at = plain.indexOf(c);
        out += at >= 0 ? marked.at(at) : c;
    }
    // A third longer, as German and French texts often are.
    return QLatin1Char('[') + out + QLatin1Char(' ') + QString(qMax<qsizetype>(2, source.size() / 3), QLatin1Char('~'))
         + QLatin1Char(']');
}

// A catalogue with every source text of the German one, each translated by pseudo().
bool writePseudoCatalogue(const QString &from, const QString &to)
{
    QFile in(from);
    QFile out(to);
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly))
        return false;
    QXmlStreamReader r(&in);
    QXmlStreamWriter w(&out);
    w.writeStartDocument();
    w.writeDTD(QStringLiteral("<!DOCTYPE TS>"));
    w.writeStartElement(QStringLiteral("TS"));
    w.writeAttribute(QStringLiteral("version"), QStringLiteral("2.1"));
    w.writeAttribute(QStringLiteral("language"), QStringLiteral("eo"));
    QString source, comment;
    bool vanished = false;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            const auto name = r.name();
            if (name == QLatin1String("context")) {
                w.writeStartElement(QStringLiteral("context"));
            } else if (name == QLatin1String("name")) {
                w.writeTextElement(QStringLiteral("name"), r.readElementText());
            } else if (name == QLatin1String("message")) {
                source.clear();
                comment.clear();
            } else if (name == QLatin1String("source")) {
                source = r.readElementText();
            } else if (name == QLatin1String("comment")) {
                comment = r.readElementText();
            } else if (name == QLatin1String("translation")) {
                vanished = r.attributes().value(QLatin1String("type")) == QLatin1String("vanished");
            }
        } else if (r.isEndElement()) {
            if (r.name() == QLatin1String("context")) {
                w.writeEndElement();
            } else if (r.name() == QLatin1String("message") && !vanished) {
                w.writeStartElement(QStringLiteral("message"));
                w.writeTextElement(QStringLiteral("source"), source);
                if (!comment.isEmpty())
                    w.writeTextElement(QStringLiteral("comment"), comment);
                w.writeTextElement(QStringLiteral("translation"), pseudo(source));
                w.writeEndElement();
            }
        }
    }
    w.writeEndDocument();
    return !r.hasError();
}

QString plainText(QString text)
{
    text.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return text;
}

// Words that are the same in every language: the product's and its maker's names.
bool englishLeft(const QString &text)
{
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{2,}"));
    static const QStringList names = {QStringLiteral("TOLVANE"), QStringLiteral("USB"), QStringLiteral("PELLIX")};
    for (auto it = word.globalMatch(text); it.hasNext();)
        if (!names.contains(it.next().captured()))
            return true;
    return false;
}

class Walker
{
public:
    QStringList problems;
    bool findEnglish = true;
    // Whether the designed sizes must hold every text as they are, with no help for a longer one.
    bool designedSizes = false;
    // Whether every character must have a glyph (in the control's font or a fallback face).
    bool findMissingGlyphs = false;

    void text(const QString &where, const QString &shown, const QFont &font = QApplication::font())
    {
        if (shown.trimmed().isEmpty())
            return;
        if (findEnglish && englishLeft(plainText(shown)))
            problems << QStringLiteral("English: %1: \"%2\"").arg(where, shown);
        if (findMissingGlyphs)
            glyphs(where, shown, font);
    }

    static bool hasEmptyBox(const QString &line, const QFont &font)
    {
        QTextLayout layout(line, font);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        for (const QGlyphRun &run : layout.glyphRuns())
            if (run.glyphIndexes().contains(0u))
                return true;
        return false;
    }

    // Laid out as the control lays it out, with the faces Qt falls back to for characters its font
    // lacks: a character that no face has is drawn as an empty box (glyph 0).
    void glyphs(const QString &where, const QString &shown, const QFont &font)
    {
        for (const QString &line : shown.split(QRegularExpression(QStringLiteral("[\\n\\r\\x{2029}\\x{2028}]")))) {
            if (line.trimmed().isEmpty())
                continue;
            if (!hasEmptyBox(line, font))
                continue;
            QString missing; // the characters without a glyph, each laid out alone
            for (const uint c : line.toUcs4()) {
                const QString one = QString::fromUcs4(reinterpret_cast<const char32_t *>(&c), 1);
                if (!one.trimmed().isEmpty() && hasEmptyBox(one, font))
                    missing += one;
            }
            if (!missing.isEmpty())
                problems << QStringLiteral("no glyph: %1: \"%2\" in %3 has none for \"%4\"").arg(where, line, font.family(), missing);
        }
    }
    void fits(const QString &where, const QString &shown, int needed, int room)
    {
        if (needed > room)
            problems << QStringLiteral("cut off: %1: \"%2\" needs %3 pixels, has %4").arg(where, shown).arg(needed).arg(room);
    }

    void window(QWidget *top)
    {
        const QString name = top->objectName().isEmpty() ? QLatin1String(top->metaObject()->className()) : top->objectName();
        text(name + QStringLiteral(" caption"), top->windowTitle(), top->font());
        for (QWidget *w : top->findChildren<QWidget *>()) {
            if (!w->isVisibleTo(top) || w->window() != top)
                continue;
            const QString where = name + QLatin1Char('/') + (w->objectName().isEmpty() ? QLatin1String(w->metaObject()->className()) : w->objectName());
            const QFontMetrics fm(w->font());
            // A control that reaches out of its parent is cut off by it.
            if ((qobject_cast<QLabel *>(w) || qobject_cast<QAbstractButton *>(w)) && w->parentWidget()
                && !w->parentWidget()->rect().contains(w->geometry()))
                problems << QStringLiteral("cut off by its parent: %1: (%2, %3, %4 x %5) in %6 x %7")
                                .arg(where).arg(w->x()).arg(w->y()).arg(w->width()).arg(w->height())
                                .arg(w->parentWidget()->width()).arg(w->parentWidget()->height());
            if (auto *label = qobject_cast<QLabel *>(w)) {
                // A label with a buddy shows its mnemonic underlined, without the "&".
                const QString shown = label->buddy() ? plainText(label->text()) : label->text();
                text(where, shown, w->font());
                const QRect room = label->contentsRect();
                if (label->wordWrap()) {
                    const QRect needed = fm.boundingRect(QRect(0, 0, room.width(), 100000), Qt::TextWordWrap, shown);
                    fits(where, shown, needed.height(), room.height());
                } else {
                    fits(where, shown, fm.horizontalAdvance(shown), room.width());
                }
            } else if (auto *button = qobject_cast<QAbstractButton *>(w)) {
                text(where, button->text(), w->font());
                buttonFits(where, button);
            } else if (auto *combo = qobject_cast<QComboBox *>(w)) {
                for (int i = 0; i < combo->count(); ++i)
                    text(where + QStringLiteral(" item %1").arg(i), combo->itemText(i), w->font());
                comboFits(where, combo);
            } else if (auto *memo = qobject_cast<TMemo *>(w)) {
                text(where, memo->toPlainText(), w->font());
            } else if (auto *rich = qobject_cast<QTextEdit *>(w); rich && findMissingGlyphs) {
                // A document (the help) in the fonts its own formats name.
                for (QTextBlock block = rich->document()->begin(); block.isValid(); block = block.next())
                    for (auto it = block.begin(); !it.atEnd(); ++it)
                        glyphs(where, it.fragment().text(), it.fragment().charFormat().font());
            } else if (auto *bar = qobject_cast<QMenuBar *>(w)) {
                menu(where, bar->actions());
            }
        }
    }

    // Every item of a drop-down list box, chosen into its field and as a row of its dropped-down
    // list. In the field: the text room of the box's line edit (2 pixels inside its contents on each
    // side, and a pixel for the cursor after the text); an item that does not fit there must show
    // whole as the tooltip over the field, and be the box's whole value for a screen reader, whose
    // name stays the box's own. In the list, dropped down as the user drops it: every row as wide as
    // its item needs. With designedSizes, every item fits the field and the list keeps the width of
    // a box laid out at a designed width.
    void comboFits(const QString &where, QComboBox *combo)
    {
        QLineEdit *edit = combo->lineEdit();
        // Where the chosen item is shown: an editable box's line edit, or the field that the style
        // draws a fixed box's label in (a pixel inside it on each side).
        QWidget *field = edit ? static_cast<QWidget *>(edit) : combo;
        const auto fieldRoom = [&] {
            if (edit)
                return edit->contentsRect().width() - 2 * 2;
            QStyleOptionComboBox option;
            option.initFrom(combo);
            option.editable = false;
            option.frame = combo->hasFrame();
            option.currentText = combo->currentText();
            option.subControls = QStyle::SC_All;
            return combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo).width() - 2;
        };
        const int chosen = combo->currentIndex();
        const QFontMetrics fm(combo->font());
        const QString name = QAccessible::queryAccessibleInterface(combo)->text(QAccessible::Name);
        for (int i = 0; i < combo->count(); ++i) {
            const QString item = combo->itemText(i);
            const QString at = where + QStringLiteral(" field with item %1").arg(i);
            combo->setCurrentIndex(i);
            const int room = fieldRoom();
            if (fm.horizontalAdvance(item) + 1 <= room)
                continue;
            if (designedSizes) {
                fits(at, item, fm.horizontalAdvance(item) + 1, room);
                continue;
            }
            QHelpEvent help(QEvent::ToolTip, QPoint(2, 2), field->mapToGlobal(QPoint(2, 2)));
            QApplication::sendEvent(field, &help);
            if (!QToolTip::isVisible() || QToolTip::text() != item)
                problems << QStringLiteral("cut off without a tooltip: %1: \"%2\" needs %3 pixels, has %4; the tooltip shows \"%5\"")
                                .arg(at, item).arg(fm.horizontalAdvance(item) + 1).arg(room)
                                .arg(QToolTip::isVisible() ? QToolTip::text() : QString());
            QToolTip::hideText();
            QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(combo);
            if (iface->text(QAccessible::Value) != item || iface->text(QAccessible::Name) != name)
                problems << QStringLiteral("read otherwise: %1: the screen reader gets \"%2\" as \"%3\"")
                                .arg(at, iface->text(QAccessible::Name), iface->text(QAccessible::Value));
        }
        combo->setCurrentIndex(chosen);

        combo->showPopup();
        QAbstractItemView *list = combo->view();
        if (!QTest::qWaitFor([&] { return list->isVisible(); })) {
            problems << QStringLiteral("%1: the list did not drop down").arg(where);
            return;
        }
        const QWidget *dropped = list->window();
        for (int i = 0; i < combo->count(); ++i) {
            const QModelIndex index = list->model()->index(i, 0);
            const QRect row = list->visualRect(index).intersected(list->viewport()->rect());
            fits(where + QStringLiteral(" dropped-down list item %1").arg(i), combo->itemText(i),
                 list->sizeHintForIndex(index).width(), row.width());
        }
        if (!dropped->screen()->availableGeometry().contains(dropped->geometry()))
            problems << QStringLiteral("%1: the dropped-down list leaves the screen").arg(where);
        // A box sized to its items (the card's mode lists) has no designed width to keep.
        if (designedSizes && combo->sizeAdjustPolicy() != QComboBox::AdjustToContents &&
            dropped->width() != combo->width())
            problems << QStringLiteral("%1: the dropped-down list is %2 pixels wide, not the box's %3")
                            .arg(where).arg(dropped->width()).arg(combo->width());
        combo->hidePopup();
    }

    // A push button's caption fits the contents area inside its bevel.
    void buttonFits(const QString &where, QAbstractButton *button)
    {
        auto *push = qobject_cast<QPushButton *>(button);
        if (!push)
            return;
        QStyleOptionButton option;
        option.initFrom(push);
        option.text = push->text();
        const QRect contents = push->style()->subElementRect(QStyle::SE_PushButtonContents, &option, push);
        const QString shown = plainText(push->text());
        fits(where, shown, QFontMetrics(push->font()).horizontalAdvance(shown), contents.width());
    }

    void menu(const QString &where, const QList<QAction *> &actions)
    {
        for (QAction *action : actions) {
            if (action->isSeparator() || !action->isVisible())
                continue;
            text(where + QLatin1Char('/') + plainText(action->text()), action->text());
            if (action->menu())
                menu(where + QLatin1Char('/') + plainText(action->text()), action->menu()->actions());
        }
    }

    // What a real message box shows: its caption, text and buttons.
    void box(QMessageBox *b)
    {
        const QString where = QStringLiteral("message box \"%1\"").arg(b->windowTitle());
        text(where + QStringLiteral(" caption"), b->windowTitle());
        text(where, b->text());
        for (QAbstractButton *button : b->buttons()) {
            text(where + QStringLiteral(" button"), button->text());
            buttonFits(where + QStringLiteral(" button"), button);
        }
    }
};

struct CardCount
{
    explicit CardCount(int count) { previous = TSetupSupporter::setCardCounter([count] { return count; }); }
    ~CardCount() { TSetupSupporter::setCardCounter(previous); }
    TSetupSupporter::CardCounter previous;
};

} // namespace

class TestPseudoTranslation : public QObject
{
    Q_OBJECT
    QTemporaryDir dir;
    QTranslator translator;

private slots:
    void initTestCase()
    {
        testing::registerAll();
        const QString ts = dir.filePath(QStringLiteral("settings_eo.ts"));
        const QString qm = dir.filePath(QStringLiteral("settings_eo.qm"));
        QVERIFY(writePseudoCatalogue(QStringLiteral(SOURCE_DIR "/translations/settings_de.ts"), ts));
        QProcess lrelease;
        lrelease.start(QStringLiteral(LRELEASE_EXECUTABLE), {QStringLiteral("-silent"), ts, QStringLiteral("-qm"), qm});
        QVERIFY(lrelease.waitForFinished(60000));
        QCOMPARE(lrelease.exitCode(), 0);
        QVERIFY(translator.load(qm));
        tk::useTranslator(&translator, QStringLiteral("eo"));
    }
    void cleanupTestCase() { tk::useTranslator(nullptr, QString()); }

    void everyWindowIsTranslatedAndFits()
    {
        Walker walk;
        walkGuide(walk);
        QVERIFY2(walk.problems.isEmpty(), qPrintable(QLatin1Char('\n') + walk.problems.join(QLatin1Char('\n'))));
    }

    // The same walk in English: the designed sizes hold every English text, so making room for
    // longer ones changes nothing there.
    void englishFitsAsDesigned()
    {
        tk::useTranslator(nullptr, QString());
        Walker walk;
        walk.findEnglish = false;
        walk.designedSizes = true;
        walkGuide(walk);
        tk::useTranslator(&translator, QStringLiteral("eo"));
        QVERIFY2(walk.problems.isEmpty(), qPrintable(QLatin1Char('\n') + walk.problems.join(QLatin1Char('\n'))));
    }

    // Every real catalogue, walked as the made-up language is: each text has a glyph for every
    // character in its control's font or in the faces the system falls back to (no empty boxes:
    // Japanese and Chinese need faces of their own), and fits its field. German keeps the designed
    // sizes as they are (its mode names fit the list's field, its dropped-down list keeps the box's
    // width); the other languages may use the fields' designed allowance, never cutting a text off.
    void everyLanguageFits_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("designedSizes");
        QTest::newRow("German") << "de" << true;
        QTest::newRow("French") << "fr" << false;
        QTest::newRow("Spanish") << "es" << false;
        QTest::newRow("Japanese") << "ja" << false;
        QTest::newRow("Chinese") << "zh_CN" << false;
    }
    void everyLanguageFits()
    {
        QFETCH(QString, language);
        QFETCH(bool, designedSizes);
        const bool loaded = tk::loadTranslations(QStringLiteral("settings"), {language}) == language;
        Walker walk;
        walk.findEnglish = false;
        walk.findMissingGlyphs = true;
        walk.designedSizes = designedSizes;
        if (loaded)
            walkGuide(walk);
        tk::useTranslator(&translator, QStringLiteral("eo"));
        QVERIFY2(loaded, qPrintable(QStringLiteral("no catalogue for %1").arg(language)));
        QVERIFY2(walk.problems.isEmpty(), qPrintable(QLatin1Char('\n') + walk.problems.join(QLatin1Char('\n'))));
    }

private:
    void walkGuide(Walker &walk)
    {
        TApplication *application = TApplication::instance();
        application->setTitle(QCoreApplication::translate("Settings", "Settings"));
        CardCount cards(1);
        std::unique_ptr<TMainForm> form(TMainForm::Create());
        TSetupSupporter *sup = form->SetSup;
        sup->OnGetCardString = [](QObject *, int) { return QStringLiteral("TOLVANE USB-PELLIX4 #1"); };
        application->setMainForm(form.get());
        form->show();
        QVERIFY(testing::runLoopUntil([&] { return sup->HelpForm() && sup->HelpForm()->isVisible(); }));
        // The cards command went into the File menu, found by its English caption.
        QCOMPARE(form->File1->Items(0)->objectName(), QStringLiteral("DisplayPCI"));
        walk.window(form.get());
        walk.window(sup->HelpForm());
        form->TechnicalSupport1Click(nullptr);
        QVERIFY(sup->TechForm() && sup->TechForm()->isVisible());
        walk.window(sup->TechForm());
        sup->DisplayPCIClick(nullptr);
        QVERIFY(sup->PCIForm() && sup->PCIForm()->isVisible());
        walk.window(sup->PCIForm());
        form->JumperCard1Click(nullptr);
        QVERIFY(form->JumperCardForm() && form->JumperCardForm()->isVisible());
        walk.window(form->JumperCardForm());

        // Every highlight's popup, pinned as a click pins it.
        for (TBoardHighlight *h : form->BoardImage1->findChildren<TBoardHighlight *>()) {
            h->MouseEnter(0);
            h->PinPopup();
            h->MouseLeave(0);
            QVERIFY(testing::runLoopUntil([&] {
                for (TBoardHighlight *m : form->BoardImage1->findChildren<TBoardHighlight *>())
                    if (m->Title() == h->Title() && m->Popup() && m->Popup()->isVisible())
                        return true;
                return false;
            }));
        }
        for (QWidget *top : QApplication::topLevelWidgets())
            if (qobject_cast<TPopupForm *>(top) && top->isVisible())
                walk.window(top);

        // The calibration boxes and an error box, real ones, read while they wait for their answer.
        int boxes = 0;
        // Each watch answers one box, after reading it.
        const auto watchBox = [&] {
            return std::make_unique<testing::BoxWatch>([&](QMessageBox *b) {
                walk.box(b);
                ++boxes;
                b->reject();
            });
        };
        auto watch = watchBox();
        sup->BeginCalibration({});
        QVERIFY(testing::runLoopUntil([&] { return boxes == 1 && !sup->Calibrating(); }));
        watch = watchBox();
        sup->OnGetCalibString = [](QObject *, quint8, bool &allBad) {
            allBad = true;
            return QString();
        };
        sup->setChannels(0);
        sup->BeginCalibration({});
        QVERIFY(testing::runLoopUntil([&] { return boxes == 2 && !sup->Calibrating(); }));
        watch = watchBox();
        sup->setChannels(1);
        sup->BeginCalibration({TCalibControl{}});
        QVERIFY(testing::runLoopUntil([&] { return boxes == 3; }));

        application->setMainForm(nullptr);
    }
};

QTEST_MAIN(TestPseudoTranslation)
#include "tst_pseudotranslation.moc"

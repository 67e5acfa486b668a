// SPDX-License-Identifier: MIT
#include "components/helpform.h"

#include "components/boardimage.h"
#include "components/setupctrls.h"
#include "toolkit/controls/button.h"
#include "toolkit/controls/label.h"
#include "toolkit/controls/richedit.h"
#include "toolkit/error.h"
#include "toolkit/forms/anchors.h"
#include "toolkit/platform/application.h"
#include "toolkit/platform/messageevent.h"
#include "toolkit/platform/screen.h"
#include "toolkit/platform/translation.h"

#include <QFile>

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

namespace SetupCtrls {

QByteArray rtfEscape(const QString &text)
{
    QByteArray out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == '\\' || u == '{' || u == '}') {
            out += '\\';
            out += char(u);
        } else if (u < 0x80) {
            out += char(u);
        } else {
            // \uN takes a signed 16-bit number; with \uc1 one replacement character follows.
            out += "\\u" + QByteArray::number(qint16(u)) + '?';
        }
    }
    return out;
}

} // namespace SetupCtrls

namespace {

const int richWidth = 305;

// Rounds to the nearest whole number, halves to the even neighbour.
int roundEven(double value) { return int(std::nearbyint(value)); }

} // namespace

QByteArray THelpForm::Document(const QString &companyName, const QString &cardName, bool series, bool multiPort,
                               bool cardList)
{
    // One RTF document per language (help.rtf, help.de.rtf, ...), with the product's names and its
    // optional passages marked: @company@, @card@, and @if flag@ ... @end@ around a passage.
    QFile file(tk::localizedFile(QStringLiteral(":/help/help.rtf")));
    if (!file.open(QIODevice::ReadOnly))
        throw tk::Error(QStringLiteral("%1: cannot read the help document: %2").arg(file.fileName(), file.errorString()));
    return FillDocument(file.readAll(), companyName, cardName, {{"series", series}, {"multiPort", multiPort}, {"cardList", cardList}});
}

QByteArray THelpForm::FillDocument(QByteArray document, const QString &companyName, const QString &cardName,
                                   const QList<std::pair<QByteArray, bool>> &flags)
{
    // Lines end as RTF editors end them; the file keeps no newline after its last brace.
    document.replace("\r\n", "\n");
    while (document.endsWith('\n'))
        document.chop(1);
    document.replace("\n", "\r\n");
    for (const auto &[flag, on] : flags) {
        const QByteArray open = "@if " + flag + '@';
        for (qsizetype at = document.indexOf(open); at >= 0; at = document.indexOf(open, at)) {
            const qsizetype close = document.indexOf("@end@", at);
            if (close < 0)
                throw tk::Error(QStringLiteral("help document: @if %1@ without @end@").arg(QLatin1String(flag)));
            if (on) {
                document.remove(close, 5);
                document.remove(at, open.size());
            } else {
                document.remove(at, close + 5 - at);
            }
        }
    }
    // The names last, escaped: a name can never open a passage or break the document.
    QByteArray out;
    const QByteArray company = SetupCtrls::rtfEscape(companyName);
    const QByteArray card = SetupCtrls::rtfEscape(cardName);
    for (qsizetype i = 0; i < document.size();) {
        if (document.mid(i, 9) == "@company@") {
            out += company;
            i += 9;
        } else if (document.mid(i, 6) == "@card@") {
            out += card;
            i += 6;
        } else {
            out += document.at(i++);
        }
    }
    return out;
}

THelpForm::THelpForm(QWidget *owner, const QByteArray &document) : TForm(owner), m_document(document)
{
    setObjectName(QStringLiteral("HelpForm"));
    setCaption(tr("Instructions for Settings utility"));
    setStayOnTop(true);
    setPosition(poMainFormCenter);

    HelpLabel = new TLabel(client());
    HelpLabel->setObjectName(QStringLiteral("HelpLabel"));
    tk::setAlign(HelpLabel, tk::alTop);
    HelpLabel->setAlignment(tk::taCenter);
    HelpLabel->setCaption(tr("How to use this program"));
    QFont labelFont(QStringLiteral("Verdana"));
    labelFont.setStyleHint(QFont::SansSerif);
    labelFont.setPointSize(12);
    labelFont.setBold(true);
    HelpLabel->setLabelFont(labelFont);

    HelpRich = new TRichEdit(client());
    HelpRich->setObjectName(QStringLiteral("HelpRich"));
    HelpRich->setGeometry(0, 24, richWidth, 73);
    HelpRich->setReadOnly(true);
    HelpRich->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    HelpRich->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    HelpRich->setColor(tk::rgb(221, 221, 221));
    HelpRich->LoadRtf(m_document);

    StartButton = new TButton(client());
    StartButton->setObjectName(QStringLiteral("StartButton"));
    StartButton->setDefaultRole(true);
    StartButton->setCancelRole(true);
    StartButton->setGeometry(0, 105, 173, 25);
    StartButton->setText(tr("Start"));
    QWidget::setTabOrder(StartButton, HelpRich);
    StartButton->setFocus(); // the window opens with the button focused, before HelpRich in the focus chain
    StartButton->OnClick = [this](QObject *sender) { StartButtonClick(sender); };

    setClientWidth(HelpRich->width());
    // A heading wider than the window (in some languages) wraps; what is below it moves down.
    if (const int extra = HelpLabel->WrapToWidth()) {
        HelpRich->move(HelpRich->x(), HelpRich->y() + extra);
        StartButton->move(StartButton->x(), StartButton->y() + extra);
    }
    tk::fitToControls(this);
    setClientHeight(ClientHeight() + 8);
    tk::setAnchors(HelpRich, tk::akLeft | tk::akTop | tk::akRight | tk::akBottom);
    StartButton->move((ClientWidth() - StartButton->width()) / 2, StartButton->y());
    tk::setAnchors(StartButton, tk::akBottom);

    // Large screens get a larger window; small ones keep the designed size. The screen is the main
    // window's monitor: the help window shows centred over the main window.
    const QSize screen = tk::screenSize();
    const double f = std::max(1.0, std::min(screen.height() / 450.0, screen.width() / 800.0));
    setClientWidth(roundEven(ClientWidth() * f));
    setClientHeight(roundEven(ClientHeight() * f));
}

void THelpForm::StartButtonClick(QObject *)
{
    hide();
    QWidget *main = tk::Application()->MainForm();
    if (!main)
        return;
    QList<QWidget *> controls;
    if (auto *form = qobject_cast<TForm *>(main))
        controls = form->Controls();
    else
        controls = main->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget *control : std::as_const(controls)) {
        if (qobject_cast<TBoardImage *>(control)) {
            tk::MessageEvent message(SetupCtrls::WM_SHOWFIRST, 0, 0);
            QCoreApplication::sendEvent(control, &message);
            return;
        }
    }
}

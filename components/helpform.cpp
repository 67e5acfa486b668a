// SPDX-License-Identifier: MIT
#include "components/helpform.h"

#include "components/boardimage.h"
#include "components/setupctrls.h"
#include "toolkit/anchors.h"
#include "toolkit/application.h"
#include "toolkit/button.h"
#include "toolkit/label.h"
#include "toolkit/messageevent.h"
#include "toolkit/richedit.h"
#include "toolkit/screen.h"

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
    const QByteArray company = SetupCtrls::rtfEscape(companyName);
    const QByteArray card = SetupCtrls::rtfEscape(cardName);
    QByteArray d;
    d += "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1033{\\fonttbl{\\f0\\fswiss\\fprq2\\fcharset0 Verdana;}}"
         "{\\colortbl\\red64\\green64\\blue64;\\red255\\green255\\blue64;\\red64\\green64\\blue255;"
         "\\red255\\green64\\blue64;}\\viewkind4\\uc1\\pard\\f0\\fs32\\cf0\r\n{\\b ";
    d += company;
    d += " ";
    d += card;
    if (series)
        d += " Series";
    d += " Settings Program}\\par\\par\\fs24\r\n";
    d += "This program will help you configure the option jumpers and settings associated with this product. "
         "You should have the product in-hand when first using this program.\\par\\par\r\n";
    d += "{\\cf1\\fs24\\b Yellow circles} provide information on configuring jumpers and switches.\\par\\par\r\n";
    d += "{\\cf2\\fs24\\b Blue circles} are informational only. They provide information on standard and optional "
         "features of the product family.\\par\\par\r\n";
    d += "{\\cf3\\fs24\\b Red circles} handle calibration and types of configuration that require actually "
         "controlling the hardware device. Run this settings program again once the card is installed. ";
    d += "Repeat the {\\cf1 setup circles} (using the same settings) to configure this program, then perform the "
         "{\\cf3 calibration circles}.\\par\\par\r\n";
    d += "Mouse over the highlight circles to see configuration or information popups for {\\cf1 setup}, "
         "{\\cf2 features}, and {\\cf3 calibration}. Click a highlight circle to make its popup remain on-screen. ";
    d += "You can have all or as many of these popups onscreen at the same time as you desire.\\par\\par\r\n";
    if (multiPort) {
        d += "{\\fs32\\b Note:} Make sure to set the jumpers for each option group \\emdash  the configuration "
             "options for each port are handled identically; ";
        d += "this program only shows the setup once, but you need to perform this setup for each group of options "
             "on your device.\\par\\par\r\n";
    }
    if (cardList) {
        d += "To see a list of ";
        d += card;
        d += " cards installed, click \"Display ";
        d += card;
        d += " Cards Installed\" under the File menu.\\par\\par\r\n";
    }
    d += "}";
    return d;
}

THelpForm::THelpForm(QWidget *owner, const QByteArray &document) : TForm(owner), m_document(document)
{
    setObjectName(QStringLiteral("HelpForm"));
    setCaption(QStringLiteral("Instructions for Settings utility"));
    setStayOnTop(true);
    setPosition(poMainFormCenter);

    HelpLabel = new TLabel(client());
    HelpLabel->setObjectName(QStringLiteral("HelpLabel"));
    tk::setAlign(HelpLabel, tk::alTop);
    HelpLabel->setAlignment(tk::taCenter);
    HelpLabel->setCaption(QStringLiteral("How to use this program"));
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
    StartButton->setText(QStringLiteral("Start"));
    QWidget::setTabOrder(StartButton, HelpRich);
    StartButton->setFocus(); // the window opens with the button focused, before HelpRich in the focus chain
    StartButton->OnClick = [this](QObject *sender) { StartButtonClick(sender); };

    setClientWidth(HelpRich->width());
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

// SPDX-License-Identifier: MIT
// THelpForm: the window that explains the guide, a heading over a read-only rich-text view of the
// help document and a Start button. Built once, hidden, owned by the main window; on a large screen
// its client area grows with the screen. Start hides it and sends WM_SHOWFIRST to the first board
// image among the main window's direct controls.
#pragma once

#include "toolkit/forms/form.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <utility>

class TButton;
class TLabel;
class TRichEdit;

class THelpForm : public TForm
{
    Q_OBJECT
public:
    // Builds the hidden window around the given RTF document.
    THelpForm(QWidget *owner, const QByteArray &document);

    // The help document for a product, in the user's language. Names are escaped, so they can never break the document.
    static QByteArray Document(const QString &companyName, const QString &cardName, bool series, bool multiPort,
                               bool cardList);
    // Fills in a help document's names and keeps the passages whose flag is on.
    static QByteArray FillDocument(QByteArray document, const QString &companyName, const QString &cardName,
                                   const QList<std::pair<QByteArray, bool>> &flags);
    // The RTF text that the view was loaded from.
    QByteArray DocumentText() const { return m_document; }

    TRichEdit *HelpRich = nullptr;
    TLabel *HelpLabel = nullptr;
    TButton *CloseButton = nullptr; // the help window has no Close button
    TButton *StartButton = nullptr;

    void StartButtonClick(QObject *Sender);

private:
    QByteArray m_document;
};

namespace SetupCtrls {
// Text as RTF: backslashes and braces escaped, characters beyond ASCII as \u escapes.
QByteArray rtfEscape(const QString &text);
} // namespace SetupCtrls

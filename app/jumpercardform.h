// SPDX-License-Identifier: MIT
// TJumperCardForm: the window of the jumper card. A mode list for each channel A to D, a live preview
// of the page, and Print... (the system's print dialog), Save as PDF... (a file dialog) and Close.
// Built once by the main window, owned by it and hidden on close, transient for it like the help
// window; Escape closes it. Painting is jumpercard::paint, the same as the terminal's --card.
#pragma once

#include "app/jumpercard.h"
#include "toolkit/forms/form.h"

#include <QPrinter>
#include <array>
#include <memory>

class QComboBox;
class QPrintPreviewWidget;
class TButton;

class TJumperCardForm : public TForm
{
    Q_OBJECT
public:
    explicit TJumperCardForm(QWidget *owner);
    ~TJumperCardForm() override;

    // Every channel's list to the row `mode` (a row of the mode list; others leave them as they are).
    void setAllModes(int mode);
    // The rows the four lists show, A to D.
    std::array<int, jumpercard::ChannelCount> Modes() const;

    std::array<QComboBox *, jumpercard::ChannelCount> ModeLists{};
    QPrintPreviewWidget *Preview = nullptr;
    TButton *PrintButton = nullptr;
    TButton *SaveButton = nullptr;
    TButton *CloseButton = nullptr;

    // Shows the print dialog and prints the card on the printer chosen; true when it was printed.
    bool PrintCard();
    // Writes the card to a PDF file; an empty string when done, else the reason.
    QString SaveCard(const QString &fileName);

private:
    void SaveButtonClick();

    jumpercard::Guide m_guide;
    QImage m_photo;
    // The preview's printer: the page size of the user's locale.
    std::unique_ptr<QPrinter> m_printer;
};

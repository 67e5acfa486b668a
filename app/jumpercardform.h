// SPDX-License-Identifier: MIT
// TJumperCardForm: the window of the jumper card. A mode list for each channel A to D, a live preview
// of the page (each list keeps what the user chose in it for the rest of the run), and Print... (the system's print dialog), Save as PDF... (a file dialog) and Close.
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

    // The lists that the user has not chosen in during this run to the row `mode` (a row of the mode
    // list; others leave them as they are); a list the user chose in keeps the user's choice.
    void setUnchosenModes(int mode);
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
    // The lists in which the user has chosen a mode, A to D.
    std::array<bool, jumpercard::ChannelCount> m_chosen{};
    // The preview's printer: the page size of the user's locale.
    std::unique_ptr<QPrinter> m_printer;
};

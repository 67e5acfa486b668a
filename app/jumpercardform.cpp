// SPDX-License-Identifier: MIT
#include "app/jumpercardform.h"

#include "toolkit/controls/button.h"
#include "toolkit/platform/application.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QVBoxLayout>

// readGuide throws tk::Error on a faulty description, and the form is then not built. m_photo is
// made from m_guide, so m_guide must be declared before m_photo in the class.
TJumperCardForm::TJumperCardForm(QWidget *owner)
    : TForm(owner), m_guide(jumpercard::readGuide()), m_photo(jumpercard::boardPhoto(m_guide)),
      m_printer(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
    setObjectName(QStringLiteral("JumperCardForm"));
    setCaption(tr("Jumper Card"));
    setStayOnTop(true);
    setPosition(poMainFormCenter);
    // The paper and margins are the same as in writePdf, so the preview shows what a saved PDF
    // holds.
    m_printer->setPageLayout(QPageLayout(jumpercard::localePageSize(), QPageLayout::Portrait,
                                         QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
    m_printer->setDocName(QStringLiteral("%1 %2").arg(m_guide.product, tr("Jumper Card")));

    auto *lists = new QGridLayout;
    for (int c = 0; c < jumpercard::ChannelCount; ++c) {
        auto *list = new QComboBox(client());
        list->setObjectName(QStringLiteral("ModeList%1").arg(jumpercard::channelLetter(c)));
        list->addItems(m_guide.modes);
        // As wide as its longest mode: the preview gives way, not the lists.
        list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        list->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
        auto *label = new QLabel(tr("Channel &%1:").arg(jumpercard::channelLetter(c)), client());
        label->setBuddy(list);
        lists->addWidget(label, c, 0);
        lists->addWidget(list, c, 1);
        // Only the user's choices reach here: setUnchosenModes sets the lists quietly.
        connect(list, &QComboBox::currentIndexChanged, this, [this, c] {
            m_chosen[size_t(c)] = true;
            Preview->updatePreview();
        });
        ModeLists[size_t(c)] = list;
    }
    // The stretch row after the last list keeps the lists at the top.
    lists->setRowStretch(jumpercard::ChannelCount, 1);

    // The preview paints into m_printer. Each paintRequested paints the card with the lists'
    // current modes.
    Preview = new QPrintPreviewWidget(m_printer.get(), client());
    Preview->setObjectName(QStringLiteral("Preview"));
    Preview->setMinimumSize(300, 400);
    Preview->fitInView();
    connect(Preview, &QPrintPreviewWidget::paintRequested, this,
            [this](QPrinter *printer) { jumpercard::paint(*printer, m_guide, m_photo, Modes()); });

    PrintButton = new TButton(client());
    PrintButton->setObjectName(QStringLiteral("PrintButton"));
    PrintButton->setText(tr("&Print..."));
    PrintButton->OnClick = [this](QObject *) { PrintCard(); };
    SaveButton = new TButton(client());
    SaveButton->setObjectName(QStringLiteral("SaveButton"));
    SaveButton->setText(tr("&Save as PDF..."));
    SaveButton->OnClick = [this](QObject *) { SaveButtonClick(); };
    CloseButton = new TButton(client());
    CloseButton->setObjectName(QStringLiteral("CloseButton"));
    CloseButton->setText(tr("Close"));
    CloseButton->setCancelRole(true);
    CloseButton->OnClick = [this](QObject *) { Close(); };

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (TButton *button : {PrintButton, SaveButton, CloseButton})
        buttons->addWidget(button);
    auto *side = new QVBoxLayout;
    side->addLayout(lists);
    auto *top = new QHBoxLayout;
    top->addLayout(side);
    top->addWidget(Preview, 1);
    auto *outer = new QVBoxLayout(client());
    outer->addLayout(top, 1);
    outer->addLayout(buttons);
    // The designed size, or more where longer texts need it.
    const QSize needed = outer->totalMinimumSize();
    // The window is at least 760 by 560, and wider or taller when the layout's minimum asks for
    // more.
    setClientSize(std::max(760, needed.width()), std::max(560, needed.height()));
    ModeLists[0]->setFocus();
}

TJumperCardForm::~TJumperCardForm() = default;

// An index outside the mode list is ignored. The signal blocker keeps this change from marking a
// list as the user's choice, and the preview is updated once at the end.
void TJumperCardForm::setUnchosenModes(int mode)
{
    if (mode < 0 || mode >= channelmodes::ModeCount)
        return;
    for (int c = 0; c < jumpercard::ChannelCount; ++c) {
        if (m_chosen[size_t(c)])
            continue;
        const QSignalBlocker quiet(ModeLists[size_t(c)]);
        ModeLists[size_t(c)]->setCurrentIndex(mode);
    }
    Preview->updatePreview();
}

std::array<int, jumpercard::ChannelCount> TJumperCardForm::Modes() const
{
    std::array<int, jumpercard::ChannelCount> modes{};
    for (int c = 0; c < jumpercard::ChannelCount; ++c)
        modes[size_t(c)] = std::max(0, ModeLists[size_t(c)]->currentIndex());
    return modes;
}

// A separate printer takes the preview's page layout and name, so choices in the print dialog do
// not change the preview's printer. The result is false when the dialog is cancelled or painting
// fails.
bool TJumperCardForm::PrintCard()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(m_printer->pageLayout());
    printer.setDocName(m_printer->docName());
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(tr("Print the Jumper Card"));
    // The card is one page, so the dialog offers no page range.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    if (!jumpercard::paint(printer, m_guide, m_photo, Modes())) {
        TApplication::instance()->ShowException(tr("The card could not be printed on %1.").arg(printer.printerName()));
        return false;
    }
    return true;
}

QString TJumperCardForm::SaveCard(const QString &fileName)
{
    // Returns writePdf's result: an empty string on success, or the reason it failed.
    return jumpercard::writePdf(fileName, m_guide, Modes());
}

void TJumperCardForm::SaveButtonClick()
{
    // The dialog starts at a translated default name in the home directory.
    QFileDialog dialog(this, tr("Save the Jumper Card as PDF"), QDir::home().filePath(tr("jumper-card.pdf")),
                       tr("PDF files (*.pdf)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // A name typed without a suffix gets ".pdf" in the dialog, before the dialog asks whether to
    // replace a file of that name: added afterwards, it would replace one without asking.
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    // Cancelling, or accepting with no file, saves nothing and shows nothing.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString name = dialog.selectedFiles().constFirst();
    const QString failure = SaveCard(name);
    if (!failure.isEmpty())
        TApplication::instance()->ShowException(tr("The card could not be saved as %1: %2").arg(QDir::toNativeSeparators(name), failure));
}

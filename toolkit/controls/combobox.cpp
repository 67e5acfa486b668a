// SPDX-License-Identifier: MIT
#include "toolkit/controls/combobox.h"

#include "toolkit/platform/application.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QLineEdit>
#include <QScreen>
#include <QStyleOptionComboBox>
#include <QToolTip>

TComboBox::TComboBox(QWidget *parent) : QComboBox(parent)
{
    setMaxVisibleItems(8);
    setStyle(tk::csDropDown);
    // activated is the user's choice in the list (also of the item already shown).
    connect(this, &QComboBox::activated, this, [this] {
        m_edited = false;
        change();
    });
}

void TComboBox::setStyle(tk::TComboBoxStyle style)
{
    m_style = style;
    const bool editable = style != tk::csDropDownList;
    if (editable == isEditable())
        return;
    if (!editable) {
        setEditable(false);
        return;
    }
    // Built lazily by leaving setEditable out. Qt builds the dropped-down list (its window and its
    // view) the first time anything asks for QComboBox::view(): here, QComboBox::showPopup when the
    // list first drops down (showPopup below), or whatever else asks for the list first.
    // setEditable asks at once (it sets the list up for the editable style); setLineEdit gives the
    // same field and leaves the list to that first view(), made for the style it is shown in. A list
    // made already is brought to the editable style by setEditable.
    if (findChild<QAbstractItemView *>())
        setEditable(true);
    else
        setLineEdit(new QLineEdit(this));
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    connect(lineEdit(), &QLineEdit::textEdited, this, [this](const QString &text) {
        m_edited = true;
        followText(text);
        change();
    });
}

void TComboBox::setSorted(bool sorted)
{
    m_sorted = sorted;
    if (sorted)
        model()->sort(0);
}

QStringList TComboBox::Items() const
{
    QStringList items;
    for (int i = 0; i < count(); ++i)
        items << itemText(i);
    return items;
}

void TComboBox::setItems(const QStringList &items)
{
    const QSignalBlocker blocker(this);
    clear();
    addItems(items);
    if (m_sorted)
        model()->sort(0);
    setCurrentIndex(-1);
    m_edited = false;
}

int TComboBox::ItemIndex() const
{
    if (m_edited && isEditable())
        return findText(lineEdit()->text(), Qt::MatchExactly | Qt::MatchCaseSensitive);
    return currentIndex();
}

void TComboBox::setItemIndex(int index)
{
    const QSignalBlocker blocker(this);
    m_edited = false;
    setCurrentIndex(index >= 0 && index < count() ? index : -1);
}

void TComboBox::setText(const QString &text)
{
    const QSignalBlocker blocker(this);
    const int index = findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0) {
        setItemIndex(index);
    } else if (isEditable()) {
        m_edited = true;
        lineEdit()->setText(text);
    }
}

void TComboBox::followText(const QString &text)
{
    // Qt's own current item follows the text once it names an item exactly, so that the dropped-down
    // list highlights it, the arrow keys step from it, and the end of the edit (Return, focus out)
    // finds nothing left to choose and raises no second event. The cursor stays where the user left
    // it, should selecting the item write its (same) text into the field again.
    const int match = findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (match < 0 || match == currentIndex())
        return;
    QLineEdit *edit = lineEdit();
    const int cursor = edit->cursorPosition();
    {
        const QSignalBlocker blocker(this);
        setCurrentIndex(match);
    }
    edit->setCursorPosition(cursor);
}

void TComboBox::change()
{
    if (OnChange) {
        const tk::TNotifyEvent handler = OnChange;
        TApplication::guard([&] { handler(this); });
    }
}

bool TComboBox::TextFits(const QString &text) const
{
    const QFontMetrics metrics(font());
    if (QLineEdit *edit = lineEdit()) {
        // A line edit keeps 2 pixels inside its contents on each side and scrolls its text once the
        // text and the cursor after it need more.
        const QMargins margins = edit->textMargins();
        const int room = edit->contentsRect().width() - margins.left() - margins.right() - 2 * 2;
        return metrics.horizontalAdvance(text) + 1 <= room;
    }
    // Without a field the style draws the text in the edit area, a pixel inside on each side.
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const QRect area = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    return metrics.horizontalAdvance(text) <= area.width() - 2;
}

void TComboBox::showPopup()
{
    QComboBox::showPopup();
    // Qt makes the list of an editable box as wide as the box, and cuts longer items off. The list
    // grows to its longest item, from the box's edge outwards, and stays on the box's screen.
    QAbstractItemView *list = view();
    QWidget *container = list->window();
    if (container == window() || !container->isVisible())
        return;
    const int wanted = list->sizeHintForColumn(0) + container->width() - list->viewport()->width();
    if (container->width() >= wanted)
        return;
    QRect bounds = container->geometry();
    const int edge = isRightToLeft() ? bounds.right() : bounds.left();
    bounds.setWidth(wanted);
    if (isRightToLeft())
        bounds.moveRight(edge);
    const QRect screenArea = screen()->availableGeometry();
    if (bounds.right() > screenArea.right())
        bounds.moveRight(screenArea.right());
    if (bounds.left() < screenArea.left())
        bounds.moveLeft(screenArea.left());
    bounds.setWidth(qMin(bounds.width(), screenArea.width()));
    container->setGeometry(bounds);
}

bool TComboBox::event(QEvent *event)
{
    // The whole text as the tooltip while the field cuts it off; not a tooltip property, so that a
    // screen reader, which reads the whole text as the value, does not hear it again as a description.
    if (event->type() == QEvent::ToolTip && toolTip().isEmpty()) {
        const QString text = currentText();
        auto *help = static_cast<QHelpEvent *>(event);
        if (!text.isEmpty() && !TextFits(text))
            QToolTip::showText(help->globalPos(), text, this, rect());
        else
            QToolTip::hideText();
        return true;
    }
    return QComboBox::event(event);
}

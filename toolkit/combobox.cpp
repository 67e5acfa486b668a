// SPDX-License-Identifier: MIT
#include "toolkit/combobox.h"

#include "toolkit/application.h"

#include <QLineEdit>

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
    setEditable(editable);
    if (editable) {
        setInsertPolicy(QComboBox::NoInsert);
        setCompleter(nullptr);
        connect(lineEdit(), &QLineEdit::textEdited, this, [this](const QString &text) {
            m_edited = true;
            followText(text);
            change();
        });
    }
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

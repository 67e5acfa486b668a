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
        connect(lineEdit(), &QLineEdit::textEdited, this, [this] {
            m_edited = true;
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

void TComboBox::change()
{
    if (OnChange) {
        const tk::TNotifyEvent handler = OnChange;
        TApplication::guard([&] { handler(this); });
    }
}

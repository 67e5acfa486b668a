// SPDX-License-Identifier: MIT
// TComboBox: a drop-down list box, by default with an editable text field above the list.
// OnChange runs only for the user's own changes of the selection or of the text; setting ItemIndex
// from code never raises it. After the user has edited the text, ItemIndex is the item whose text
// equals it exactly, or -1; an item so named also becomes the current one of the list.
// The box keeps its designed width whatever its texts: the dropped-down list grows to its longest
// item, and a text that the field cuts off shows whole as the field's tooltip (a tooltip that the
// description gives the box takes precedence).
#pragma once

#include "toolkit/types.h"

#include <QComboBox>

class TComboBox : public QComboBox
{
    Q_OBJECT
    Q_PROPERTY(tk::TComboBoxStyle Style READ Style WRITE setStyle)
    Q_PROPERTY(int ItemHeight READ ItemHeight WRITE setItemHeight)
    Q_PROPERTY(int DropDownCount READ maxVisibleItems WRITE setMaxVisibleItems)
    Q_PROPERTY(bool Sorted READ Sorted WRITE setSorted)
    Q_PROPERTY(QStringList Items READ Items WRITE setItems)
    Q_PROPERTY(int ItemIndex READ ItemIndex WRITE setItemIndex)
    Q_PROPERTY(QString Text READ Text WRITE setText)
    Q_PROPERTY(tk::TNotifyEvent OnChange MEMBER OnChange)
public:
    explicit TComboBox(QWidget *parent = nullptr);

    tk::TComboBoxStyle Style() const { return m_style; }
    void setStyle(tk::TComboBoxStyle style);
    int ItemHeight() const { return m_itemHeight; }
    void setItemHeight(int height) { m_itemHeight = height; }
    bool Sorted() const { return m_sorted; }
    void setSorted(bool sorted);
    QStringList Items() const;
    void setItems(const QStringList &items);
    int ItemIndex() const;
    void setItemIndex(int index);
    QString Text() const { return currentText(); }
    void setText(const QString &text);

    tk::TNotifyEvent OnChange;

    // Whether the field shows the text whole, not scrolled or clipped.
    bool TextFits(const QString &text) const;
    void showPopup() override;

protected:
    bool event(QEvent *event) override;

private:
    // After the user's edit: makes the item that the text names exactly the current one.
    void followText(const QString &text);
    void change();

    tk::TComboBoxStyle m_style = tk::csDropDown;
    int m_itemHeight = 13;
    bool m_sorted = false;
    bool m_edited = false;
};

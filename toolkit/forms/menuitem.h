// SPDX-License-Identifier: MIT
// TMenuItem: one entry of a main menu: caption with "&" mnemonics, component name, check mark, click
// handler and sub-items that can be inserted at a position. It drives a QAction (and a QMenu once it
// has sub-items). The QObject parent is the item's owner, which destroys it; the menu structure is
// kept apart from ownership, as items owned by a window live in menus owned by nobody in particular.
#pragma once

#include "toolkit/types.h"

#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QPointer>

class QAction;
class QMenu;
class QMenuBar;
class TMainMenu;

class TMenuItem : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
    Q_PROPERTY(bool Checked READ Checked WRITE setChecked)
    Q_PROPERTY(QKeySequence ShortCut READ ShortCut WRITE setShortCut)
    Q_PROPERTY(tk::TNotifyEvent OnClick MEMBER OnClick)
public:
    explicit TMenuItem(QObject *owner = nullptr);
    ~TMenuItem() override;

    // "-" makes the item a separator.
    QString Caption() const { return m_caption; }
    void setCaption(const QString &caption);
    bool Checked() const { return m_checked; }
    void setChecked(bool checked);
    // A key that chooses the item from any window of the program; the menu shows it beside the
    // caption.
    QKeySequence ShortCut() const { return m_shortCut; }
    void setShortCut(const QKeySequence &keys);
    tk::TNotifyEvent OnClick;

    int Count() const { return int(m_items.size()); }
    TMenuItem *Items(int index) const { return m_items.value(index); }
    int IndexOf(const TMenuItem *item) const { return m_items.indexOf(const_cast<TMenuItem *>(item)); }
    TMenuItem *Parent() const { return m_parent; }
    void Add(TMenuItem *item) { Insert(Count(), item); }
    void Insert(int index, TMenuItem *item);
    void Remove(TMenuItem *item);

    // What a choice of the item does: runs OnClick with the item as Sender.
    void Click();

    QAction *action() const { return m_action; }
    QMenu *menu() const { return m_menu; }

private:
    friend class TMainMenu;
    QWidget *container();
    void syncAction();

    QString m_caption;
    bool m_checked = false;
    QKeySequence m_shortCut;
    QList<TMenuItem *> m_items;
    TMenuItem *m_parent = nullptr;
    QAction *m_action = nullptr;
    QMenu *m_menu = nullptr;
    TMainMenu *m_rootOf = nullptr; // set on the invisible root item of a main menu
};

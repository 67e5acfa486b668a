// SPDX-License-Identifier: MIT
#include "toolkit/forms/menuitem.h"

#include "toolkit/forms/mainmenu.h"
#include "toolkit/platform/application.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

TMenuItem::TMenuItem(QObject *owner) : QObject(owner), m_action(new QAction(this))
{
    connect(m_action, &QAction::triggered, this, [this] {
        // Qt toggles a checkable action before it reports the trigger; the item's own mark is what
        // counts, and only the handler may change it.
        m_action->setChecked(m_checked);
        TApplication::guard([this] { Click(); });
    });
}

TMenuItem::~TMenuItem()
{
    if (m_parent)
        m_parent->Remove(this);
    for (TMenuItem *child : std::as_const(m_items))
        child->m_parent = nullptr;
    delete m_menu;
}

void TMenuItem::setCaption(const QString &caption)
{
    if (caption == m_caption)
        return;
    m_caption = caption;
    syncAction();
}

void TMenuItem::setChecked(bool checked)
{
    if (checked == m_checked)
        return;
    m_checked = checked;
    syncAction();
}

void TMenuItem::setShortCut(const QKeySequence &keys)
{
    if (keys == m_shortCut)
        return;
    m_shortCut = keys;
    m_action->setShortcut(keys);
    // The program's popups and secondary windows are windows of their own: the key works in any.
    m_action->setShortcutContext(Qt::ApplicationShortcut);
}

void TMenuItem::syncAction()
{
    // A caption of a single dash makes the item a separator line. The dash only marks it: a
    // separator with a text is drawn with that text (as a section heading, by some styles).
    const bool separator = m_caption == QLatin1String("-");
    m_action->setSeparator(separator);
    m_action->setText(separator ? QString() : m_caption);
    m_action->setCheckable(m_checked);
    m_action->setChecked(m_checked);
    if (m_menu)
        m_menu->setTitle(m_caption);
}

QWidget *TMenuItem::container()
{
    if (m_rootOf)
        return m_rootOf->menuBar();
    if (!m_menu) {
        m_menu = new QMenu(m_caption);
        m_action->setMenu(m_menu);
    }
    return m_menu;
}

void TMenuItem::Insert(int index, TMenuItem *item)
{
    if (!item || item == this)
        return;
    if (item->m_parent)
        item->m_parent->Remove(item);
    index = qBound(0, index, Count());
    QWidget *widget = container();
    QAction *before = index < Count() ? m_items.at(index)->m_action : nullptr;
    m_items.insert(index, item);
    item->m_parent = this;
    widget->insertAction(before, item->m_action);
}

void TMenuItem::Remove(TMenuItem *item)
{
    if (!m_items.removeOne(item))
        return;
    item->m_parent = nullptr;
    if (QWidget *widget = m_rootOf ? static_cast<QWidget *>(m_rootOf->m_bar.data()) : m_menu)
        widget->removeAction(item->m_action);
}

void TMenuItem::Click()
{
    if (OnClick) {
        const tk::TNotifyEvent handler = OnClick;
        handler(this);
    }
}

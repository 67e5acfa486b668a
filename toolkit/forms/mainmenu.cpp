// SPDX-License-Identifier: MIT
#include "toolkit/forms/mainmenu.h"

#include "toolkit/forms/menuitem.h"

#include <QMenuBar>

TMainMenu::TMainMenu(QObject *owner) : QObject(owner), m_root(new TMenuItem(this))
{
    m_root->m_rootOf = this;
}

TMainMenu::~TMainMenu()
{
    // Items owned elsewhere must not reach back into this menu once it is gone.
    while (m_root->Count() > 0)
        m_root->Remove(m_root->Items(0));
    if (m_bar && !m_bar->parent())
        delete m_bar;
}

QMenuBar *TMainMenu::menuBar()
{
    if (!m_bar)
        m_bar = new QMenuBar;
    return m_bar;
}

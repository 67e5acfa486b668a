// SPDX-License-Identifier: MIT
// TMainMenu: a window's menu bar as a tree of TMenuItem under an invisible root (Items()). It
// drives a real QMenuBar, which a TForm takes as its menu bar.
#pragma once

#include <QObject>
#include <QPointer>

class QMenuBar;
class TMenuItem;

class TMainMenu : public QObject
{
    Q_OBJECT
public:
    explicit TMainMenu(QObject *owner = nullptr);
    ~TMainMenu() override;

    TMenuItem *Items() const { return m_root; }
    // The menu bar widget; a form that uses this menu takes it over.
    QMenuBar *menuBar();

private:
    friend class TMenuItem;
    TMenuItem *m_root;
    QPointer<QMenuBar> m_bar;
};

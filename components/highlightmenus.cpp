// SPDX-License-Identifier: MIT
// The highlight menus of TBoardHighlight: each group has an item in its type's menu (Settings,
// Calibration or Options) of the board image's menu, built at the highlight's first paint, checked
// while the group's popup is pinned; choosing it shows and pins the popup, or closes a pinned one.
// Previous and Next in a popup step to the neighbouring item of the same menu, round at its ends.
#include "components/boardhighlight.h"

#include "components/popupform.h"
#include "toolkit/forms/mainmenu.h"
#include "toolkit/forms/menuitem.h"
#include "toolkit/platform/translation.h"

#include <QStringList>

using SetupCtrls::THighlightType;

namespace {

struct TypeMenu
{
    const char *caption;
    const char *stem;
    QStringList before; // the type menu goes before the first top-level item with one of these
                        // (source texts: the menus are found in any language)
};

TypeMenu typeMenu(THighlightType type)
{
    switch (type) {
    case SetupCtrls::htCalibration:
        return {QT_TRANSLATE_NOOP("TBoardHighlight", "&Calibration"), "Calibration", {"&Options", "&Help"}};
    case SetupCtrls::htOptions: return {QT_TRANSLATE_NOOP("TBoardHighlight", "&Options"), "Options", {"&Help"}};
    case SetupCtrls::htSettings: break;
    }
    return {QT_TRANSLATE_NOOP("TBoardHighlight", "&Settings"), "Settings", {"&Calibration", "&Options", "&Help"}};
}

// The stem followed by the smallest number from 1 that no component of the owner carries yet.
QString numberedName(const QObject *owner, const QString &stem)
{
    for (int k = 1;; ++k) {
        const QString name = stem + QString::number(k);
        if (!owner || !owner->findChild<QObject *>(name))
            return name;
    }
}

// A highlight's item: the first item captioned with its title in a top-level menu whose English
// caption is its type menu's.
struct ItemPlace
{
    TMenuItem *menu = nullptr;
    int index = -1;
};

// The index of the item captioned title in the menu, or -1.
int indexOfTitle(const TMenuItem *menu, const QString &title)
{
    for (int j = 0; j < menu->Count(); ++j)
        if (menu->Items(j)->Caption() == title)
            return j;
    return -1;
}

ItemPlace findItem(const TMainMenu *menu, const QString &caption, const QString &title)
{
    const TMenuItem *root = menu->Items();
    for (int i = 0; i < root->Count(); ++i) {
        TMenuItem *top = root->Items(i);
        if (tk::sourceText(top, "Caption") != caption)
            continue;
        if (const int j = indexOfTitle(top, title); j >= 0)
            return {top, j};
    }
    return {};
}

} // namespace

// The type menu's caption in English, the text that finds the menu in any language.
QString TBoardHighlight::typeMenuCaption() const { return QString::fromLatin1(typeMenu(m_highlightType).caption); }

TMenuItem *TBoardHighlight::createHighlightItem(QObject *owner) const
{
    // "123" leaves no identifier; a name of digits alone is no component name.
    const QString stem = m_titleIdent.isEmpty() ? QStringLiteral("Item") : m_titleIdent;
    const QString name = numberedName(owner, stem);
    auto *item = new TMenuItem(owner);
    item->setObjectName(name);
    item->setCaption(m_title);
    const QPointer<TBoardHighlight> self(const_cast<TBoardHighlight *>(this));
    item->OnClick = [self](QObject *sender) {
        if (self)
            self->MenuItemClick(sender);
    };
    return item;
}

void TBoardHighlight::BuildMenuItem()
{
    TMainMenu *menu = m_boardMenu;
    if (!menu)
        return;
    const TypeMenu type = typeMenu(m_highlightType);
    const QString caption = QString::fromLatin1(type.caption);
    // The menu's owner (the window) owns the items; a menu without one keeps them itself.
    QObject *owner = menu->parent() ? menu->parent() : menu;
    TMenuItem *root = menu->Items();
    for (int i = 0; i < root->Count(); ++i) {
        TMenuItem *top = root->Items(i);
        if (tk::sourceText(top, "Caption") != caption)
            continue;
        if (indexOfTitle(top, m_title) < 0 && !m_title.isEmpty())
            top->Add(createHighlightItem(owner));
        return;
    }
    int at = root->Count();
    for (int i = 0; i < root->Count(); ++i)
        if (type.before.contains(tk::sourceText(root->Items(i), "Caption"))) {
            at = i;
            break;
        }
    const QString name = numberedName(owner, QString::fromLatin1(type.stem));
    auto *top = new TMenuItem(owner);
    top->setObjectName(name);
    top->setCaption(tr(type.caption));
    tk::setSourceText(top, "Caption", caption);
    root->Insert(at, top);
    if (!m_title.isEmpty())
        top->Add(createHighlightItem(owner));
}

void TBoardHighlight::SetMenuCheck(bool value)
{
    TMainMenu *menu = m_boardMenu;
    if (!menu)
        return;
    const ItemPlace place = findItem(menu, typeMenuCaption(), m_title);
    if (place.menu)
        place.menu->Items(place.index)->setChecked(value);
}

void TBoardHighlight::MenuItemClick(QObject *Sender)
{
    if (tk::isExactly(Sender, "TMenuItem") && static_cast<TMenuItem *>(Sender)->Checked()) {
        if (m_popup) {
            m_popup->Close();
            return;
        }
        // The group's popup was built by another member than the one that made the item.
        if (Board()) {
            for (const QPointer<TBoardHighlight> &member : groupSnapshot())
                if (member && member->m_popup)
                    member->MenuItemClick(Sender);
        }
        return;
    }
    const QPointer<TBoardHighlight> self(this);
    MouseEnter(0);
    if (self)
        PinPopup();
    if (self)
        MouseLeave(0);
}

void TBoardHighlight::PreviousClick(QObject *) { stepTo(-1); }

void TBoardHighlight::NextClick(QObject *) { stepTo(+1); }

void TBoardHighlight::stepTo(int direction)
{
    TMainMenu *menu = m_boardMenu;
    if (!menu)
        return;
    const ItemPlace place = findItem(menu, typeMenuCaption(), m_title);
    if (!place.menu)
        return;
    const int n = place.menu->Count();
    const int j = place.index;
    if (m_popup)
        m_popup->Close();
    const int target = direction < 0 ? (j == 0 ? n - 1 : j - 1) : (j == n - 1 ? 0 : j + 1);
    const QPointer<TMenuItem> item = place.menu->Items(target);
    if (item && item->OnClick) {
        const tk::TNotifyEvent handler = item->OnClick;
        handler(this);
    }
}

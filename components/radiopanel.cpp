// SPDX-License-Identifier: MIT
#include "components/radiopanel.h"

#include "components/twojumper.h"
#include "toolkit/forms/anchors.h"

#include <QPainter>

TRadioPanel::TRadioPanel(QWidget *parent) : TCustomPanel(parent)
{
    setBevelOuter(tk::bvNone);
    resize(194, 100);
    setVisible(false);
}

void TRadioPanel::setFinalAnchors(tk::TAnchors anchors)
{
    m_finalAnchors = anchors;
    if (m_inPopup)
        tk::setAnchors(this, anchors);
}

void TRadioPanel::SelectJumper(TTwoJumper *jumper)
{
    bool changed = false;
    const QObjectList children = this->children();
    for (QObject *child : children) {
        if (!tk::isExactly(child, "TTwoJumper"))
            continue;
        auto *twoJumper = static_cast<TTwoJumper *>(child);
        const bool closed = twoJumper == jumper;
        if (twoJumper->Closed() != closed)
            changed = true;
        twoJumper->setClosed(closed);
    }
    if (changed && OnRadioChange) {
        const tk::TNotifyEvent handler = OnRadioChange;
        handler(jumper);
    }
}

void TRadioPanel::paintEvent(QPaintEvent *)
{
    if (designing() && !m_designHidden) {
        // Declared over the board picture, the panel would cover it in the designer: it hides
        // itself once, and whoever edits it shows it again.
        setVisible(false);
        m_designHidden = true;
    }
    QPainter painter(this);
    paintPanel(painter, false);
}

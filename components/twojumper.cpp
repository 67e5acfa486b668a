// SPDX-License-Identifier: MIT
#include "components/twojumper.h"

#include "components/radiopanel.h"
#include "toolkit/platform/accessibility.h"

#include <QPointer>

TTwoJumper::TTwoJumper(QWidget *parent) : TJumper(parent)
{
    // Equal values return early, so setting the same state repaints nothing and sends no
    // checked-changed notice.
    resize(34, 18);
}

void TTwoJumper::setClosed(bool closed)
{
    if (closed != m_closed) {
        m_closed = closed;
        update();
        tk::notifyCheckedChanged(this);
    }
}

void TTwoJumper::Click()
{
    m_closed = !m_closed;
    update();
    tk::notifyCheckedChanged(this);
    auto *panel = parentWidget();
    // The radio step runs only for a parent that tk::isExactly accepts as TRadioPanel with
    // RadioEnabled set; any other parent gets a plain toggle followed by DoClick.
    if (tk::isExactly(panel, "TRadioPanel") && static_cast<TRadioPanel *>(panel)->RadioEnabled()) {
        // The panel's change event may do anything, even destroy this jumper.
        const QPointer<TTwoJumper> self(this);
        static_cast<TRadioPanel *>(panel)->SelectJumper(this);
        // A null QPointer means SelectJumper destroyed this jumper, so DoClick is skipped.
        if (!self)
            return;
    }
    DoClick();
}

void TTwoJumper::DrawUpright(QImage &work, const JumperDrawing::Look &look) const
{
    JumperDrawing::drawTwoPin(work, look, m_closed);
}

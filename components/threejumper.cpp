// SPDX-License-Identifier: MIT
#include "components/threejumper.h"

#include "toolkit/platform/accessibility.h"

using namespace SetupCtrls;

TThreeJumper::TThreeJumper(QWidget *parent) : TJumper(parent)
{
    resize(43, 18);
}

void TThreeJumper::setJumperState(TJumperState state)
{
    // Accepts only a real change, and jsOpen only while AllowOpen is on; an accepted change
    // repaints and reports the new value as an int to accessibility.
    if (state != m_state && (state != jsOpen || m_allowOpen)) {
        m_state = state;
        update();
        tk::notifyValueChanged(this, int(state));
    }
}

void TThreeJumper::setAllowOpen(bool allow)
{
    if (allow == m_allowOpen)
        return;
    m_allowOpen = allow;
    // Turning AllowOpen off moves an open shunt onto the left pair.
    if (!m_allowOpen && m_state == jsOpen)
        setJumperState(jsLeft);
    update();
}

void TThreeJumper::Click()
{
    switch (m_state) {
    case jsOpen: setJumperState(jsLeft); break;
    case jsLeft: setJumperState(jsRight); break;
    // Without AllowOpen, the right pair wraps to the left; OnClick runs after the state has
    // changed.
    case jsRight: setJumperState(m_allowOpen ? jsOpen : jsLeft); break;
    }
    DoClick();
}

void TThreeJumper::DrawUpright(QImage &work, const JumperDrawing::Look &look) const
{
    JumperDrawing::drawThreePin(work, look, m_state);
}

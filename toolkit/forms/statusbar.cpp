// SPDX-License-Identifier: MIT
#include "toolkit/forms/statusbar.h"

#include <QPainter>

// The panel list starts empty; a bar with no panels paints only its background and top line.
TStatusBar::TStatusBar(QWidget *parent) : QWidget(parent) {}

// The new panel has empty text and a bevel. The returned reference points into the list, so use it
// before the next AddPanel, which may move the panels.
TStatusBar::Panel &TStatusBar::AddPanel()
{
    m_panels.append(Panel());
    update();
    return m_panels.last();
}

// The index must lie in 0 to PanelCount() - 1.
void TStatusBar::setPanelText(int index, const QString &text)
{
    m_panels[index].text = text;
    update();
}

// Texts are joined with no separator: panels "Ready" and "3 files" give "Ready3 files".
QString TStatusBar::shownText() const
{
    QStringList texts;
    for (const Panel &p : m_panels)
        texts << p.text;
    return texts.join(QString());
}

void TStatusBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawLine(0, 0, width(), 0);
    int x = 0;
    // Each panel gets an equal share, rounded down: a bar 301 pixels wide with three panels gives
    // 100 each, and the last column keeps only the background.
    const int w = m_panels.isEmpty() ? 0 : width() / int(m_panels.size());
    for (const Panel &p : m_panels) {
        const QRect r(x + 2, 2, w - 4, height() - 3);
        if (p.bevel) {
            painter.setPen(palette().color(QPalette::Mid));
            painter.drawRect(r.adjusted(0, 0, -1, -1));
        }
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(r.adjusted(3, 0, -3, 0), Qt::AlignVCenter | Qt::AlignLeft, p.text);
        x += w;
    }
}

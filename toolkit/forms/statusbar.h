// SPDX-License-Identifier: MIT
// TStatusBar: a strip of status panels at the bottom of a window. Panels have a text and a bevel.
#pragma once

#include <QList>
#include <QWidget>

class TStatusBar : public QWidget
{
    Q_OBJECT
public:
    struct Panel
    {
        QString text;
        bool bevel = true;
    };

    explicit TStatusBar(QWidget *parent = nullptr);

    int PanelCount() const { return int(m_panels.size()); }
    Panel &AddPanel();
    const Panel &Panels(int index) const { return m_panels.at(index); }
    void setPanelText(int index, const QString &text);
    // Everything the bar shows in writing.
    QString shownText() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QList<Panel> m_panels;
};

// SPDX-License-Identifier: MIT
// TCustomPanel: a container of child controls with an outer and an inner bevel, a border width and
// a fill colour. Panels derived from it decide whether a caption is drawn.
#pragma once

#include "toolkit/controls/mouse.h"
#include "toolkit/types.h"

#include <QWidget>

class TCustomPanel : public QWidget, public tk::ComponentState
{
    Q_OBJECT
    Q_PROPERTY(tk::TBevelCut BevelOuter READ BevelOuter WRITE setBevelOuter)
    Q_PROPERTY(tk::TBevelCut BevelInner READ BevelInner WRITE setBevelInner)
    Q_PROPERTY(int BevelWidth READ BevelWidth WRITE setBevelWidth)
    Q_PROPERTY(int BorderWidth READ BorderWidth WRITE setBorderWidth)
    Q_PROPERTY(tk::TColor Color READ Color WRITE setColor)
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
    Q_PROPERTY(tk::TNotifyEvent OnClick MEMBER OnClick)
    Q_PROPERTY(tk::TNotifyEvent OnDblClick MEMBER OnDblClick)
    Q_PROPERTY(tk::TMouseEvent OnMouseDown MEMBER OnMouseDown)
    Q_PROPERTY(tk::TMouseMoveEvent OnMouseMove READ OnMouseMove WRITE setOnMouseMove)
    Q_PROPERTY(tk::TMouseEvent OnMouseUp MEMBER OnMouseUp)
public:
    explicit TCustomPanel(QWidget *parent = nullptr);

    // A click is a press and a release of the left button both inside the panel; it comes before
    // the release's OnMouseUp. The second press of a double click raises OnDblClick.
    tk::TNotifyEvent OnClick;
    tk::TNotifyEvent OnDblClick;
    tk::TMouseEvent OnMouseDown;
    tk::TMouseEvent OnMouseUp;
    tk::TMouseMoveEvent OnMouseMove() const { return m_onMouseMove; }
    void setOnMouseMove(const tk::TMouseMoveEvent &handler);

    tk::TBevelCut BevelOuter() const { return m_bevelOuter; }
    void setBevelOuter(tk::TBevelCut value);
    tk::TBevelCut BevelInner() const { return m_bevelInner; }
    void setBevelInner(tk::TBevelCut value);
    int BevelWidth() const { return m_bevelWidth; }
    void setBevelWidth(int value);
    int BorderWidth() const { return m_borderWidth; }
    void setBorderWidth(int value);
    tk::TColor Color() const { return m_color; }
    void setColor(tk::TColor value);
    QString Caption() const { return m_caption; }
    void setCaption(const QString &value);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    // Fill, bevels and (when showCaption) the caption, as an ordinary panel draws itself.
    void paintPanel(QPainter &painter, bool showCaption);

private:
    tk::TBevelCut m_bevelOuter = tk::bvRaised;
    tk::TBevelCut m_bevelInner = tk::bvNone;
    int m_bevelWidth = 1;
    int m_borderWidth = 0;
    tk::TColor m_color = tk::clBtnFace;
    QString m_caption;
    tk::ClickTracker m_clicks;
    tk::TMouseMoveEvent m_onMouseMove;
};

// SPDX-License-Identifier: MIT
// TThreeJumper: a drawn three-pin jumper header seen from above, a grey bar with three yellow pins and
// a maroon shunt over the left pair (jsLeft), the right pair (jsRight) or neither (jsOpen). A click
// moves the shunt one step: open, left, right, and back to open, or to left while AllowOpen is off,
// which also refuses jsOpen from the setter. It takes no part in a radio panel's selection. Picture,
// orientation and size swap come from TJumper.
#pragma once

#include "components/jumper.h"

#include <QString>

class TThreeJumper : public TJumper
{
    Q_OBJECT
    Q_PROPERTY(SetupCtrls::TJumperState JumperState READ JumperState WRITE setJumperState)
    Q_PROPERTY(bool AllowOpen READ AllowOpen WRITE setAllowOpen)
public:
    explicit TThreeJumper(QWidget *parent = nullptr);

    SetupCtrls::TJumperState JumperState() const { return m_state; }
    void setJumperState(SetupCtrls::TJumperState state);
    bool AllowOpen() const { return m_allowOpen; }
    void setAllowOpen(bool allow);

    // What a screen reader calls the shunt on the left pair (jsLeft) and on the right pair (jsRight)
    // of the upright picture; a window names them after the captions beside the pins.
    QString LeftPairName = QStringLiteral("left pair");
    QString RightPairName = QStringLiteral("right pair");

    // Moves the shunt one step, then runs OnClick.
    void Click() override;

protected:
    void DrawUpright(QImage &work, const JumperDrawing::Look &look) const override;
    bool StepsByArrowKeys() const override { return true; }

private:
    SetupCtrls::TJumperState m_state = SetupCtrls::jsOpen;
    bool m_allowOpen = true;
};

// SPDX-License-Identifier: MIT
// TBoardHighlight: a translucent highlight circle over a spot of the board picture.
#pragma once

#include "components/setupctrls.h"
#include "toolkit/graphiccontrol.h"

class TBoardHighlight : public TGraphicControl
{
    Q_OBJECT
public:
    explicit TBoardHighlight(QWidget *parent = nullptr);
    void Paint(QPainter &painter) override;
};

// SPDX-License-Identifier: MIT
// TTwoJumper: a drawn two-pin jumper header seen from above, a grey bar with two yellow pins, covered
// by a maroon shunt when Closed. A click toggles it; on a radio-enabled TRadioPanel the panel then
// closes it and opens its siblings (SelectJumper) before OnClick fires. Colours, orientation and the
// size swap come from TJumper.
#pragma once

#include "components/jumper.h"

class TTwoJumper : public TJumper
{
    Q_OBJECT
    Q_PROPERTY(bool Closed READ Closed WRITE setClosed)
public:
    explicit TTwoJumper(QWidget *parent = nullptr);

    bool Closed() const { return m_closed; }
    void setClosed(bool closed);

    // Toggles Closed, lets a radio-enabled parent panel select this jumper, then runs OnClick.
    void Click() override;

protected:
    void DrawUpright(QImage &work, const JumperDrawing::Look &look) const override;

private:
    bool m_closed = false;
};

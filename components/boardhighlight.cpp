// SPDX-License-Identifier: MIT
#include "components/boardhighlight.h"

TBoardHighlight::TBoardHighlight(QWidget *parent) : TGraphicControl(parent) { resize(65, 65); }

void TBoardHighlight::Paint(QPainter &) {}

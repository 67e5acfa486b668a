// SPDX-License-Identifier: MIT
// Anchoring and alignment of child controls, with the classic rules on a parent resize:
// anchored to both sides a control stretches; to one side it keeps its distance to that side; to
// neither, its centre keeps the same fraction of the parent's size. A top-aligned control spans the
// parent's width at the top. Also the one-time fit of a window's client area to its controls.
#pragma once

#include "toolkit/types.h"

class QWidget;
class TForm;

namespace tk {

// Records the control's current geometry against its parent's size as the reference for the rules.
void setAnchors(QWidget *control, TAnchors anchors);
TAnchors anchors(const QWidget *control); // left and top unless set
void setAlign(QWidget *control, TAlign align);
TAlign align(const QWidget *control);
// Applies the rules of every anchored or aligned child of parent to the parent's current size.
void realignControls(QWidget *parent);
// Moves the visible controls so that their common bounding rectangle starts at the client area's
// top-left corner and gives the client area that rectangle's size.
void fitToControls(TForm *form);

} // namespace tk

// SPDX-License-Identifier: MIT
// What a screen reader sees of the self-painted components: a highlight is a button named by its
// title whose press does what a click does and which is checked while its group's popup is pinned; a
// two-pin jumper is a check box, checked when closed, whose toggle does what a click does; the
// three-pin jumper is a spin box of three positions whose value and text name where its shunt sits
// and whose press steps it as a click does. Names come from the texts the user sees (the title, the
// label on the jumper's row) unless the window gives the control an accessible name of its own.
#pragma once

#include <QString>

class TThreeJumper;

namespace SetupCtrls {

// Installs the components' accessibility factory (idempotent).
void registerAccessibility();

// What the three-pin jumper's shunt position is called: its LeftPairName, its RightPairName or "open".
QString shuntPositionText(const TThreeJumper *jumper);

} // namespace SetupCtrls

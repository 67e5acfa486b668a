// SPDX-License-Identifier: MIT
// Settings: the settings guide for the four-channel USB serial board.
#include "app/programstart.h"

int main(int argc, char **argv) { return app::RunProgram(argc, argv); }

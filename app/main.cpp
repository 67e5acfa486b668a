// SPDX-License-Identifier: MIT
// Settings: the settings guide for the four-channel USB serial board.
#include "app/settings.h"

int main(int argc, char **argv) { return app::SettingsMain(argc, argv); }

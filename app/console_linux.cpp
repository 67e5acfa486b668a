// SPDX-License-Identifier: MIT
#include "app/console.h"
#include "app/terminal.h"

#include <cstdio>

namespace app {

QStringList programArguments(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

void useStartingConsole() {} // standard output and error are the terminal's, or where they were sent

void writeOutput(Output where, const QString &text)
{
    std::FILE *stream = where == Output::Error ? stderr : stdout;
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

bool outputShowsUnicode()
{
    return utf8Locale(qEnvironmentVariable("LC_ALL"), qEnvironmentVariable("LC_CTYPE"), qEnvironmentVariable("LANG"));
}

} // namespace app

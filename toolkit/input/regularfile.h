// SPDX-License-Identifier: MIT
// The one check of what a path names before a reader opens it. Only a regular file has an end:
// opening a pipe waits for a writer, and a device may never end, so the readers of outside data
// (declared content, pictures and their twins) open nothing else.
#pragma once

#include <QString>

namespace tk {

// What a path names: nothing, a regular file (a symbolic link to one counts as one; so do the
// program's own resources, ":/..."), or something else (a directory, a pipe, a device, a socket).
enum class FileKind { Missing, Regular, Other };

FileKind fileKind(const QString &path);

} // namespace tk

// SPDX-License-Identifier: MIT
#include "toolkit/input/regularfile.h"

#include <QFileInfo>

namespace tk {

// QFileInfo follows symbolic links, so a link to a regular file counts as Regular and a dangling
// one as Missing.
FileKind fileKind(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return FileKind::Missing;
    return info.isFile() ? FileKind::Regular : FileKind::Other;
}

} // namespace tk

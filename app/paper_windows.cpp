// SPDX-License-Identifier: MIT
// The user's paper on Windows: the paper of the user's locale (Region settings).
#include "app/jumpercard.h"

#include <windows.h>

namespace jumpercard {

QPageSize localePageSize()
{
    DWORD paper = 0;
    if (GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_IPAPERSIZE | LOCALE_RETURN_NUMBER,
                        reinterpret_cast<LPWSTR>(&paper), sizeof paper / sizeof(WCHAR))
        > 0) {
        switch (paper) {
        case 1: return QPageSize(QPageSize::Letter);
        case 5: return QPageSize(QPageSize::Legal);
        case 8: return QPageSize(QPageSize::A3);
        case 9: return QPageSize(QPageSize::A4);
        default: break;
        }
    }
    return QPageSize(QPageSize::A4);
}

} // namespace jumpercard

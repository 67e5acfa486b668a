// SPDX-License-Identifier: MIT
// The picture object on any bytes, with JPEG support registered as the program registers it: data
// either becomes a picture or is refused with an error that leaves the picture empty; no data
// empties it.
#include "fuzzsupport.h"
#include "toolkit/error.h"
#include "toolkit/input/jpeg.h"
#include "toolkit/input/picture.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    tk::registerJpegSupport();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    TPicture picture;
    try {
        picture.LoadFromData(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    } catch (const tk::Error &) {
        if (!picture.Empty() || !picture.Data().isEmpty())
            fuzz::finding("a refused picture kept something");
        return 0;
    }
    if (size == 0 ? !picture.Empty() : picture.Empty() || picture.Image().format() != QImage::Format_RGB32)
        fuzz::finding("accepted data did not become a 32-bit picture (or no data left one)");
    return 0;
}

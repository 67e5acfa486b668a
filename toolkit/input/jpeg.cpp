// SPDX-License-Identifier: MIT
#include "toolkit/input/jpeg.h"

#include "toolkit/error.h"
#include "toolkit/input/picture.h"

#include <QSysInfo>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <jpeglib.h>

namespace tk {

namespace {

// Everything libjpeg's callbacks reach. Errors leave libjpeg by longjmp to the step function that
// made the call (each step below sets its own jump point); C++ exceptions never cross libjpeg's C
// frames, and the step functions hold nothing with a destructor.
struct Decoder
{
    jpeg_decompress_struct cinfo;
    jpeg_error_mgr err;
    jpeg_progress_mgr progress;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX + 64];
    bool warningsFatal;
    bool absorbing; // reading the scans of a multi-scan file into the coefficient buffer
    qint64 work;    // blocks decoded so far, summed over the scans
};

Decoder *decoderOf(j_common_ptr cinfo) { return static_cast<Decoder *>(cinfo->client_data); }

[[noreturn]] void fail(Decoder *d, const char *text)
{
    std::snprintf(d->message, sizeof d->message, "%s", text);
    std::longjmp(d->jump, 1);
}

void errorExit(j_common_ptr cinfo)
{
    Decoder *d = decoderOf(cinfo);
    char text[JMSG_LENGTH_MAX];
    cinfo->err->format_message(cinfo, text);
    fail(d, text);
}

// A warning means libjpeg made up data (a truncated file, a corrupt segment); the picture would be
// partly invented, so it counts as an error. Trace messages (level >= 0) are dropped.
void emitMessage(j_common_ptr cinfo, int level)
{
    if (level >= 0)
        return;
    Decoder *d = decoderOf(cinfo);
    cinfo->err->num_warnings++;
    if (!d->warningsFatal)
        return;
    char text[JMSG_LENGTH_MAX];
    cinfo->err->format_message(cinfo, text);
    fail(d, text);
}

void outputMessage(j_common_ptr) {}

// Progressive data is consumed scan by scan; without a limit a file of endless scans would keep
// the decoder busy for as long as it has data. Each scan may also cover the whole picture, so the
// blocks decoded are summed too: while a multi-scan file is read, the monitor runs once for every
// row of MCUs that the current scan holds.
void progressMonitor(j_common_ptr cinfo)
{
    if (!cinfo->is_decompressor)
        return;
    auto *dinfo = reinterpret_cast<j_decompress_ptr>(cinfo);
    Decoder *d = decoderOf(cinfo);
    if (dinfo->input_scan_number > maxJpegScans) {
        char text[96];
        std::snprintf(text, sizeof text, "Too many scans (more than %d)", maxJpegScans);
        fail(d, text);
    }
    if (!d->absorbing)
        return;
    for (int i = 0; i < dinfo->comps_in_scan; ++i)
        d->work += qint64(dinfo->cur_comp_info[i]->width_in_blocks) * dinfo->cur_comp_info[i]->v_samp_factor;
    constexpr qint64 budget = qint64(maxJpegPasses) * 3 * (maxJpegPixels / 64);
    if (d->work > budget) {
        char text[128];
        std::snprintf(text, sizeof text, "Too much decoding work (more than %d passes over a picture of the largest size)",
                      maxJpegPasses);
        fail(d, text);
    }
}

bool readHeader(Decoder *d, const unsigned char *data, unsigned long size)
{
    if (setjmp(d->jump))
        return false;
    jpeg_create_decompress(&d->cinfo);
    d->cinfo.progress = &d->progress;
    jpeg_mem_src(&d->cinfo, data, size);
    jpeg_save_markers(&d->cinfo, JPEG_APP0 + 2, 0xFFFF);
    jpeg_read_header(&d->cinfo, TRUE);
    return true;
}

// A damaged colour profile only costs the profile, not the picture.
bool readIccProfile(Decoder *d, JOCTET **profile, unsigned int *length)
{
    if (setjmp(d->jump)) {
        d->warningsFatal = true;
        return false;
    }
    d->warningsFatal = false;
    const bool found = jpeg_read_icc_profile(&d->cinfo, profile, length);
    d->warningsFatal = true;
    return found;
}

bool startDecompress(Decoder *d)
{
    if (setjmp(d->jump)) {
        d->absorbing = false;
        return false;
    }
    d->absorbing = true;
    jpeg_start_decompress(&d->cinfo);
    d->absorbing = false;
    return true;
}

bool readRows(Decoder *d, JSAMPROW *rows, JDIMENSION count)
{
    if (setjmp(d->jump))
        return false;
    while (d->cinfo.output_scanline < count) {
        const JDIMENSION done = d->cinfo.output_scanline;
        if (jpeg_read_scanlines(&d->cinfo, rows + done, count - done) == 0)
            fail(d, "Decoder stalled");
    }
    return true;
}

bool readRow(Decoder *d, JSAMPROW row)
{
    if (setjmp(d->jump))
        return false;
    if (jpeg_read_scanlines(&d->cinfo, &row, 1) != 1)
        fail(d, "Decoder stalled");
    return true;
}

bool finishDecompress(Decoder *d)
{
    if (setjmp(d->jump))
        return false;
    jpeg_finish_decompress(&d->cinfo);
    return true;
}

// Owns the decoder state for the C++ side, so that libjpeg's memory is released on every path.
class DecoderHolder
{
public:
    DecoderHolder()
    {
        std::memset(&d, 0, sizeof d);
        d.cinfo.err = jpeg_std_error(&d.err);
        d.cinfo.client_data = &d; // kept by jpeg_create_decompress
        d.err.error_exit = errorExit;
        d.err.emit_message = emitMessage;
        d.err.output_message = outputMessage;
        d.progress.progress_monitor = progressMonitor;
        d.warningsFatal = true;
    }
    // Safe before creation too: libjpeg skips the release while it has no memory manager.
    ~DecoderHolder() { jpeg_destroy_decompress(&d.cinfo); }
    DecoderHolder(const DecoderHolder &) = delete;
    DecoderHolder &operator=(const DecoderHolder &) = delete;

    [[noreturn]] void raise() const
    {
        throw Error(QStringLiteral("Invalid JPEG data: %1").arg(QString::fromLatin1(d.message)));
    }

    Decoder d;
};

} // namespace

QImage decodeJpeg(const QByteArray &data, JpegInfo *info)
{
    if (data.isEmpty())
        throw Error(QStringLiteral("Invalid JPEG data: no data"));

    DecoderHolder holder;
    Decoder *d = &holder.d;
    jpeg_decompress_struct &cinfo = d->cinfo;

    if (!readHeader(d, reinterpret_cast<const unsigned char *>(data.constData()),
                    static_cast<unsigned long>(data.size())))
        holder.raise();

    const qint64 width = cinfo.image_width;
    const qint64 height = cinfo.image_height;
    if (width <= 0 || height <= 0)
        throw Error(QStringLiteral("Invalid JPEG data: empty picture"));
    if (width > maxJpegDimension || height > maxJpegDimension || width * height > maxJpegPixels)
        throw Error(QStringLiteral("Invalid JPEG data: the picture is too large (%1 x %2 pixels)")
                        .arg(width)
                        .arg(height));

    // Huffman-coded data spends at least one bit on every 8 x 8 block of every component (the first
    // DC code of the block), so a picture of more blocks than the data has bits cannot be complete:
    // a tiny file that declares a big picture is refused before the decoder reserves memory for it.
    if (!cinfo.arith_code) {
        qint64 blocks = 0;
        for (int c = 0; c < cinfo.num_components; ++c)
            blocks += qint64(cinfo.comp_info[c].width_in_blocks) * cinfo.comp_info[c].height_in_blocks;
        if (blocks > qint64(data.size()) * 8)
            throw Error(QStringLiteral("Invalid JPEG data: %1 bytes cannot hold a picture of %2 x %3 pixels")
                            .arg(data.size())
                            .arg(width)
                            .arg(height));
    }

    JpegInfo header;
    header.width = int(width);
    header.height = int(height);
    header.components = cinfo.num_components;
    header.bitsPerSample = cinfo.data_precision;
    header.progressive = cinfo.progressive_mode;
    if (cinfo.saw_JFIF_marker) {
        header.densityUnit = cinfo.density_unit;
        header.xDensity = cinfo.X_density;
        header.yDensity = cinfo.Y_density;
    }

    JOCTET *profile = nullptr;
    unsigned int profileLength = 0;
    if (readIccProfile(d, &profile, &profileLength) && profile)
        header.iccProfile = QByteArray(reinterpret_cast<const char *>(profile), int(profileLength));
    std::free(profile);

    // Defaults as Qt's own reader uses them (accurate integer DCT, smooth upsampling), so the
    // pixels come out the same.
    const bool cmyk = cinfo.jpeg_color_space == JCS_CMYK || cinfo.jpeg_color_space == JCS_YCCK;
    if (cmyk)
        cinfo.out_color_space = JCS_CMYK;
    else
        cinfo.out_color_space =
            QSysInfo::ByteOrder == QSysInfo::LittleEndian ? JCS_EXT_BGRA : JCS_EXT_ARGB;

    // A progressive file is read whole here, so damaged data fails before the pixels are allocated.
    if (!startDecompress(d))
        holder.raise();
    if (int(cinfo.output_width) != header.width || int(cinfo.output_height) != header.height)
        throw Error(QStringLiteral("Invalid JPEG data: unexpected output size"));

    QImage image(header.width, header.height, QImage::Format_RGB32);
    if (image.isNull())
        throw Error(QStringLiteral("Not enough memory for a picture of %1 x %2 pixels")
                        .arg(header.width)
                        .arg(header.height));

    if (cmyk) {
        // Four-component data is stored inverted by the programs that write it (Adobe's
        // convention), so each ink multiplies with the black channel directly.
        std::vector<JSAMPLE> row(size_t(header.width) * 4);
        for (int y = 0; y < header.height; ++y) {
            if (!readRow(d, row.data()))
                holder.raise();
            auto *out = reinterpret_cast<QRgb *>(image.scanLine(y));
            const JSAMPLE *in = row.data();
            for (int x = 0; x < header.width; ++x, in += 4) {
                const int k = in[3];
                out[x] = qRgb(in[0] * k / 255, in[1] * k / 255, in[2] * k / 255);
            }
        }
    } else {
        std::vector<JSAMPROW> rows(size_t(header.height));
        for (int y = 0; y < header.height; ++y)
            rows[size_t(y)] = image.scanLine(y);
        if (!readRows(d, rows.data(), JDIMENSION(header.height)))
            holder.raise();
    }

    if (!finishDecompress(d))
        holder.raise();

    header.scans = cinfo.input_scan_number;
    if (info)
        *info = header;
    return image;
}

void registerJpegSupport()
{
    TPicture::RegisterFormat({QStringLiteral("JPEG"),
                              [](const QByteArray &d) { return d.startsWith("\xFF\xD8\xFF"); },
                              [](const QByteArray &d) { return decodeJpeg(d); }});
}

} // namespace tk

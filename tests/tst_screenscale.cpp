// SPDX-License-Identifier: MIT
// The board view on screens of more than one device pixel per pixel. CMake runs this suite three
// times: as it is (one device pixel per pixel) and with QT_SCALE_FACTOR 1.5 and 2. The choice of the
// photograph's variant, its twin files and the decoding of one variant only are checked at every
// ratio; what the screen shows is checked against the variant that the ratio calls for.
#include "app/platformchoice.h"
#include "support/boardfixture.h"
#include "toolkit/error.h"
#include "toolkit/input/jpeg.h"
#include "toolkit/input/loader.h"
#include "toolkit/input/picture.h"
#include "toolkit/platform/screen.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <fcntl.h>
#include <future>
#include <mutex>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace testing;
using SetupCtrls::htOptions;
using SetupCtrls::htSettings;

namespace {

QByteArray resource(const QString &name)
{
    QFile f(name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The photograph of the main window with its twin, as the description gives it to the board image.
TPictureFile photograph() { return TPictureFile::Read(QStringLiteral(":/board.jpg")); }

// What the screen shows of a widget, at its device pixels.
QImage shown(QWidget *widget) { return widget->grab().toImage().convertToFormat(QImage::Format_RGB32); }

// One channel of a blend at a pixel of the inner disc, where the ring formula gives 0.16 of the
// strength: computed here step by step as a 32-bit float, the sum in double, halves to even.
int innerDiscChannel(int base, int colour, float strength)
{
    const float a = float(double(0.16f) * strength);
    const float b = float(1.0 - a);
    return int(std::nearbyint(base * double(b) + colour * double(a)));
}

QImage checkerboard(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, (x + y) % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
    return image;
}

QImage uniform(int width, int height, QRgb colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

QByteArray png(const QImage &image)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return data;
}

// A row's environment: NAME=value entries, and entries that start with a dash, which are the
// program's arguments.
QStringList programArguments(const QStringList &environment)
{
    QStringList arguments{QStringLiteral("Settings")};
    for (const QString &entry : environment)
        if (entry.startsWith(QLatin1Char('-')))
            arguments << entry;
    return arguments;
}

QByteArray environmentVariable(const QStringList &environment, const char *name)
{
    for (const QString &entry : environment)
        if (!entry.startsWith(QLatin1Char('-')) && entry.section(QLatin1Char('='), 0, 0) == QLatin1String(name))
            return entry.section(QLatin1Char('='), 1).toUtf8();
    return QByteArray();
}

} // namespace

class TestScreenScale : public QObject
{
    Q_OBJECT

private:
    qreal ratio() const { return qApp->devicePixelRatio(); }
    bool integerRatio() const { return ratio() == std::floor(ratio()); }

private slots:
    void initTestCase()
    {
        tk::registerJpegSupport();
        qInfo("device pixel ratio %g", ratio());
        // The run at a scale tests that scale, not one device pixel per pixel again.
        const qreal scale = qEnvironmentVariableIsSet("QT_SCALE_FACTOR") ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble() : 1.0;
        QCOMPARE(ratio(), scale);
    }

    void variantFollowsTheRatio_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<QList<int>>("twins");
        QTest::addColumn<int>("variant");
        QTest::newRow("1, twin at 2: plain") << 1.0 << QList<int>{2} << 1;
        QTest::newRow("below 1: plain") << 0.5 << QList<int>{2} << 1;
        QTest::newRow("1.25: the twin above") << 1.25 << QList<int>{2} << 2;
        QTest::newRow("1.5: the twin above") << 1.5 << QList<int>{2} << 2;
        QTest::newRow("2: its twin") << 2.0 << QList<int>{2} << 2;
        QTest::newRow("3 without @3x: the nearest below") << 3.0 << QList<int>{2} << 2;
        QTest::newRow("2 with only @3x: plain, never a larger one") << 2.0 << QList<int>{3} << 1;
        QTest::newRow("2.5 among 2, 3, 4") << 2.5 << QList<int>{2, 3, 4} << 3;
        QTest::newRow("no twins") << 2.0 << QList<int>{} << 1;
    }

    void variantFollowsTheRatio()
    {
        QFETCH(qreal, ratio);
        QFETCH(QList<int>, twins);
        QFETCH(int, variant);
        QCOMPARE(TPicture::VariantFor(ratio, twins), variant);
    }

    void twinsAreFoundBesideTheFile()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const auto write = [&](const QString &name, const QByteArray &data) {
            QFile f(dir.filePath(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(data);
        };
        write("photo.jpg", "one");
        write("photo@2x.jpg", "two");
        write("photo@3x.png", "not a twin: another suffix");
        write("plain", "p");
        write("plain@2x", "p2");
        const TPictureFile photo = TPictureFile::Read(dir.filePath("photo.jpg"));
        QCOMPARE(photo.data, QByteArray("one"));
        QCOMPARE(photo.twins.keys(), QList<int>{2});
        QCOMPARE(photo.twins.value(2), QByteArray("two"));
        QCOMPARE(TPictureFile::Read(dir.filePath("plain")).twins.value(2), QByteArray("p2"));

        // The photograph of the guide has its twin in the resources.
        const TPictureFile board = photograph();
        QCOMPARE(board.twins.keys(), QList<int>{2});

        try {
            TPictureFile::Read(dir.filePath("missing.jpg"));
            QFAIL("a missing file was read");
        } catch (const tk::Error &e) {
            QVERIFY2(e.message().startsWith("cannot read " + dir.filePath("missing.jpg")), qPrintable(e.message()));
        }
    }

    // Only the variant for the ratio is decoded: a damaged plain picture goes unnoticed under a
    // twin, and a damaged twin under the plain picture. A damaged twin that the ratio calls for is
    // dropped, with a warning that names it, for the plain picture.
    void onlyTheVariantForTheRatioIsDecoded_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<bool>("plainDamaged");
        QTest::addColumn<bool>("loads");
        QTest::addColumn<int>("variant");
        QTest::newRow("1, damaged twin") << 1.0 << false << true << 1;
        QTest::newRow("1, damaged plain") << 1.0 << true << false << 0;
        QTest::newRow("2, damaged plain") << 2.0 << true << true << 2;
        QTest::newRow("2, damaged twin: the plain picture") << 2.0 << false << true << 1;
        QTest::newRow("1.5, damaged plain") << 1.5 << true << true << 2;
        QTest::newRow("1.5, damaged twin: the plain picture") << 1.5 << false << true << 1;
    }

    void onlyTheVariantForTheRatioIsDecoded()
    {
        QFETCH(qreal, ratio);
        QFETCH(bool, plainDamaged);
        QFETCH(bool, loads);
        QFETCH(int, variant);
        const QByteArray damaged("\xFF\xD8\xFF\xE0 not really", 16);
        TPictureFile file;
        file.data = plainDamaged ? damaged : jpegOf(uniform(30, 20, qRgb(200, 0, 0)));
        file.twins.insert(2, plainDamaged ? jpegOf(uniform(60, 40, qRgb(0, 0, 200))) : damaged);
        file.name = QStringLiteral("/pictures/photo.jpg");
        if (!plainDamaged && ratio > 1)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^/pictures/photo@2x\\.jpg: .*JPEG")));
        TPicture picture;
        picture.setDevicePixelRatio(ratio);
        int changes = 0;
        picture.OnChange = [&] { ++changes; };
        try {
            picture.Load(file);
            QVERIFY(loads);
        } catch (const tk::Error &) {
            QVERIFY(!loads);
            QVERIFY(picture.Empty());
            QCOMPARE(changes, 0);
            return;
        }
        QCOMPARE(changes, 1);
        QCOMPARE(QSize(picture.Width(), picture.Height()), QSize(30, 20));
        QCOMPARE(picture.VariantRatio(), variant);
        QCOMPARE(picture.Image().devicePixelRatio(), qreal(variant));
        QCOMPARE(picture.Data(), file.data);
    }

    // A twin that is not a regular file is left out with a warning, and reading never waits on it: a
    // pipe would block its reader until a writer comes, a directory cannot be read at all.
    void aTwinThatIsNotAFileIsLeftOut_data()
    {
        QTest::addColumn<QString>("kind");
#ifdef Q_OS_UNIX // named pipes in the file system are POSIX's
        QTest::newRow("a pipe") << "pipe";
#endif
        QTest::newRow("a directory") << "directory";
    }

    void aTwinThatIsNotAFileIsLeftOut()
    {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString plain = dir.filePath("photo.jpg");
        const QString twin = dir.filePath("photo@2x.jpg");
        {
            QFile f(plain);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(jpegOf(uniform(30, 20, qRgb(200, 0, 0))));
        }
#ifdef Q_OS_UNIX
        if (kind == QLatin1String("pipe"))
            QCOMPARE(::mkfifo(QFile::encodeName(twin).constData(), 0600), 0);
        else
#endif
            QVERIFY(QDir(dir.path()).mkdir("photo@2x.jpg"));
        // First on another thread, to see whether it ever comes back.
        auto reading = std::async(std::launch::async, [&] {
            try {
                TPictureFile::Read(plain, false);
            } catch (const tk::Error &) {
            }
        });
        if (reading.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
#ifdef Q_OS_UNIX
            // Let the blocked reader go: a writer that comes and goes ends the pipe.
            const int fd = ::open(QFile::encodeName(twin).constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0)
                ::close(fd);
#endif
            reading.wait();
            QFAIL("reading the picture waited on its twin");
        }
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("photo@2x\\.jpg")));
        TPictureFile file;
        try {
            file = TPictureFile::Read(plain);
        } catch (const tk::Error &e) {
            QFAIL(qPrintable("the twin failed the picture: " + e.message()));
        }
        QVERIFY(file.twins.isEmpty());
        TPicture picture;
        picture.setDevicePixelRatio(ratio());
        picture.Load(file);
        QCOMPARE(picture.VariantRatio(), 1);
        QCOMPARE(QSize(picture.Width(), picture.Height()), QSize(30, 20));
    }

    // The ratio the environment announces before the application exists, which the decode ahead
    // uses to choose its variant.
    void expectedRatioFromTheEnvironment_data()
    {
        QTest::addColumn<QStringList>("environment"); // NAME=value
        QTest::addColumn<QByteArray>("xResources");
        QTest::addColumn<qreal>("expected");
        const QByteArray dpi192("Xcursor.size:\t24\nXft.dpi:\t192\nXft.antialias:\t1\n");
        QTest::newRow("nothing set: one") << QStringList{} << QByteArray() << 1.0;
        QTest::newRow("QT_SCALE_FACTOR") << QStringList{"QT_SCALE_FACTOR=2"} << QByteArray() << 2.0;
        QTest::newRow("QT_SCALE_FACTOR not a number") << QStringList{"QT_SCALE_FACTOR=big"} << QByteArray() << 1.0;
        QTest::newRow("QT_SCREEN_SCALE_FACTORS, the first screen")
            << QStringList{"QT_SCREEN_SCALE_FACTORS=1.5;1"} << QByteArray() << 1.5;
        QTest::newRow("QT_SCREEN_SCALE_FACTORS by name")
            << QStringList{"QT_SCREEN_SCALE_FACTORS=HDMI-1=2;DP-1=1"} << QByteArray() << 2.0;
        QTest::newRow("screen factor times QT_SCALE_FACTOR")
            << QStringList{"QT_SCREEN_SCALE_FACTORS=2", "QT_SCALE_FACTOR=1.5"} << QByteArray() << 3.0;
        QTest::newRow("X11: Xft.dpi 192") << QStringList{"QT_QPA_PLATFORM=xcb"} << dpi192 << 2.0;
        QTest::newRow("X11 by default: Xft.dpi 144") << QStringList{} << QByteArray("Xft.dpi: 144\n") << 1.5;
        QTest::newRow("X11: no Xft.dpi") << QStringList{"QT_QPA_PLATFORM=xcb"} << QByteArray("Xft.antialias: 1\n") << 1.0;
        QTest::newRow("X11: Xft.dpi and QT_SCALE_FACTOR") << QStringList{"QT_SCALE_FACTOR=2"} << dpi192 << 4.0;
        QTest::newRow("X11: scaling off") << QStringList{"QT_ENABLE_HIGHDPI_SCALING=0"} << dpi192 << 1.0;
        QTest::newRow("X11: rounded") << QStringList{"QT_SCALE_FACTOR_ROUNDING_POLICY=Round"}
                                      << QByteArray("Xft.dpi: 120\n") << 1.0;
        QTest::newRow("screen factors before Xft.dpi")
            << QStringList{"QT_SCREEN_SCALE_FACTORS=1"} << dpi192 << 1.0;
        QTest::newRow("Wayland: no X resources") << QStringList{"QT_QPA_PLATFORM=wayland"} << dpi192 << 1.0;
        QTest::newRow("Wayland session: GDK_SCALE")
            << QStringList{"XDG_SESSION_TYPE=wayland", "GDK_SCALE=2"} << dpi192 << 2.0;
        QTest::newRow("offscreen") << QStringList{"QT_QPA_PLATFORM=offscreen", "QT_SCALE_FACTOR=1.5"} << dpi192 << 1.5;
        // A Wayland session that offers an X server: the guide runs on X11 through Xwayland, whose
        // Xft.dpi the desktop sets, whatever GDK_SCALE says.
        const QStringList xwayland{"XDG_SESSION_TYPE=wayland", "DISPLAY=:0", "WAYLAND_DISPLAY=wayland-0"};
        QTest::newRow("Wayland session with Xwayland: Xft.dpi 192") << xwayland << dpi192 << 2.0;
        QTest::newRow("Wayland session with Xwayland: Xft.dpi 96 over GDK_SCALE")
            << (QStringList(xwayland) << "GDK_SCALE=2") << QByteArray("Xft.dpi: 96\n") << 1.0;
        QTest::newRow("Wayland session with Xwayland: -platform=wayland")
            << (QStringList(xwayland) << "GDK_SCALE=2" << "-platform=wayland") << QByteArray("Xft.dpi: 96\n") << 2.0;
        QTest::newRow("Wayland alone: GDK_SCALE")
            << QStringList{"XDG_SESSION_TYPE=wayland", "WAYLAND_DISPLAY=wayland-0", "GDK_SCALE=2"} << dpi192 << 2.0;
    }

    void expectedRatioFromTheEnvironment()
    {
        QFETCH(QStringList, environment);
        QFETCH(QByteArray, xResources);
        QFETCH(qreal, expected);
        const QStringList arguments = programArguments(environment);
        const auto variable = [&](const char *name) { return environmentVariable(environment, name); };
#ifdef Q_OS_WIN
        if (!variable("DISPLAY").isEmpty() || !variable("WAYLAND_DISPLAY").isEmpty())
            QSKIP("the choice between X11 and Wayland by the session's displays is Linux's");
#endif
        // The platform the program starts, as it chooses it before the application exists.
        const app::DisplayEnvironment display{QString::fromUtf8(variable("DISPLAY")),
                                              QString::fromUtf8(variable("WAYLAND_DISPLAY")),
                                              QString::fromUtf8(variable("QT_QPA_PLATFORM"))};
        const QString platform = app::startingPlatform(arguments, display);
#ifdef Q_OS_WIN
        if (platform.isEmpty() && !xResources.isEmpty())
            QSKIP("without a platform named, Windows starts its own, which has no X resources");
#endif
        QCOMPARE(tk::expectedDevicePixelRatio(platform, variable, [&] { return xResources; }), expected);
    }

    // On Windows the ratio is the DPI that Windows gives a program of the awareness that Qt takes
    // (by default, or as the windows platform's dpiawareness option says), over 96. Here the system's
    // DPI is 144 and the primary monitor's 192, so the answer shows which one was asked for.
    void expectedRatioOnWindows_data()
    {
        QTest::addColumn<QStringList>("environment"); // NAME=value, or an argument of the program
        QTest::addColumn<qreal>("expected");
        const QString windows = QStringLiteral("QT_QPA_PLATFORM=windows");
        QTest::newRow("Qt's awareness: the monitor's DPI") << QStringList{windows} << 2.0;
        QTest::newRow("aware of the system's DPI") << QStringList{"QT_QPA_PLATFORM=windows:dpiawareness=1"} << 1.5;
        QTest::newRow("aware of each monitor's DPI, as an argument")
            << QStringList{"-platform=windows:fontengine=freetype,dpiawareness=2"} << 2.0;
        QTest::newRow("not aware: Windows enlarges the windows, Qt sees 96 DPI")
            << QStringList{"-platform=windows:dpiawareness=0"} << 1.0;
        QTest::newRow("an awareness Qt does not know: its default")
            << QStringList{"QT_QPA_PLATFORM=windows:dpiawareness=7"} << 2.0;
        QTest::newRow("times QT_SCALE_FACTOR") << QStringList{windows, "QT_SCALE_FACTOR=1.5"} << 3.0;
        QTest::newRow("scaling off") << QStringList{windows, "QT_ENABLE_HIGHDPI_SCALING=0"} << 1.0;
        QTest::newRow("QT_SCREEN_SCALE_FACTORS first") << QStringList{windows, "QT_SCREEN_SCALE_FACTORS=1.25"} << 1.25;
        QTest::newRow("rounded down") << QStringList{"QT_QPA_PLATFORM=windows:dpiawareness=1",
                                                     "QT_SCALE_FACTOR_ROUNDING_POLICY=Floor"} << 1.0;
        QTest::newRow("another platform does not ask Windows") << QStringList{"QT_QPA_PLATFORM=offscreen"} << 1.0;
    }

    void expectedRatioOnWindows()
    {
        QFETCH(QStringList, environment);
        QFETCH(qreal, expected);
        const QStringList arguments = programArguments(environment);
        const auto variable = [&](const char *name) { return environmentVariable(environment, name); };
        const QString platform =
            app::startingPlatform(arguments, {QString(), QString(), QString::fromUtf8(variable("QT_QPA_PLATFORM"))});
        const auto windowsDpi = [](int awareness) { return awareness == 1 ? 144 : 192; };
        QCOMPARE(tk::expectedDevicePixelRatio(platform, variable, [] { return QByteArray(); }, windowsDpi), expected);
    }

    // The description's photograph is decoded ahead, on another thread, in the variant for the
    // ratio this run announces (QT_SCALE_FACTOR): the load decodes nothing itself.
    void theDecodeAheadHasTheVariantForTheAnnouncedRatio()
    {
        std::mutex mutex;
        std::vector<std::thread::id> decoders;
        TPicture::RegisterFormat({QStringLiteral("JPEG"), [](const QByteArray &d) { return d.startsWith("\xFF\xD8\xFF"); },
                                  [&](const QByteArray &d) {
                                      {
                                          const std::lock_guard lock(mutex);
                                          decoders.push_back(std::this_thread::get_id());
                                      }
                                      return tk::decodeJpeg(d);
                                  }});
        tk::decodePicturesAhead(QStringLiteral(":/mainwindow.json"));
        TPicture picture;
        picture.setDevicePixelRatio(ratio());
        picture.Load(photograph());
        TPicture::DropDecodesAhead();
        tk::registerJpegSupport();
        QCOMPARE(picture.VariantRatio(), TPicture::VariantFor(ratio(), {2}));
        QCOMPARE(int(decoders.size()), 1);
        QVERIFY2(decoders.front() != std::this_thread::get_id(), "the load decoded its picture itself");
    }

    // A window that moves to a screen of another ratio gets the other variant; a twin that turns
    // out damaged then is dropped for the plain picture, which goes on showing.
    void anotherRatioDecodesAnotherVariant()
    {
        TPictureFile file;
        file.data = jpegOf(uniform(30, 20, qRgb(200, 0, 0)));
        file.twins.insert(2, jpegOf(uniform(60, 40, qRgb(0, 0, 200))));
        file.twins.insert(3, QByteArray("\xFF\xD8\xFF\xE0 damaged", 13));
        TPicture picture;
        picture.Load(file);
        int changes = 0;
        picture.OnChange = [&] { ++changes; };
        QCOMPARE(picture.VariantRatio(), 1);
        QVERIFY(qRed(picture.Image().pixel(5, 5)) > 150);
        picture.setDevicePixelRatio(2);
        QCOMPARE(picture.VariantRatio(), 2);
        QCOMPARE(picture.Image().size(), QSize(60, 40));
        QVERIFY(qBlue(picture.Image().pixel(5, 5)) > 150);
        picture.setDevicePixelRatio(3); // @3x is damaged: the next one down
        QCOMPARE(picture.VariantRatio(), 2);
        QCOMPARE(picture.File().twins.keys(), QList<int>{2});
        picture.setDevicePixelRatio(1);
        QCOMPARE(picture.VariantRatio(), 1);
        QCOMPARE(QSize(picture.Width(), picture.Height()), QSize(30, 20));
        QCOMPARE(changes, 0); // the same picture at the same size all along

        // A copy takes the variant that suits its own ratio.
        TPicture copy;
        copy.setDevicePixelRatio(2);
        copy.Assign(picture);
        QCOMPARE(copy.VariantRatio(), 2);
        QCOMPARE(picture.VariantRatio(), 1);
    }

    // At a whole ratio the board shows its variant pixel for pixel outside the highlights, and each
    // highlight's looks are the blend of that variant's pixels beneath it, made at device pixels.
    void boardShowsItsVariantPixelForPixel()
    {
        if (!integerRatio())
            QSKIP("a fractional ratio scales the picture (pictureIsSmoothlyScaledFromTheTwin)");
        const int r = int(ratio());
        BoardFixture fixture;
        fixture.board->setPictureFile(photograph());
        fixture.addMainWindowHighlights();
        QVERIFY(fixture.showAndPaint());
        TBoardImage *board = fixture.board;
        QCOMPARE(board->size(), QSize(600, 574));
        QCOMPARE(QPoint(board->DesignLeft(), board->DesignTop()), QPoint(142, 74));
        QCOMPARE(board->Picture()->VariantRatio(), r);

        const QImage variant = tk::decodeJpeg(r == 1 ? resource(":/board.jpg") : resource(":/board@2x.jpg"));
        QCOMPARE(variant.size(), QSize(600, 574) * r);
        const QImage screen = shown(board);
        QCOMPARE(screen.size(), variant.size());
        QRegion highlights;
        for (TBoardHighlight *h : std::as_const(fixture.highlights))
            highlights += QRect(h->geometry().topLeft() * r, h->geometry().size() * r);
        long compared = 0;
        for (int y = 0; y < screen.height(); ++y) {
            const auto *s = reinterpret_cast<const QRgb *>(screen.constScanLine(y));
            const auto *v = reinterpret_cast<const QRgb *>(variant.constScanLine(y));
            for (int x = 0; x < screen.width(); ++x) {
                if (highlights.contains(QPoint(x, y)))
                    continue;
                if (qRgb(qRed(s[x]), qGreen(s[x]), qBlue(s[x])) != qRgb(qRed(v[x]), qGreen(v[x]), qBlue(v[x])))
                    QFAIL(qPrintable(QStringLiteral("device pixel (%1, %2) is not the picture's").arg(x).arg(y)));
                ++compared;
            }
        }
        QVERIFY(compared > screen.width() * screen.height() / 2);

        for (TBoardHighlight *h : std::as_const(fixture.highlights)) {
            const QRect device(h->geometry().topLeft() * r, h->geometry().size() * r);
            QCOMPARE(h->NormalLook().size(), device.size());
            QCOMPARE(h->NormalLook().devicePixelRatio(), qreal(r));
            QImage beneath = variant.copy(device);
            beneath.setDevicePixelRatio(r);
            QImage expected = beneath;
            BlendEllipse(expected, h->HighlightColor(), h->NormalStrength(), false);
            QCOMPARE(h->NormalLook(), expected);
            QImage hotActive = beneath;
            BlendEllipse(hotActive, h->HighlightColor(), h->HotActiveStrength(), true);
            QCOMPARE(h->HotActiveLook(), hotActive);

            // The centre pixel on the screen: the blend of the picture's pixel there.
            const QPoint centre = device.topLeft() + QPoint(device.width() / 2, device.height() / 2);
            const QRgb base = variant.pixel(centre);
            const QColor colour = tk::toQColor(h->HighlightColor());
            const QRgb seen = screen.pixel(centre);
            QCOMPARE(qRed(seen), innerDiscChannel(qRed(base), colour.red(), h->NormalStrength()));
            QCOMPARE(qGreen(seen), innerDiscChannel(qGreen(base), colour.green(), h->NormalStrength()));
            QCOMPARE(qBlue(seen), innerDiscChannel(qBlue(base), colour.blue(), h->NormalStrength()));
        }
    }

    // The plain picture is red, its twin a checkerboard of single black and white pixels: what the
    // board shows tells which variant it draws and how. At 1 it is red; at 2 the checkerboard, pixel
    // for pixel; at 1.5 the twin scaled down smoothly: greys between, neither black nor white nor red.
    void pictureIsSmoothlyScaledFromTheTwin()
    {
        TPictureFile file;
        file.data = png(uniform(60, 40, qRgb(220, 0, 0)));
        file.twins.insert(2, png(checkerboard(120, 80)));
        TPicture::RegisterFormat({QStringLiteral("PNG"), [](const QByteArray &d) { return d.startsWith("\x89PNG"); },
                                  [](const QByteArray &d) { return QImage::fromData(d, "PNG"); }});
        BoardFixture fixture(uniform(60, 40, qRgb(0, 220, 0)));
        fixture.board->setPictureFile(file);
        QVERIFY(fixture.showAndPaint());
        QCOMPARE(fixture.board->size(), QSize(60, 40));
        const QImage screen = shown(fixture.board);
        QCOMPARE(screen.size(), (QSizeF(60, 40) * ratio()).toSize());
        // Away from the edges, where smooth scaling may reach outside the picture.
        const QRect inside = screen.rect().adjusted(3, 3, -3, -3);
        int black = 0, white = 0, grey = 0, red = 0;
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            for (int x = inside.left(); x <= inside.right(); ++x) {
                const QRgb p = screen.pixel(x, y);
                if (qRed(p) == 220 && qGreen(p) == 0 && qBlue(p) == 0)
                    ++red;
                else if (qRed(p) == 0 && qGreen(p) == 0 && qBlue(p) == 0)
                    ++black;
                else if (qRed(p) == 255 && qGreen(p) == 255 && qBlue(p) == 255)
                    ++white;
                else if (qRed(p) > 40 && qRed(p) < 215 && qRed(p) == qGreen(p) && qGreen(p) == qBlue(p))
                    ++grey;
            }
        const int all = inside.width() * inside.height();
        if (ratio() == 1.0) {
            QCOMPARE(red, all);
        } else if (ratio() == 2.0) {
            QCOMPARE(black + white, all);
            QCOMPARE(screen.pixel(inside.topLeft()) == qRgb(0, 0, 0), (inside.left() + inside.top()) % 2 == 0);
        } else {
            QCOMPARE(fixture.board->Picture()->VariantRatio(), 2);
            QCOMPARE(grey, all);
        }
    }
};

QTEST_MAIN(TestScreenScale)
#include "tst_screenscale.moc"

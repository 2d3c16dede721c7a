// picture_tool: what the shell tests ask of a picture (size, colours, pixel counts, differences), read with
// Qt's own decoders, so that the answers do not depend on one release's image tools and their output.
#include <QColor>
#include <QCoreApplication>
#include <QImage>
#include <QImageReader>
#include <QRect>
#include <QSet>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>

namespace {

// Returns 2 so that main can pass it straight on. 2 also stands for unreadable files, bad
// rectangles or kinds and failed saves, while 1 is used only by differ for pictures of unequal
// size.
int Usage() {
    std::fputs(
        "usage: picture_tool describe FILE                 format, width, height, opaque (yes/no), colours\n"
        "       picture_tool crop FILE X Y W H OUT\n"
        "       picture_tool differ A B [FUZZ%]            pixels whose colours differ by more than FUZZ% of the\n"
        "                                                  largest distance (0: any difference)\n"
        "       picture_tool count FILE X Y W H KIND       pixels of KIND in the rectangle: #RRGGBB, grey\n"
        "                                                  (neither black nor white) or greenish\n"
        "       picture_tool extent FILE X Y W H #RRGGBB   width of the box around the pixels of that colour\n"
        "       picture_tool runs FILE ROW                 the colours of a row, each run of one colour once\n",
        stderr);
    return 2;
}

// Ends the process if the file cannot be read, so callers need not test for a null image. The
// common ARGB32 format makes pixels from palette, grey and true-colour files comparable, with
// alpha kept apart from the colours.
QImage Load(const QString& file) {
    QImageReader reader(file);
    QImage image = reader.read();
    if (image.isNull()) {
        std::fprintf(stderr, "picture_tool: cannot read %s: %s\n", qPrintable(file), qPrintable(reader.errorString()));
        std::exit(2);
    }
    return image.convertToFormat(QImage::Format_ARGB32);
}

// Reads X, Y, W and H from args[at] onwards; the caller must have checked that they exist. In a
// picture 100 wide, X 90 with W 10 fits, while W 11 ends the process.
QRect Rectangle(const QStringList& args, int at, const QImage& image) {
    bool ok[4];
    const QRect rect(args[at].toInt(&ok[0]), args[at + 1].toInt(&ok[1]), args[at + 2].toInt(&ok[2]),
                     args[at + 3].toInt(&ok[3]));
    if (!(ok[0] && ok[1] && ok[2] && ok[3]) || !image.rect().contains(rect)) {
        std::fprintf(stderr, "picture_tool: the rectangle %s,%s %sx%s is not within the %dx%d picture\n",
                     qPrintable(args[at]), qPrintable(args[at + 1]), qPrintable(args[at + 2]), qPrintable(args[at + 3]),
                     image.width(), image.height());
        std::exit(2);
    }
    return rect;
}

long Count(const QImage& image, const QRect& rect, const std::function<bool(QRgb)>& matches) {
    long count = 0;
    // QRect's right and bottom are the last column and row inside the rectangle, hence <= here and
    // in extent.
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x) count += matches(image.pixel(x, y)) ? 1 : 0;
    return count;
}

// Turns the KIND argument into a test for one pixel; an unknown kind ends the process. None of the
// tests looks at alpha. Grey means three equal channels from 1 to 254.
std::function<bool(QRgb)> Kind(const QString& kind) {
    if (kind == QLatin1String("grey"))
        return [](QRgb p) { return qRed(p) == qGreen(p) && qGreen(p) == qBlue(p) && qRed(p) != 0 && qRed(p) != 255; };
    if (kind == QLatin1String("greenish"))  // clearly greener than grey: no part of a plain button or a neutral icon
        return [](QRgb p) { return qGreen(p) - qRed(p) > 7 && qGreen(p) - qBlue(p) > 15; };
    const QColor colour = QColor::fromString(kind);
    if (!colour.isValid()) {
        std::fprintf(stderr, "picture_tool: no such kind of pixel: %s\n", qPrintable(kind));
        std::exit(2);
    }
    // The mask drops alpha on both sides, because rgb() sets it to opaque and a translucent pixel
    // of the same colour would otherwise not match.
    return [rgb = colour.rgb() & 0xffffff](QRgb p) { return (p & 0xffffff) == rgb; };
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const QStringList args = QCoreApplication::arguments().mid(1);
    // value(0) gives an empty string when there are no arguments, which matches no command and
    // ends in Usage. The sizes tested below count the command itself.
    const QString command = args.value(0);
    if (command == QLatin1String("describe") && args.size() == 2) {
        QImageReader reader(args[1]);
        // The format is asked of a reader of its own, because the image that Load returns no
        // longer tells what kind of file it came from.
        const QByteArray format = reader.format().toUpper();
        const QImage image = Load(args[1]);
        QSet<QRgb> colours;
        bool opaque = true;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                // The set holds whole ARGB values, so one colour at two levels of alpha counts as
                // two.
                colours.insert(image.pixel(x, y));
                opaque = opaque && qAlpha(image.pixel(x, y)) == 255;
            }
        std::printf("%s %d %d %s %lld\n", format.constData(), image.width(), image.height(), opaque ? "yes" : "no",
                    static_cast<long long>(colours.size()));
        return 0;
    }
    if (command == QLatin1String("crop") && args.size() == 7) {
        const QImage image = Load(args[1]);
        return image.copy(Rectangle(args, 2, image)).save(args[6]) ? 0 : 2;
    }
    if (command == QLatin1String("differ") && (args.size() == 3 || args.size() == 4)) {
        const QImage a = Load(args[1]), b = Load(args[2]);
        // Unequal sizes give exit code 1 and no number on standard output. Differing pixels still
        // exit with 0, so the caller has to read the count.
        if (a.size() != b.size()) {
            std::fprintf(stderr, "picture_tool: %dx%d against %dx%d\n", a.width(), a.height(), b.width(), b.height());
            return 1;
        }
        // The percent sign is optional: "5%" and "5" both become 0.05.
        const double fuzz = args.size() == 4 ? QString(args[3]).remove(QLatin1Char('%')).toDouble() / 100.0 : 0.0;
        // Four channels, alpha among them, each at most 255 apart, make 510. With 5% the limit is
        // 25.5, so a pixel whose red alone differs by 25 passes and one by 26 is counted.
        const double largest = std::sqrt(4.0 * 255 * 255);
        long differing = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) {
                const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
                const double dr = qRed(p) - qRed(q), dg = qGreen(p) - qGreen(q), db = qBlue(p) - qBlue(q),
                             da = qAlpha(p) - qAlpha(q);
                const double distance = std::sqrt(dr * dr + dg * dg + db * db + da * da);
                differing += (fuzz == 0.0 ? distance > 0 : distance > fuzz * largest) ? 1 : 0;
            }
        std::printf("%ld\n", differing);
        return 0;
    }
    if (command == QLatin1String("count") && args.size() == 7) {
        const QImage image = Load(args[1]);
        std::printf("%ld\n", Count(image, Rectangle(args, 2, image), Kind(args[6])));
        return 0;
    }
    if (command == QLatin1String("extent") && args.size() == 7) {
        const QImage image = Load(args[1]);
        const QRect rect = Rectangle(args, 2, image);
        const auto matches = Kind(args[6]);
        // The edges start crossed over, so with no match right stays below left and the width is
        // 0. Matches in columns 3 and 7 give 5, whatever lies between them.
        int left = rect.right() + 1, right = rect.left() - 1;
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            for (int x = rect.left(); x <= rect.right(); ++x)
                if (matches(image.pixel(x, y))) left = std::min(left, x), right = std::max(right, x);
        std::printf("%d\n", right >= left ? right - left + 1 : 0);
        return 0;
    }
    if (command == QLatin1String("runs") && args.size() == 3) {
        const QImage image = Load(args[1]);
        const int row = args[2].toInt();
        // Rows count from 0, so the height itself is already out of range.
        if (row < 0 || row >= image.height()) return Usage();
        QStringList runs;
        for (int x = 0; x < image.width(); ++x) {
            const QString colour = QColor(image.pixel(x, row)).name(QColor::HexRgb).toUpper();
            // Only neighbours are merged: red, red, blue, red prints three colours. The name has
            // no alpha, so pixels that differ in alpha alone fall into one run.
            if (runs.isEmpty() || runs.last() != colour) runs << colour;
        }
        std::printf("%s\n", qPrintable(runs.join(QLatin1Char(' '))));
        return 0;
    }
    // Reached by an unknown command and by a known one with the wrong number of arguments.
    return Usage();
}

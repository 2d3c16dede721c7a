// Build-time tool: decodes a picture with Qt's own decoder and writes the pixels, losslessly, as PPM.
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: picture_to_ppm PICTURE OUT.ppm\n", stderr);
        return 2;
    }
    QImageReader reader(QString::fromLocal8Bit(argv[1]));
    const QImage image = reader.read();
    if (image.isNull()) {
        std::fprintf(stderr, "picture_to_ppm: %s: %s\n", argv[1], qPrintable(reader.errorString()));
        return 1;
    }
    // Colour pictures decode to 32-bit RGB without alpha, and PPM keeps every such pixel as it is.
    if (image.hasAlphaChannel()) {
        std::fprintf(stderr, "picture_to_ppm: %s has transparency, which PPM cannot keep\n", argv[1]);
        return 1;
    }
    QImageWriter writer(QString::fromLocal8Bit(argv[2]), "ppm");
    if (!writer.write(image)) {
        std::fprintf(stderr, "picture_to_ppm: %s: %s\n", argv[2], qPrintable(writer.errorString()));
        return 1;
    }
    return 0;
}

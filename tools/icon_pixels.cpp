// Turns a square PNG picture into the raw pixels a QImage of premultiplied ARGB holds, so that the program
// sets its icon from pixels compiled in and reads no image format at start-up.
// Usage: icon_pixels IN.png SIDE OUT
#include <QFile>
#include <QImage>
#include <cstdio>

int main(int argc, char* argv[]) {
    if (argc != 4)
        return 2;
    const int side = QByteArray(argv[2]).toInt();
    const QImage image =
        QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QFile pixels(QString::fromLocal8Bit(argv[3]));
    if (image.size() != QSize(side, side) || !pixels.open(QIODevice::WriteOnly) ||
        pixels.write(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()) !=
            image.sizeInBytes()) {
        std::fprintf(stderr, "icon_pixels: cannot turn %s into %s pixels square in %s\n", argv[1], argv[2],
                     argv[3]);
        return 1;
    }
    return 0;
}

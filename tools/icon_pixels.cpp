// Turns a PNG picture into the raw pixels a QImage of premultiplied ARGB holds, so that the program sets its
// icon from pixels compiled in and reads no image format at start-up. Usage: icon_pixels IN.png OUT
#include <QFile>
#include <QImage>
#include <cstdio>

int main(int argc, char* argv[]) {
    if (argc != 3)
        return 2;
    const QImage image =
        QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QFile pixels(QString::fromLocal8Bit(argv[2]));
    if (image.isNull() || !pixels.open(QIODevice::WriteOnly) ||
        pixels.write(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()) !=
            image.sizeInBytes()) {
        std::fprintf(stderr, "icon_pixels: cannot turn %s into %s\n", argv[1], argv[2]);
        return 1;
    }
    return 0;
}

#pragma once

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QHash>
#include <QRawFont>

// The face compiled into the program that a font is drawn in ("LiberationSans-Bold"), or nothing for a face
// of the machine's. A face is known by its 'head' table, which holds its revision, checksum and dates, so
// that two builds of one face, or two versions, differ in it.
inline QString CarriedFace(const QFont& font) {
    static const QHash<QByteArray, QString> carried = [] {
        QHash<QByteArray, QString> faces;
        for (QDirIterator face(QStringLiteral(":/fonts")); face.hasNext();) {
            QFile file(face.next());
            if (file.open(QIODevice::ReadOnly))
                faces.insert(QRawFont(file.readAll(), 12).fontTable("head"), face.fileInfo().baseName());
        }
        return faces;
    }();
    return carried.value(QRawFont::fromFont(font).fontTable("head"));
}

#include "help/PageDocument.h"

#include <QFile>
#include <QTextDocument>

namespace {

QString StoredText(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

} // namespace

bool LoadPageDocument(QTextDocument& Document, QStringView FormName) {
    const QString html = StoredText(QStringLiteral(":/pages/%1.html").arg(FormName));
    if (html.isEmpty())
        return false;
    // A default style sheet lays out only the HTML set after it.
    Document.setDefaultStyleSheet(StoredText(QStringLiteral(":/pages/pages.css")));
    Document.setHtml(html);
    return true;
}

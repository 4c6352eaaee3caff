#pragma once

#include <QStringView>

class QTextDocument;

// Fills a document with a page's stored content, laid out by the style sheet that all pages share. False,
// with the document untouched, when no page of that name is stored.
bool LoadPageDocument(QTextDocument& Document, QStringView FormName);

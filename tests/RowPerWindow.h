#pragma once

#include <QTest>

// One data row per window of a table (the 27 drill windows, or the nine pages), named by its FormName, which
// the row holds in the given column.
template <typename Windows> void AddRowPerWindow(const char* column, const Windows& windows) {
    QTest::addColumn<QString>(column);
    for (const auto& window : windows)
        QTest::newRow(qPrintable(window.FormName.toString())) << window.FormName.toString();
}

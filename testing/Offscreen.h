#pragma once

// Shared by the tests and the benchmarks, which both run on the offscreen platform.

#include <QString>
#include <QtGlobal>

// The offscreen platform warns at every window shown that it passes no size hints on; nothing to learn there.
inline void QuietOffscreenWarnings() {
    static const QtMessageHandler defaultLog =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& message) {
            if (!message.contains(u"propagateSizeHints"))
                defaultLog(type, context, message);
        });
}

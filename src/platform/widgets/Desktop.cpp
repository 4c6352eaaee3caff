#include "platform/widgets/Desktop.h"

#include "platform/widgets/Fonts.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QTranslator>
#include <QWidget>

namespace {

// Qt shows a plain top-level widget to assistive technology as a client area, which screen readers do not
// announce as a window. Qt asks the factories class by class from the most derived one, so a widget reaches
// QWidget here only when none of its classes has an interface of its own (a main window or a dialog has).
QAccessibleInterface* PlainWindowAccessible(const QString& ClassName, QObject* Object) {
    auto* widget = qobject_cast<QWidget*>(Object);
    if (ClassName != u"QWidget" || !widget || widget->windowType() != Qt::Window)
        return nullptr;
    return new QAccessibleWidget(widget, QAccessible::Window);
}

} // namespace

void PrepareDesktop() {
    // Once per run, however many times it is readied; the translation is compiled in.
    static QTranslator qtTexts;
    [[maybe_unused]] static const bool installed = [] {
        InstallFonts();
        QAccessible::installFactory(PlainWindowAccessible);
        return qtTexts.load(QStringLiteral(":/translations/qtbase_ru.qm")) &&
               QCoreApplication::installTranslator(&qtTexts);
    }();
}

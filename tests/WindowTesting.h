#pragma once

#include "Offscreen.h"
#include "ScriptedRandom.h"
#include "drill/DrillWindow.h"
#include "menu/TrainerRun.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <optional>

// The program's windows as a pupil meets them, reached by object name.
// A fixed clock makes the tasks, and so any failing step, the same in every run.
struct Trainer : TrainerRunOn<FixedClock> {
    Trainer() { QuietOffscreenWarnings(); }
    ~Trainer() {
        QApplication::closeAllWindows();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QWidget* Window() const { return Switcher.CurrentWindow(); }
    // The window the pupil works in has the keyboard, as on a desktop.
    void Activate() const {
        Window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Window()));
    }
    DrillWindow* Drill() const { return qobject_cast<DrillWindow*>(Window()); }
    DrillWindow* Open(QStringView formName) {
        Switcher.ShowMenu();
        Switcher.OpenExercise(formName);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Activate();
        return Drill();
    }
    template <typename T = QWidget> T* Control(const QString& name) const {
        return Window() ? Window()->findChild<T*>(name) : nullptr;
    }
    QPushButton* Button(const char* name) const { return Control<QPushButton>(QString::fromLatin1(name)); }
    QLabel* Label(const char* name) const { return Control<QLabel>(QString::fromLatin1(name)); }
    QLineEdit* AnswerBox() const { return Control<QLineEdit>(QStringLiteral("Text3")); }
    void Click(const char* name) const { QTest::mouseClick(Button(name), Qt::LeftButton); }
    void Answer(const QString& text) const {
        AnswerBox()->clear();
        QTest::keyClicks(AnswerBox(), text);
        Click("Command1");
    }
    QString Expected() const { return Drill()->State().ExpectedAnswer; }
    bool Shown(const char* name) const { return !Control(QString::fromLatin1(name))->isHidden(); }
};

// What a modal box showed before the test closed it by its OK button.
struct SeenBox {
    QString Title;
    QString Text;
    QMessageBox::Icon Icon;
    int ButtonCount;
};

// Runs an action that may open a modal box, hands the box to inspect while it is shown and closes it by its
// OK button; true when a box opened. A watchdog closes anything left open, so a fault fails the test instead
// of hanging it.
inline bool InspectModal(const std::function<void()>& action,
                         const std::function<void(QMessageBox&)>& inspect) {
    bool opened = false;
    QTimer reader;
    reader.setInterval(0);
    QObject::connect(&reader, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        opened = true;
        inspect(*box);
        if (auto* ok = box->button(QMessageBox::Ok))
            ok->click();
        else
            box->close();
    });
    reader.start();
    // Local, so that it ends with this call and never closes a later box.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] {
        if (QWidget* modal = QApplication::activeModalWidget())
            modal->close();
    });
    watchdog.start(5000);
    action();
    return opened;
}

// Runs an action that may open a modal box, reads the box and closes it.
inline std::optional<SeenBox> CatchModal(const std::function<void()>& action) {
    std::optional<SeenBox> seen;
    InspectModal(action, [&](QMessageBox& box) {
        seen = SeenBox{box.windowTitle(), box.text(), box.icon(), static_cast<int>(box.buttons().size())};
    });
    return seen;
}

// One round trip menu -> drill window -> menu through the window switcher, the closed windows deleted and
// the new one painted, against the same two replacements of bare top-level widgets that carry the same
// child widgets (of the same classes, texts, places and visibility) and nothing else: no main window, menu
// bar contents, fonts, style sheet or task generator.
//
//     bench_switch [--cycles N]     (each cycle opens all 27 exercises in menu order)

#include "Figures.h"
#include "Offscreen.h"
#include "PaintedTrainer.h"
#include "drill/Exercise.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <cstring>
#include <map>

namespace {

// A child widget of a real window, as the bare copy rebuilds it.
struct ChildShape {
    enum Kind { Label, Button, LineEdit, Plain } Type;
    QString Text;
    QRect Place;
    // Only the child's own hidden flag counts here: a child that is out of sight merely because
    // its parent is not shown is not hidden.
    bool Hidden;
};

// Holds plain values and no widget pointers, so it stays usable after the window it was read from
// has been closed and deleted.
struct WindowShape {
    QSize Size;
    std::vector<ChildShape> Children;
};

// The search is recursive: descendants at every depth land in one flat list, which BuildBare turns
// into direct children of its window.
WindowShape ShapeOf(const QWidget& window) {
    WindowShape shape{window.size(), {}};
    for (const QWidget* child : window.findChildren<QWidget*>()) {
        // Starts out as Plain, which stands for whatever matches no branch below; the branches
        // replace only the kind and the text and carry place and flag over.
        ChildShape copy{ChildShape::Plain, QString(), child->geometry(), child->isHidden()};
        if (const auto* label = qobject_cast<const QLabel*>(child))
            copy = {ChildShape::Label, label->text(), copy.Place, copy.Hidden};
        else if (const auto* button = qobject_cast<const QAbstractButton*>(child))
            copy = {ChildShape::Button, button->text(), copy.Place, copy.Hidden};
        else if (const auto* edit = qobject_cast<const QLineEdit*>(child))
            copy = {ChildShape::LineEdit, edit->text(), copy.Place, copy.Hidden};
        // Popup menus are windows of their own, never shown here: hidden plain children stand for them.
        if (child->isWindow())
            copy.Hidden = true;
        shape.Children.push_back(copy);
    }
    return shape;
}

// Returns the window not yet shown. It owns its children, so deleting it deletes them too.
QWidget* BuildBare(const WindowShape& shape) {
    auto* window = new QWidget;
    // Without this attribute close() would only hide the window, and the watch would count every
    // replaced one as undeleted.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->resize(shape.Size);
    for (const ChildShape& child : shape.Children) {
        QWidget* widget = nullptr;
        switch (child.Type) {
        case ChildShape::Label:
            widget = new QLabel(child.Text, window);
            break;
        case ChildShape::Button:
            widget = new QPushButton(child.Text, window);
            break;
        case ChildShape::LineEdit:
            widget = new QLineEdit(child.Text, window);
            break;
        case ChildShape::Plain:
            widget = new QWidget(window);
            break;
        }
        widget->setGeometry(child.Place);
        widget->setHidden(child.Hidden);
    }
    return window;
}

// A submenu's own entry counts as well as its contents: a header over three submenus of 3, 3 and 6
// commands adds 1 + 3 + 12 = 16.
int CountItems(const QWidget& menu) {
    int count = 0;
    for (const QAction* action : menu.actions()) {
        ++count;
        if (const QMenu* submenu = action->menu())
            count += CountItems(*submenu);
    }
    return count;
}

double Milliseconds(const QElapsedTimer& timer) {
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

struct Halves {
    std::vector<double> ToDrill, ToMenu;
};

// Sorts its own copy, so the caller's order is kept. The index is cut down to a whole number
// without interpolating: for 270 values and 0.95, 0.95 * 269 = 255.55 picks index 255.
double Percentile(std::vector<double> values, double fraction) {
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1))];
}

// Learns the shapes of the trainer's real windows in a first cycle, then times the trainer and the
// bare copies built from those shapes. Both go through the one PaintWatch inside Trainer, so its
// event filter and its waiting weigh on both.
class Bench {
public:
    int Run(int cycles) {
        Trainer.ShowMenu();
        const auto* bar = static_cast<QMainWindow*>(Trainer.Window())->menuBar();
        std::printf("main menu: %lld items on the bar, %d in all; %lld child widgets\n",
                    static_cast<long long>(bar->actions().size()), CountItems(*bar),
                    static_cast<long long>(Trainer.Window()->findChildren<QWidget*>().size()));
        // Has to be read while the menu is still up, since the first Open() below closes that
        // window.
        MenuShape = ShapeOf(*Trainer.Window());

        // One unmeasured cycle: first openings fill the font and style caches, and give the shapes.
        for (const Exercise& exercise : Exercises()) {
            Trainer.Open(exercise.FormName);
            // Taken between Open() and Back(), the only time this drill window exists.
            DrillShapes[exercise.FormName.toString()] = ShapeOf(*Trainer.Window());
            Trainer.Back();
        }
        std::size_t fewest = 1000, most = 0;
        for (const auto& [name, shape] : DrillShapes) {
            fewest = std::min(fewest, shape.Children.size());
            most = std::max(most, shape.Children.size());
        }
        std::printf("drill windows: %zu to %zu child widgets\n", fewest, most);
        // Shown directly and not through Replace(), as there is no earlier bare window to close.
        // From here on each bare round trip starts and ends with the menu's shape.
        Bare = BuildBare(MenuShape);
        Bare->show();
        Trainer.Watch.WaitUntilPainted(Bare);

        std::vector<double> trainerTimes, bareTimes;
        std::map<QString, std::vector<double>> byExercise;
        Halves trainerHalves, bareHalves;
        for (int cycle = 0; cycle < cycles; ++cycle)
            for (const Exercise& exercise : Exercises()) {
                const QString name = exercise.FormName.toString();
                // The two take the lead in turn, so that a drift of the machine falls on both alike.
                const bool bareFirst = (trainerTimes.size() + static_cast<std::size_t>(cycle)) % 2 == 1;
                if (bareFirst)
                    bareTimes.push_back(BareRoundTrip(DrillShapes[name], bareHalves));
                const double trainer = TrainerRoundTrip(exercise.FormName, trainerHalves);
                trainerTimes.push_back(trainer);
                byExercise[name].push_back(trainer);
                if (!bareFirst)
                    bareTimes.push_back(BareRoundTrip(DrillShapes[name], bareHalves));
            }
        // The count covers the trainer's and the bare switches, the unmeasured cycle included. A
        // window left over would mean that some times lack the cost of deletion, so no figures are
        // printed then.
        if (const int undeleted = Trainer.Watch.Undeleted(); undeleted > 0) {
            std::fprintf(stderr, "bench_switch: %d closed windows were not deleted\n", undeleted);
            return 2;
        }

        QString slowest;
        double slowestMedian = 0;
        for (const auto& [name, times] : byExercise)
            if (Median(times) > slowestMedian) {
                slowestMedian = Median(times);
                slowest = name;
            }
        const double trainerMedian = Median(trainerTimes);
        const double bareMedian = Median(bareTimes);
        std::printf(
            "round trip, %zu each: trainer median %.2f ms (95th percentile %.2f; slowest exercise %s, "
            "median %.2f), bare median %.2f ms\n",
            trainerTimes.size(), trainerMedian, Percentile(trainerTimes, 0.95), slowest.toUtf8().constData(),
            slowestMedian, bareMedian);
        // Each of these medians is taken on its own, so the two halves need not add up to the
        // round trip's median.
        std::printf(
            "  to the drill window: trainer %.2f ms, bare %.2f ms; back to the menu: trainer %.2f ms, "
            "bare %.2f ms\n",
            Median(trainerHalves.ToDrill), Median(bareHalves.ToDrill), Median(trainerHalves.ToMenu),
            Median(bareHalves.ToMenu));
        ReportFigure("round trip menu-drill-menu (x bare)", trainerMedian / bareMedian, "x", 1.5);
        // The limit is a sixtieth of a second, about 16.67 ms. Missing either limit leaves the
        // return value at 0.
        ReportFigure("round trip menu-drill-menu", trainerMedian, "ms", 1000.0 / 60);
        return 0;
    }

private:
    // One timer runs through both halves, and the way back is the difference: 5 ms at the drill
    // window and 9 ms in total give 4 ms. The samples are stored after the last reading, so
    // storing them is not timed.
    double TrainerRoundTrip(QStringView formName, Halves& halves) {
        QElapsedTimer timer;
        timer.start();
        Trainer.Open(formName);
        const double toDrill = Milliseconds(timer);
        Trainer.Back();
        const double total = Milliseconds(timer);
        halves.ToDrill.push_back(toDrill);
        halves.ToMenu.push_back(total - toDrill);
        return total;
    }

    // Switch() takes the old window's pointer before the callback points Bare at the new one, so
    // it can still tell whether the old one was deleted. Building the widgets happens inside the
    // callback and is therefore part of the measured time.
    void Replace(const WindowShape& shape) {
        Trainer.Watch.Switch(Bare, [&] {
            Bare->close();
            Bare = BuildBare(shape);
            Bare->show();
            return Bare.data();
        });
    }
    double BareRoundTrip(const WindowShape& drill, Halves& halves) {
        QElapsedTimer timer;
        timer.start();
        Replace(drill);
        const double toDrill = Milliseconds(timer);
        Replace(MenuShape);
        const double total = Milliseconds(timer);
        halves.ToDrill.push_back(toDrill);
        halves.ToMenu.push_back(total - toDrill);
        return total;
    }

    PaintedTrainer Trainer;
    WindowShape MenuShape;
    // Keyed by form name and filled in the unmeasured cycle; the measured cycles go through the
    // same exercises and find every entry present.
    std::map<QString, WindowShape> DrillShapes;
    QPointer<QWidget> Bare;
};

} // namespace

int main(int argc, char* argv[]) {
    QuietOffscreenWarnings();
    QApplication application(argc, argv);
    int cycles = 10;
    // Recognised only as the first argument; otherwise 10 cycles run, which over 27 exercises
    // makes 270 round trips each.
    if (argc > 2 && std::strcmp(argv[1], "--cycles") == 0)
        cycles = std::atoi(argv[2]);
    // Must come after the QApplication, because the PaintWatch inside installs itself on qApp when
    // constructed.
    Bench bench;
    return bench.Run(cycles);
}

// Vessant3: the Hebrew/civil calendar.

#include "app/ui/App.h"
#include "app/ui/ChildView.h"
#include "app/ui/PrintCommands.h"
#include "app/ui/ProgramFiles.h"
#include "platform/Folders.h"
#include "text/Language.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>

#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <time.h>
#include <unistd.h>

namespace {

// Milliseconds since the kernel started this process (its start time in /proc), or -1.
double MillisecondsSinceProcessStart() {
    // Reads the whole stat line. Fields are counted after the last ')' because the command name in
    // parentheses may itself hold spaces or parentheses.
    std::ifstream stat("/proc/self/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const auto close = text.rfind(')');
    if (close == std::string::npos)
        return -1;
    // Skips the ')' and the space after it, so the first value is the state field.
    std::istringstream fields(text.substr(close + 2));
    std::vector<std::string> values;
    for (std::string value; fields >> value;)
        values.push_back(value);
    // Field 22 (starttime) is the 20th after the command name and state.
    if (values.size() < 20)
        return -1;
    // starttime counts clock ticks since boot, so it is compared with CLOCK_BOOTTIME. At 100 ticks
    // a second, a start of 12000 ticks is 120000 ms, and a boot clock of 125000 ms gives 5000 ms.
    const double startTicks = std::stod(values[19]);
    timespec boot{};
    clock_gettime(CLOCK_BOOTTIME, &boot);
    const double nowMs = boot.tv_sec * 1000.0 + boot.tv_nsec / 1e6;
    return nowMs - startTicks * 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// Runs once after the month view has painted for the first time.
class CFirstPaint : public QObject {
public:
    CFirstPaint(QWidget* view, std::function<void()> then) : then_(std::move(then)) {
        view->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The callback runs only on the first paint. It is moved out and queued on a zero timer,
        // so it runs after this paint has finished; returning false lets the paint go on.
        if (event->type() == QEvent::Paint && then_) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, [then = std::move(then_)] { then(); });
            then_ = nullptr;
        }
        return false;
    }

private:
    std::function<void()> then_;
};

} // namespace

// Under the address sanitizer: fontconfig's pattern cache, which Qt's font database keeps
// for the life of the process, is reported as leaked at exit. It is not ours to free.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

int main(int argc, char* argv[]) {
    // Where the program's files are found: asked of an installation, with no display.
    if (argc == 2 && std::string_view(argv[1]) == "--paths") {
        std::fputs(vessant::ui::ProgramFilesReport(vessant::platform::ProgramDataFolders()).c_str(), stdout);
        return 0;
    }
    QElapsedTimer sinceMain;
    sinceMain.start();
    // Printing from a script needs no screen.
    if (vessant::ui::PrintsWithoutWindow(argc, argv) && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") &&
        !std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vessant3"));
    // The desktop entry's name: Wayland desktops find the window's icon and menu entry by it.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.vessant3.Vessant3"));
    vessant::DetectSystemLanguage();
    vessant::ui::InstallFontSubstitutions();

    const vessant::ui::START_OPTIONS options = vessant::ui::ParseStartOptions(QApplication::arguments());
    if (!options.error.isEmpty()) {
        std::fprintf(stderr, "Vessant3: %s\n", qPrintable(options.error));
        return 2;
    }

    // An unattended print returns its own status without creating the calendar window.
    if (!options.print.isEmpty())
        return vessant::ui::RunUnattendedPrint({options.print, options.pdf, options.printer}, options.date, options.mode);

    vessant::ui::CVessant3App app;
    // A Start that returns false ends the process with status 0, before any event loop.
    if (!app.Start(options))
        return 0;
    vessant::ui::CMainFrame* frame = app.Frame();
    vessant::ui::CChildView* view = frame->View();

    const bool oneShot = options.Unattended();
    // The filter object and the callback's references to options, view, frame and sinceMain all
    // live until exec returns. The callback must end that loop through QApplication::exit.
    std::unique_ptr<CFirstPaint> firstPaint;
    if (oneShot) {
        firstPaint = std::make_unique<CFirstPaint>(view, [&] {
            int status = 0;
            if (options.startupTime)
                std::printf("first painted month: %.1f ms after process start, %.1f ms after main()\n",
                            MillisecondsSinceProcessStart(), static_cast<double>(sinceMain.nsecsElapsed()) / 1e6);
            if (!options.screenshot.isEmpty()) {
                // Each mode is set and repainted at once before the frame is grabbed, so a
                // screenshot base "out" writes out-civil.png, then out-hebrew.png. A failed save
                // sets status 1, but the second image is still tried.
                for (int mode : {vessant::ui::kModeCivil, vessant::ui::kModeHebrew}) {
                    view->SetMode(mode);
                    view->repaint();
                    const QString file = options.screenshot +
                                         (mode == vessant::ui::kModeCivil ? QStringLiteral("-civil.png")
                                                                          : QStringLiteral("-hebrew.png"));
                    if (!frame->grab().save(file)) {
                        std::fprintf(stderr, "Vessant3: cannot write %s\n", qPrintable(file));
                        status = 1;
                    } else {
                        std::printf("%s\n", qPrintable(file));
                    }
                }
            }
            if (options.measurePageDown > 0) {
                vessant::OPTIONS_STRUCT& settings = vessant::OptionsStore().options();
                // Turns on every study portion, so each measured month includes all of them in its
                // refresh and paint.
                settings.dafYomi = settings.mishnaYomit = settings.halachaYomit = 1;
                settings.yerushalmiYomi = settings.tanachYomi = 1;
                view->RefreshMonth();
                view->repaint();
                double total = 0, worst = 0, refresh = 0;
                for (int i = 0; i < options.measurePageDown; ++i) {
                    QElapsedTimer step;
                    step.start();
                    QKeyEvent key(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier);
                    QApplication::sendEvent(view, &key);
                    // The refresh share is the time until the key event returns. repaint then adds
                    // the paint, so paint is total minus refresh.
                    refresh += static_cast<double>(step.nsecsElapsed()) / 1e6;
                    view->repaint();
                    const double ms = static_cast<double>(step.nsecsElapsed()) / 1e6;
                    total += ms;
                    worst = std::max(worst, ms);
                }
                const double n = options.measurePageDown;
                std::printf("Page Down with refresh and paint, every study portion shown: mean %.2f ms "
                            "(refresh %.2f, paint %.2f), worst %.2f ms over %d steps\n",
                            total / n, refresh / n, (total - refresh) / n, worst, options.measurePageDown);
            }
            std::fflush(stdout);
            // Ending the loop with status makes exec return it as main's exit code.
            QApplication::exit(status);
        });
    }
    return QApplication::exec();
}

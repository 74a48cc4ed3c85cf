// lumoswitch.exe, installed by its installer into a Wine prefix, and used from outside as its user
// would: with the pointer, and with one key as a switch that types into another Windows program.
// The Windows program offers no accessibility bus under Wine, so the Linux program shows where
// the controls are: started on this screen with the same documents, its controls lie at the same
// places of their windows.

#include "windowsdesktop.h"

#include "support/desktop/files.h"
#include "support/desktop/steps.h"
#include "support/desktop/switches.h"

#include <QDir>
#include <QDirIterator>

using namespace desktop;

namespace {

constexpr char settingsTitle[] = "Sorvane Switch";

/// A control to click, in the window of that title.
struct Control
{
    QString window;
    QString name;
    QString role;
};

/// Where a control lies: its middle, from the top left corner of its window's content, which has
/// the size given.
struct Place
{
    QString window;
    QPoint offset;
    QSize content;
};

/// The shown window of that title; the splash and saving screens, which are smaller, share the
/// settings window's.
Element windowOn(const desktop::Program &program, const QString &title)
{
    Element found;
    waitFor(title + " on Linux", [&] {
        for (const Element &child : program.root().children()) {
            if (child.name() == title && child.is(Element::State::Showing)
                && child.rect().width() > 400)
                return bool(found = child);
        }
        return false;
    });
    return found;
}

/// Clicks through the controls in the Linux program, started with this configuration, and notes
/// where each one was.
QList<Place> placesOnLinux(const QJsonObject &config, const QList<Control> &route)
{
    desktop::Program program;
    program.writeDocument("config", config);
    program.start();
    program.waitUntilEditable();
    QList<Place> places;
    for (const Control &control : route) {
        const Element element = program.element(control.name, control.role);
        const QRect window = windowOn(program, control.window).rect();
        places.append({control.window, element.rect().center() - window.topLeft(), window.size()});
        element.click();
    }
    program.kill();
    return places;
}

/// Clicks the place in the Windows program's window of that title. Wine draws the frame around
/// the content: borders of one width, and the caption above.
void clickOnWine(const Place &place)
{
    const QRect frame = windows::geometryOf(windows::awaitWindow(place.window));
    const int border = (frame.width() - place.content.width()) / 2;
    const int caption = frame.height() - place.content.height() - border;
    QVERIFY2(border >= 0 && caption >= 0,
             qPrintable(QString("%1 is %2x%3 on Linux, its frame %4x%5 under Wine")
                            .arg(place.window)
                            .arg(place.content.width())
                            .arg(place.content.height())
                            .arg(frame.width())
                            .arg(frame.height())));
    windows::clickAt(frame.topLeft() + QPoint(border, caption) + place.offset);
}

/// Clicks it and waits until its window has changed and come to rest.
void clickAndAwaitChange(const Place &place)
{
    const QRect window = windows::geometryOf(windows::awaitWindow(place.window));
    const QByteArray before = windows::awaitStillPicture(window);
    clickOnWine(place);
    waitFor("the click to change " + place.window,
            [&] { return windows::awaitStillPicture(window) != before; });
}

/// A picture of a part of the screen for docs/windows.md, saved when $SCREENSHOTS is set.
void photograph(const QString &name, const QRect &part, int width = 0)
{
    const QString folder = qEnvironmentVariable("SCREENSHOTS");
    if (folder.isEmpty())
        return;
    QTest::qWait(500); // Painting and transitions report no end.
    QStringList arguments{"-window", "root", "-crop", windows::geometryText(part)};
    if (width > 0)
        arguments << "-resize" << QString::number(width);
    QDir().mkpath(folder);
    arguments << "+repage"
              << "-depth"
              << "8"
              << "-colors"
              << "256";
    runTool("import", arguments << "PNG8:" + folder + '/' + name + ".png");
}

/// Opens the keyboard with this switch, and presses again to step into its first column: the
/// next press chooses "a". Returns where the keyboard is.
QRect openKeyboardOnItsFirstColumn(const QString &switchKey)
{
    tapKey(switchKey);
    const QRect keyboard = windows::geometryOf(windows::awaitWindow("Keyboard scanning"));
    // Its keys, above the bar that shows how the step goes on.
    const QRect keys(keyboard.topLeft(), QSize(keyboard.width(), keyboard.height() * 2 / 3));
    const QByteArray columns = windows::awaitStillPicture(keys);
    tapKey(switchKey);
    waitFor("the keyboard to scan the first column",
            [&] { return windows::awaitStillPicture(keys) != columns; });
    return keyboard;
}

/// Keyboard scanning so slow that a test has all the time it needs to press on the first column
/// and then on its first key.
QJsonObject patientKeyboard()
{
    QJsonObject function = keyboardFunction();
    QJsonObject stepping = function["stepping"].toObject();
    stepping["stepping"] = QJsonObject{
        {"delay", 10 * patienceMs}, {"firstStepDelay", 10 * patienceMs}, {"repeats", 1}};
    function["stepping"] = stepping;
    return function;
}

QJsonObject named(QJsonObject button, const QString &name)
{
    button["displayName"] = name;
    return button;
}

/// The buttons of a user who types with a key at the left knee and has an all-in-one button.
QJsonObject twoButtons()
{
    return withSwitches({named(switchOn(F5, "Key", keyboardFunction()), "Left knee"),
                         named(switchOn(F6, "AllInOne", {}), "Head")});
}

/// The title of a scanning window, and the function and settings of a button that opens it.
struct ScanningButton
{
    QString title;
    QString function;
    QJsonObject settings;
};

/// Scanning that ends, briskly, after one round.
QJsonObject oneRound()
{
    return {{"delay", 300}, {"firstStepDelay", 300}, {"repeats", 1}};
}

/// A device target that sends through the BJ Control tool. No tool is set, so a send is only
/// logged and reaches no device.
QJsonObject toolTarget(int id, const QString &name, int cycles = 1)
{
    return {{"targetId", id},
            {"name", name},
            {"sendingDevice", 3},
            {"command", "PerseoCmd.exe -p 4 5"},
            {"image", "image://icons/050040-light.svg"},
            {"active", true},
            {"cycles", cycles},
            {"cyclePeriod", 1000}};
}

/// The favourites in the folder, in their stored order.
const QStringList favorites{"Radio", "Mail"};

/// Each window is opened by a key of its own, from F5 on, and closes by itself: after one round,
/// or once what it shows is over.
QList<ScanningButton> scanningWindows()
{
    QJsonObject keyboard = keyboardFunction();
    QJsonObject keyboardStepping = keyboard["stepping"].toObject();
    keyboardStepping["stepping"] = oneRound();
    keyboard["stepping"] = keyboardStepping;
    QJsonObject pictures = texts({"Yes. ", "No. "});
    QJsonArray items = pictures["items"].toArray();
    items.append(QJsonObject{
        {"string", "Take me home."}, {"active", true}, {"image", "image://gfx/home.svg"}});
    pictures["items"] = items;
    QJsonArray stored;
    for (const QString &name : favorites)
        stored.append(QJsonObject{{"name", name}, {"active", true}, {"position", stored.size()}});
    QJsonArray clicks; // Left, double and right click.
    for (int identifier : {0, 1, 2})
        clicks.append(QJsonObject{{"identifier", identifier}, {"active", true}});
    return {
        {"Keyboard scanning", "Key", keyboard},
        {"Text strings", "Text", texts({"Yes. ", "No. "})},
        {"Favorites", "Text", pictures},
        {"Mouse scanning", "Mouse", keyboard}, // The mouse grid steps as the keyboard does.
        {"Favorites", "AllInOne", {}},
        {"Favorites", "Favorite", {{"active", stored}}},
        {"Favorites", "Device", {{"targets", QJsonArray{1, 2}}}},
        // The only target, which repeats its command and is shown until its last cycle.
        {"Device cycles", "Device", {{"targets", QJsonArray{3}}}},
        {"Favorites", "meta", {}}, // All the program's switches.
        {"Favorites", "Mouse", {{"currentMode", "Press"}, {"targets", clicks}}},
        // Sounds, shows and speaks twice, and then stops.
        {"Alarm window", "Alarm", {{"alarmMessage", "Please come here"}, {"repeatsAmount", 2}}},
        // Last, as it stays open, and while it is open the other buttons are left to it.
        {"Communicator scanning", "Key", {{"configMode", "fullScreen"}}},
    };
}

QString keyOf(int index)
{
    return QString("F%1").arg(5 + index);
}

QJsonObject scanningButtons()
{
    QList<QJsonObject> buttons;
    for (const ScanningButton &window : scanningWindows())
        buttons.append(switchOn(SwitchCode(F5 + buttons.size()), window.function, window.settings));
    // The choices of fixed functions step as the program's settings say.
    const QJsonArray targets{toolTarget(1, "Fan"), toolTarget(2, "Lamp"),
                             toolTarget(3, "Blinds", 3)};
    return withSwitches(buttons, {{"stepping", oneRound()}, {"targets", targets}});
}

} // namespace

class InstalledProgramTest : public QObject
{
    Q_OBJECT

    QString m_folder;

    /// lumoswitch.exe of the installed folder, for a new user.
    Program installedProgram() const
    {
        return {m_folder + "/lumoswitch.exe", QProcessEnvironment::systemEnvironment()};
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(QFileInfo::exists(INSTALLER), "The Windows installer is not built");
        // Windows has Calibri, the interface's font, and Segoe UI Symbol, which has the signs on
        // keys such as Backspace. Linux fonts of their kind stand in for them. Left to itself, Wine
        // would take the signs from a mathematical font, whose tall lines push keys out of sight.
        for (const auto &[family, standIn] :
             {std::pair("Calibri", "Carlito"), std::pair("Segoe UI Symbol", "DejaVu Sans")})
            QCOMPARE(
                QProcess::execute("wine", {"reg", "add", R"(HKCU\Software\Wine\Fonts\Replacements)",
                                           "/v", family, "/d", standIn, "/f"}),
                0);
        // A key that the keymap lacks gets a spare key code from xdotool for each tap, and the old
        // mapping back at once. Wine reads the keyboard on more than one connection to the X
        // server, and now and then took the release under the old mapping: the program never saw
        // it. The switches F13 to F16 get the key codes that they have on a keyboard with them.
        runTool("xmodmap", {"-e", "keycode 191 = F13", "-e", "keycode 192 = F14", "-e",
                            "keycode 193 = F15", "-e", "keycode 194 = F16"});
        m_folder = windows::install(INSTALLER);
        QVERIFY(QFileInfo::exists(windows::unixPath(m_folder + "/lumoswitch.exe")));
        QDirIterator entries(windows::unixPath("C:/ProgramData/Microsoft/Windows/Start Menu"),
                             {"*.lnk"}, QDir::Files, QDirIterator::Subdirectories);
        QVERIFY2(entries.hasNext(), "No entry in the start menu");
        QVERIFY(!QDir(windows::unixPath(m_folder)).entryList({"Uninstall*.exe"}).isEmpty());
    }

    void everySettingsPageOpens()
    {
        // The panel of each function of the first button, then the pages of the settings, which
        // push the buttons down. Both open on their first tab, which comes last.
        QList<Control> route{{settingsTitle, "Device", "push button"}};
        for (const char *function : {"Mouse", "Text", "Hotkey", "Application", "Devices",
                                     "Communicator", "Alarm", "Meta commands", "All in one", "Key"})
            route.append({settingsTitle, function, "page tab"});
        route.append({settingsTitle, "Settings", "push button"});
        for (const char *page :
             {"Speech", "Pointer", "Auto clicker", "Buttons", "Colors", "Fullscreen",
              "Environment control", "Noise recognition", "Program settings"})
            route.append({settingsTitle, page, "page tab"});
        const QList<Place> places = placesOnLinux(twoButtons(), route);

        Program program = installedProgram();
        program.writeDocument("config", twoButtons());
        program.launch();
        // The splash screen is hidden once the buttons are loaded, but its window stays.
        waitFor("the splash screen", [&] {
            for (const QString &window :
                 runTool("xdotool", {"search", "--name", QString("^%1$").arg(settingsTitle)})
                     .split('\n', Qt::SkipEmptyParts)) {
                const QRect frame = windows::geometryOf(window);
                if (frame.width() < 500 && frame.height() < 300)
                    return true;
            }
            return false;
        });
        program.waitForLog("Accepting changes");
        const QRect window = windows::geometryOf(windows::awaitWindow(settingsTitle));
        photograph("settings", window);

        for (const Place &place : places)
            clickAndAwaitChange(place);
        program.kill();
    }

    void theTrayIconBringsUpTheWindow()
    {
        Program program = installedProgram();
        program.launch({"--minimized"});
        program.waitForLog("Accepting changes");
        QVERIFY(windows::findWindow(settingsTitle).isEmpty());
        clickTrayIcon("explorer.exe"); // Wine's task bar holds the icons.
        windows::awaitWindow(settingsTitle);
        program.kill();
    }

    void everyScanningWindowOpens()
    {
        const QList<Place> editor =
            placesOnLinux(scanningButtons(), {{settingsTitle, "Change", "push button"},
                                              {"Layout editting", "Ok", "push button"}});

        Program program = installedProgram();
        for (const QString &name : favorites)
            desktop::putFile(program.favoritesFolder() + '/' + name, {});
        program.writeDocument("config", scanningButtons());
        program.launch();
        program.waitForLog("Accepting changes");
        windows::awaitWindow(settingsTitle);
        clickOnWine(editor[0]);
        windows::awaitWindow("Layout editting");
        clickOnWine(editor[1]);
        windows::awaitNoWindow("Layout editting");

        const windows::Editor other;
        const QList<ScanningButton> all = scanningWindows();
        for (int index = 0; index < all.size(); ++index) {
            other.activate();
            tapKey(keyOf(index));
            const QString window = windows::awaitWindow(all[index].title);
            // The communicator stays until it is told to go.
            if (all[index].title == "Communicator scanning")
                photograph("communicator", windows::geometryOf(window), 1000);
            else
                windows::awaitNoWindow(all[index].title);
        }
        program.kill();
    }

    void aKeySwitchTypesIntoAnotherProgram()
    {
        const QJsonObject config = withSwitches(
            {switchOn(F5, "Text", texts({"Hello"})), switchOn(F6, "Key", patientKeyboard())});
        Program program = installedProgram();
        program.writeDocument("config", config);
        program.launch({"--minimized"});
        program.waitForLog("found 2 buttons");
        windows::Editor editor;

        tapKey("F5");
        AWAIT_EQUAL(editor.text(), "Hello");

        const QRect keyboard = openKeyboardOnItsFirstColumn("F6");
        photograph("keyboard", keyboard.united(windows::geometryOf(windows::findWindow("Editor"))),
                   1000);
        tapKey("F6");
        AWAIT_EQUAL(editor.text(), "Helloa");
        program.kill();
    }

    void withoutOpenGlTwoItIsDrawnInSoftware()
    {
        // As in a virtual machine or a remote desktop with the basic display driver. Wine passes
        // OpenGL through to Mesa, which reports the version that it is told.
        Program program = installedProgram();
        program.environment.insert("MESA_GL_VERSION_OVERRIDE", "1.1");
        program.writeDocument("config", withSwitches({switchOn(F5, "Key", patientKeyboard())}));
        program.launch();
        program.waitForLog("Accepting changes");
        // Drawn, not a blank frame: the logo, texts and controls have many colours.
        const QByteArray settings =
            windows::awaitStillPicture(windows::geometryOf(windows::awaitWindow(settingsTitle)));
        QSet<QByteArray> colours;
        for (int pixel = 0; pixel + 3 <= settings.size(); pixel += 3)
            colours.insert(settings.mid(pixel, 3));
        QVERIFY2(colours.size() > 16, qPrintable(QString::number(colours.size())));
        windows::Editor editor;

        openKeyboardOnItsFirstColumn("F5");
        screenshot("drawn in software under Wine");
        tapKey("F5");
        AWAIT_EQUAL(editor.text(), "a");
        QCOMPARE(program.log().count("the windows are drawn in software"), 1);
        program.kill();
    }

    void aSecondStartHandsOverItsWish()
    {
        const QJsonObject config =
            withSwitches({switchOn(F5, "Text", texts({"Hello"}))},
                         {{"startup", QJsonObject{{"launchFullScreen", true}}}});
        const QList<Place> exit =
            placesOnLinux(config, {{"Communicator scanning", "Exit", "push button"},
                                   {"Communicator scanning", "Yes", "push button"}});

        Program program = installedProgram();
        program.writeDocument("config", config);
        program.launch();
        windows::awaitWindow("Communicator scanning");
        clickAndAwaitChange(exit[0]);
        clickOnWine(exit[1]);
        windows::awaitNoWindow("Communicator scanning");

        windows::Editor editor;
        QCOMPARE(program.runAgain({"-b", "0"}), 255);
        AWAIT_EQUAL(editor.text(), "Hello");

        QCOMPARE(program.runAgain({}), 255);
        windows::awaitWindow("Communicator scanning");
        program.kill();
    }
};

QTEST_GUILESS_MAIN(InstalledProgramTest)
#include "tst_installedprogram.moc"

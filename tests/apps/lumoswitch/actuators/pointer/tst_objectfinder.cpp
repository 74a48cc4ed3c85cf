#include "actuators/pointer/objectfinder.h"
#include "support/logcapture.h"

#include <QSignalSpy>
#include <QTest>

using namespace platform;

namespace {

UiElement element(ControlType type, const char *name, const char *automationId = "")
{
    return {type, name, automationId, false, {}};
}

const UiElement editor = element(ControlType::Window, "Editor");
const UiElement minimized{ControlType::Window, "Editor", "", true, {}};
const UiElement keyboard = element(ControlType::Window, "Keyboard", "InputFrameWindow");
const UiElement icons = element(ControlType::List, "Icons", "1");
const UiElement desktop = element(ControlType::Pane, "Program Manager");

/// What a Windows desktop shows.
struct Scene
{
    UiElement foreground = editor;
    std::vector<UiElement> topLevel = {};
    std::vector<UiElement> onDesktop = {};
    int language = 1033;
    Result<std::vector<FoundControl>> controls = std::vector<FoundControl>{{{1}, "", {0, 0, 9, 9}}};
    QString searched = {};
};

class FakeAutomation : public UiAutomation
{
public:
    explicit FakeAutomation(Scene &scene)
        : m_scene(scene)
    {}

    std::optional<UiElement> foregroundElement() override { return m_scene.foreground; }
    std::vector<UiElement> topLevelElements() override { return m_scene.topLevel; }
    std::vector<UiElement> childrenOf(const UiElement &) override { return m_scene.onDesktop; }
    int shellLanguage() override { return m_scene.language; }

    std::optional<UiElement> parentOf(const UiElement &) override
    {
        return element(ControlType::Menu, "Context");
    }

    Result<std::vector<FoundControl>>
    findAll(const UiElement &root, const std::vector<WantedControl> &, const StepReport &) override
    {
        m_scene.searched = QString::fromStdString(root.name);
        return m_scene.controls;
    }

private:
    Scene &m_scene;
};

struct Search
{
    Scene scene;
    ObjectFinder finder{
        [this] { return std::unique_ptr<UiAutomation>(std::make_unique<FakeAutomation>(scene)); }};
    QSignalSpy rects{&finder, &ObjectFinder::addRect};
    QSignalSpy successes{&finder, &ObjectFinder::objectsFound};
    QSignalSpy errors{&finder, &ObjectFinder::objectFindError};
};

} // namespace

Q_DECLARE_METATYPE(Scene)

class ObjectFinderTest : public QObject
{
    Q_OBJECT

private slots:
    void searchesWhatTheUserSees_data()
    {
        QTest::addColumn<Scene>("scene");
        QTest::addColumn<QString>("root");
        const auto row = [](const char *tag, const Scene &scene, const QString &root) {
            QTest::newRow(tag) << scene << root;
        };
        const auto window = [](const char *name) { return element(ControlType::Window, name); };
        const std::vector<UiElement> startMenus{window("Start"), window("Aloitus")};

        row("foreground", {editor, {icons, desktop}}, "Editor");
        row("touch keyboard", {editor, {editor, keyboard}}, "Keyboard");
        row("behind the desktop", {editor, {desktop, keyboard}}, "Editor");
        row("icons on top", {minimized, {icons}}, "Icons");
        row("icons in the desktop", {minimized, {desktop}, {editor, icons}}, "Icons");
        row("no icons", {minimized, {desktop}}, "");
        row("start menu", {window("Search"), startMenus}, "Start");
        row("Finnish start menu", {window("Haku"), startMenus, {}, 1035}, "Aloitus");
        row("other language", {window("Haku"), startMenus}, "Haku");
        row("search alone", {window("Search")}, "Search");
    }

    void searchesWhatTheUserSees()
    {
        QFETCH(Scene, scene);
        QFETCH(QString, root);
        Search search{scene};
        search.finder.run();
        QCOMPARE(search.scene.searched, root);
        QCOMPARE(search.errors.size(), int(root.isEmpty()));
    }

    void aMenuItemLeadsToItsMenuNextTime()
    {
        Search search{{element(ControlType::MenuItem, "Paste")}};
        search.finder.run();
        search.scene.foreground = editor;
        search.finder.run();
        QCOMPARE(search.scene.searched, "Context");
        search.finder.run();
        QCOMPARE(search.scene.searched, "Editor");
    }

    void reportsEachElementOnceFromLastToFirst()
    {
        Search search;
        search.scene.controls = std::vector<FoundControl>{{{42, 1}, "", {-20, 0, 11, 21}},
                                                          {{42, 2}, "same place", {-20, 0, 11, 21}},
                                                          {{42, 1}, "same id", {50, 0, 11, 21}},
                                                          {{}, "no id", {100, 0, 11, 21}}};
        search.finder.run();
        QCOMPARE(search.rects, (QList<QVariantList>{{QRect(100, 0, 11, 21), QPoint(105, 10)},
                                                    {QRect(-20, 0, 11, 21), QPoint(-15, 10)}}));
        QCOMPARE(search.successes.size(), 1);

        search.rects.clear();
        search.scene.topLevel = {keyboard}; // whose keys without an id are not real
        search.finder.run();
        QCOMPARE(search.rects.size(), 1);
    }

    void failingOrFindingNothingIsAnError()
    {
        const LogCapture log;
        Search search;
        search.scene.controls = std::vector<FoundControl>();
        search.finder.run();
        search.scene.controls = Error{5, "Could not get cacheRequest"};
        search.finder.run();

        QCOMPARE(search.errors.size(), 2);
        QCOMPARE(search.successes.size(), 0);
        QVERIFY(log.contains("ObjectFinder::findItems: No objects were found. Aborting."));
        QVERIFY(log.contains("ObjectFinder::findItems: Could not get cacheRequest"));
    }
};

QTEST_GUILESS_MAIN(ObjectFinderTest)
#include "tst_objectfinder.moc"

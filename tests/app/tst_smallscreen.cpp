// The main window on a screen too small for its designed size, a 1920 by 1080 screen at 150 %
// (1280 by 720 logical pixels: the content is laid out smaller) or at 200 % (960 by 540: it
// scrolls): its whole frame on the screen, every control reachable.
#include "mainwinfixture.h"

#include "app/registrysettings.h"
#include "platform/registry.h"

#include <QLineEdit>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolButton>

class TestSmallScreen : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void windowFitsTheScreen_data();
    void windowFitsTheScreen();
    void statusBarToggle();
    void fitsAgainWhenTheContentGrows();
    void keyboardScrollsControlsIntoView();

private:
    bool m_scrolls = false; // the screen is too small even for the content's least size
};

namespace {

QRect area() {
    return QGuiApplication::primaryScreen()->availableGeometry();
}

// The menu bar at the window's top and the status bar (where shown) at its bottom, the
// content between them no smaller than its least size and scrolling over all of it.
void verifyLayout(TmainFrm& w, bool scrolls) {
    QWidget* content = w.ClientArea->widget();
    QWidget* viewport = w.ClientArea->viewport();
    // The layouts and the window system have taken in the last change: the content as large
    // as its least size and the room in view allow (its least size is its present one only
    // once every layout inside it has been laid out).
    QTRY_VERIFY((TWindowFixture::settleLayouts(),
                 content->size() == content->minimumSizeHint().expandedTo(viewport->size())));
    QVERIFY(area().contains(w.frameGeometry()));
    QCOMPARE(w.minimumSize(), w.maximumSize()); // still not resizable
    QCOMPARE(w.MainMenu1->geometry().top(), 0);
    QVERIFY(content->height() < TmainFrm::ClientHeight - w.StatusBarHeight());
    QScrollBar* down = w.ClientArea->verticalScrollBar();
    QCOMPARE(down->isVisible(), scrolls);
    QCOMPARE(down->maximum(), content->height() - viewport->height());
    QVERIFY(!w.ClientArea->horizontalScrollBar()->isVisible());
    QCOMPARE(content->width(), viewport->width());
    const int bottom = w.ClientArea->geometry().bottom();
    if (w.StatusBar->isHidden()) {
        QCOMPARE(bottom, w.height() - 1);
    } else {
        QVERIFY(w.StatusBar->isVisible());
        QCOMPARE(w.StatusBar->geometry().top(), bottom + 1);
        QCOMPARE(w.StatusBar->geometry().bottom(), w.height() - 1);
    }
}

} // namespace

void TestSmallScreen::initTestCase() {
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(area() == QRect(0, 0, 1280, 720) || area() == QRect(0, 0, 960, 540));
    m_scrolls = area().height() == 540;
}

void TestSmallScreen::windowFitsTheScreen_data() {
    QTest::addColumn<bool>("statusBar");
    QTest::newRow("status bar") << true;
    QTest::newRow("no status bar") << false;
}

void TestSmallScreen::windowFitsTheScreen() {
    QFETCH(bool, statusBar);
    TWindowFixture fx;
    fx.store->CreateKey(RegistryKeys::Settings);
    fx.store->WriteValue(RegistryKeys::Settings, QStringLiteral("Statusbar"),
                         TRegValue::FromDWord(statusBar ? 1 : 0));
    fx.writeBook(QStringLiteral("A"), "A", "First");
    auto w = fx.make({fx.path(QStringLiteral("A.book"))});
    TWindowFixture::show(*w);
    QCOMPARE(w->FBookFile, fx.path(QStringLiteral("A.book")));
    QCOMPARE(w->StatusBar->isHidden(), !statusBar);
    verifyLayout(*w, m_scrolls);
    // As large as the area allows: its whole height, centred across it where it has room. In
    // logical pixels that is to within one, the frame's device pixels being rounded into the
    // area's.
    const QRect frame = w->frameGeometry();
    QCOMPARE(frame.top(), area().top());
    QVERIFY2(frame.bottom() >= area().bottom() - 1, qPrintable(QString::number(frame.bottom())));
    if (m_scrolls)
        QCOMPARE(frame.left(), area().left());
    else
        QVERIFY(qAbs(frame.center().x() - area().center().x()) <= 1);
    QVERIFY(fx.errors().isEmpty());
}

void TestSmallScreen::statusBarToggle() {
    TWindowFixture fx;
    auto w = fx.make();
    TWindowFixture::show(*w);
    const QRect frame = w->frameGeometry();
    QWidget* viewport = w->ClientArea->viewport();
    const int room = viewport->height();
    // Off: the window keeps the room it has, and the content gets the bar's height.
    QVERIFY(w->aStatus->Execute());
    QVERIFY(w->StatusBar->isHidden());
    QCOMPARE(w->frameGeometry(), frame);
    QTRY_COMPARE(viewport->height(), room + w->StatusBarHeight());
    verifyLayout(*w, m_scrolls);
    // And on again.
    QVERIFY(w->aStatus->Execute());
    QVERIFY(!w->StatusBar->isHidden());
    QCOMPARE(w->frameGeometry(), frame);
    QTRY_COMPARE(viewport->height(), room);
    verifyLayout(*w, m_scrolls);
}

void TestSmallScreen::fitsAgainWhenTheContentGrows() {
    TWindowFixture fx;
    auto w = fx.make();
    TWindowFixture::show(*w);
    verifyLayout(*w, m_scrolls);
    const int width = w->width();
    // The content's least size grows past the screen (as when a book's editor comes on a
    // smaller screen than this): where the area has room across, the window grows by the
    // scroll bar beside the content, so that the bar takes nothing from it.
    // The list and the folder box above it with the content's margins: just taller than the room.
    w->lbBooks->setMinimumHeight(w->ClientArea->viewport()->height() -
                                 w->eDir->sizeHint().height());
    const int bar = w->ClientArea->verticalScrollBar()->sizeHint().width();
    if (!m_scrolls)
        QTRY_COMPARE(w->width(), width + bar);
    verifyLayout(*w, true);
    QCOMPARE(w->width(), m_scrolls ? width : width + bar);
}

void TestSmallScreen::keyboardScrollsControlsIntoView() {
    TWindowFixture fx;
    auto w = fx.make();
    TWindowFixture::show(*w);
    QWidget* viewport = w->ClientArea->viewport();
    // Where the content fits the screen, a taller book list makes it scroll.
    if (!m_scrolls)
        w->lbBooks->setMinimumHeight(2 * viewport->height());
    w->MainPageControl->setCurrentIndex(1);
    QTRY_VERIFY(
        (TWindowFixture::settleLayouts(), w->ClientArea->verticalScrollBar()->maximum() > 0));
    const auto inView = [&](QWidget* control) {
        const QRect r(control->mapTo(viewport, QPoint(0, 0)), control->size());
        return viewport->rect().contains(r);
    };
    // The split button at the bottom of the report page lies below the part in view.
    QVERIFY(!inView(w->btnGenerate));
    w->eDefLang->setFocus(Qt::MouseFocusReason);
    for (int i = 0; i < 20 && QApplication::focusWidget() != w->btnGenerate; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), w->btnGenerate);
    QVERIFY(inView(w->btnGenerate));
    // Focus that comes from a shortcut brings its control into view too.
    QVERIFY(!inView(w->eDir));
    w->eDir->setFocus(Qt::ShortcutFocusReason);
    QTRY_VERIFY(inView(w->eDir));
}

QTEST_MAIN(TestSmallScreen)
#include "tst_smallscreen.moc"

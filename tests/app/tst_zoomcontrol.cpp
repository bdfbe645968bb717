// The zoom control at the report window's size (221 by 40, label shown, buttons 24): its
// rectangles, dragging, clicks, keys, the custom level box, the hint and its looks.
#include "app/zoomcontrol.h"
#include "platform/scripteddialogs.h"

#include <QImage>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>
#include <QToolTip>
#include <memory>

// Lets the QTest data columns below hold TRect values, since QTest needs a registered metatype for
// a column type.
Q_DECLARE_METATYPE(TRect)

namespace {

// Fixture that shows a zoom control at the given size with scripted dialogs and counts its
// OnChange calls. Its helpers send mouse events at points local to the control, with y defaulting
// to 20, the middle of the 40-pixel height.
struct TZoomFixture {
    TScriptedDialogs dialogs;
    std::unique_ptr<TZoomControl> z;
    // OnChange calls since the last level(), so a test counts only the changes caused by the input
    // it sends.
    int changes = 0;

    explicit TZoomFixture(int width = 221, int height = 40) {
        z = std::make_unique<TZoomControl>(dialogs);
        // Besides counting, every call checks that the sender is this fixture's control.
        z->OnChange = [this](TZoomControl* sender) {
            QCOMPARE(sender, z.get());
            ++changes;
        };
        z->resize(width, height);
        z->show();
        QVERIFY(QTest::qWaitForWindowExposed(z.get()));
        // Called once the control is shown at its size; every rectangle the tests read assumes the
        // layout for that size.
        z->UpdateLayout();
    }
    // Puts the control at a starting level without that setting counting as a change.
    void level(int value) {
        z->SetZoomLevel(value);
        changes = 0;
    }
    void press(int x, int y = 20, Qt::MouseButton b = Qt::LeftButton) {
        QTest::mousePress(z.get(), b, {}, QPoint(x, y));
    }
    void release(int x, int y = 20, Qt::MouseButton b = Qt::LeftButton) {
        QTest::mouseRelease(z.get(), b, {}, QPoint(x, y));
    }
    void click(int x, int y = 20, Qt::MouseButton b = Qt::LeftButton) {
        press(x, y, b);
        release(x, y, b);
    }
    // Sent directly: a move to where the pointer already is must still reach the control.
    void move(int x, int y = 20) {
        const QPointF local(x, y);
        // The buttons held are taken from the control's own MouseIsDown, so a move during a press
        // arrives as a drag with the left button down.
        QMouseEvent e(QEvent::MouseMove, local, z->mapToGlobal(local), Qt::NoButton,
                      z->MouseIsDown() ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(z.get(), &e);
    }
};

} // namespace

class TestZoomControl : public QObject {
    Q_OBJECT
private slots:
    void roundsHalfToEven();
    void layout_data();
    void layout();
    void hitTestEdgesAreInclusive();
    void drag_data();
    void drag();
    void dragWithMinAboveMax();
    void clicks_data();
    void clicks();
    void labelPressReleasedElsewhere();
    void keys_data();
    void keys();
    void customLevel();
    void labelHint();
    void oddSizesAndRanges();
    void looksDiffer();
    void tabStopTakesTheFocusByTabOnly();
};

// Halves go to the even neighbour (62.5 to 62, 63.5 to 64, -0.5 to 0). The thumb rectangles in
// layout depend on this, as 132.5 must round to 132.
void TestZoomControl::roundsHalfToEven() {
    QCOMPARE(RoundHalfEven(62.5), 62);
    QCOMPARE(RoundHalfEven(63.5), 64);
    QCOMPARE(RoundHalfEven(-0.5), 0);
    QCOMPARE(RoundHalfEven(99.2), 99);
    // A value far beyond the 32-bit range saturates at the largest int32_t instead of overflowing.
    QCOMPARE(RoundHalfEven(1e300), std::numeric_limits<int32_t>::max());
}

void TestZoomControl::layout_data() {
    QTest::addColumn<bool>("showLabel");
    QTest::addColumn<int>("level");
    QTest::addColumn<TRect>("track");
    QTest::addColumn<TRect>("thumb");
    QTest::addColumn<TRect>("minus");
    QTest::addColumn<TRect>("plus");
    QTest::addColumn<QString>("label");
    // At 221 by 40 with the label: label 2..42, minus 44..68, track 70..195 (125 wide), plus
    // 195..219, buttons from y 8 to 32. The thumb is 16 wide, 2..38 high, and centred on the
    // level's position: 0 at the left end, 100 at the middle, 500 at the right end, linear within
    // each half.
    const TRect track{70, 18, 195, 22}, minus{44, 8, 68, 32}, plus{195, 8, 219, 32};
    // 100 is fraction 0.5: 70 + 0.5 × 125 = 132.5, rounded half to even to 132, so the thumb spans
    // 124..140.
    QTest::newRow("100") << true << 100 << track << TRect{124, 2, 140, 38} << minus << plus
                         << "100 %";
    QTest::newRow("0") << true << 0 << track << TRect{62, 2, 78, 38} << minus << plus << "0 %";
    QTest::newRow("500") << true << 500 << track << TRect{187, 2, 203, 38} << minus << plus
                         << "500 %";
    // Beyond the range the thumb stands past the end: fraction 1.125 for 600.
    QTest::newRow("600") << true << 600 << track << TRect{203, 2, 219, 38} << minus << plus
                         << "600 %";
    // -20 is fraction -0.1 on the left half: 70 - 12.5 = 57.5, rounded half to even to 58, so the
    // thumb's left edge is 50.
    QTest::newRow("-20") << true << -20 << track << TRect{50, 2, 66, 38} << minus << plus
                         << "-20 %";
    // Without the label: track (28..195), 167 wide; 100 gives 83.5, rounded to 84.
    QTest::newRow("no label") << false << 100 << TRect{28, 18, 195, 22} << TRect{104, 2, 120, 38}
                              << TRect{2, 8, 26, 32} << plus << "";
}

void TestZoomControl::layout() {
    QFETCH(bool, showLabel);
    QFETCH(int, level);
    // Default size 221 by 40; the label setting changes the layout after construction.
    TZoomFixture f;
    f.z->SetShowLabel(showLabel);
    f.z->SetZoomLevel(level);
    QTEST(f.z->TrackRect(), "track");
    QTEST(f.z->ThumbRect(), "thumb");
    QTEST(f.z->MinusRect(), "minus");
    QTEST(f.z->PlusRect(), "plus");
    QCOMPARE(f.z->LabelWidth(), showLabel ? 40 : 0);
    if (showLabel) {
        QCOMPARE(f.z->LabelRect().left, 2);
        QCOMPARE(f.z->LabelRect().right, 42);
        QTEST(f.z->LabelText(), "label");
        // x 2 is the label's left edge, so it already counts as the label.
        QCOMPARE(f.z->HitTest(2, 20), zpLabel);
    } else {
        QCOMPARE(f.z->HitTest(10, 20), zpMinus);
        QCOMPARE(f.z->HitTest(1, 20), zpNone); // where the label was
    }
}

void TestZoomControl::hitTestEdgesAreInclusive() {
    TZoomFixture f; // level 100: thumb (124, 2, 140, 38)
    // Each point tests one side of a part's edge. The right and bottom edges belong to the part:
    // 42 is label and 43 nothing, 68 is minus and 69 nothing, y 22 is track and 23 nothing. x 195
    // is plus rather than track.
    struct Case {
        int x, y;
        TZoomPart part;
    } cases[] = {
        {42, 20, zpLabel}, {43, 20, zpNone},      {44, 8, zpMinus},        {68, 32, zpMinus},
        {69, 20, zpNone},  {70, 18, zpTrackLeft}, {70, 23, zpNone},        {123, 22, zpTrackLeft},
        {124, 2, zpThumb}, {140, 38, zpThumb},    {141, 20, zpTrackRight}, {195, 20, zpPlus},
        {219, 32, zpPlus}, {220, 20, zpNone},     {132, 1, zpNone},
    };
    for (const Case& c : cases)
        QVERIFY2(f.z->HitTest(c.x, c.y) == c.part,
                 qPrintable(QStringLiteral("%1,%2").arg(c.x).arg(c.y)));
    // At the ends of the range the thumb reaches over a button, which comes first.
    f.z->SetZoomLevel(0);
    // At level 0 the thumb spans 62..78. x 64 lies in both minus and thumb and gives minus; 69
    // lies only in the thumb.
    QCOMPARE(f.z->HitTest(64, 20), zpMinus);
    QCOMPARE(f.z->HitTest(69, 20), zpThumb);
}

void TestZoomControl::drag_data() {
    QTest::addColumn<QList<int>>("moves");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("changes");
    // 132 is (132 - 70) / 125 = 0.496 of the track, 0.992 of the left half, so 99.2, rounded to
    // 99. The pixel centre of level 100 maps back one level short.
    QTest::newRow("to 132") << QList<int>{132} << 99 << 1;
    QTest::newRow("to the right end") << QList<int>{195} << 500 << 1;
    // Both positions past the right end clamp to 500. The second move leaves the level unchanged,
    // and only one change is expected.
    QTest::newRow("beyond the right end") << QList<int>{260, 400} << 500 << 1;
    QTest::newRow("to the left end") << QList<int>{70} << 0 << 1;
    QTest::newRow("beyond the left end") << QList<int>{-30} << 0 << 1;
    // 164 is 0.752 of the track, 0.252 past the middle: 100 + 0.504 × 400 = 301.6, rounded to 302.
    QTest::newRow("right half") << QList<int>{164} << 302 << 1;
    // Each move reaches a new level (0, 500, 99), so each one reports a change.
    QTest::newRow("there and back") << QList<int>{70, 195, 132} << 99 << 3;
}

void TestZoomControl::drag() {
    QFETCH(QList<int>, moves);
    TZoomFixture f;
    // At level 100 the thumb is centred on 132; the moves are sent at y 30, still inside the
    // thumb's height.
    f.press(132);
    QCOMPARE(f.z->State(), zsThumbPressed);
    QCOMPARE(f.z->FocusPart(), zfTrack);
    QVERIFY(f.z->MouseIsDown());
    QCOMPARE(f.z->ZoomLevel(), 100); // a press changes nothing
    QCOMPARE(f.changes, 0);
    for (int x : moves)
        f.move(x, 30);
    QTEST(f.z->ZoomLevel(), "level");
    QTEST(f.changes, "changes");
    const int level = f.z->ZoomLevel();
    f.release(moves.last(), 30);
    QCOMPARE(f.z->ZoomLevel(), level); // a drag ends with nothing further
    QCOMPARE(f.z->State(), zsNone);
    QVERIFY(!f.z->MouseIsDown());
}

void TestZoomControl::dragWithMinAboveMax() {
    TZoomFixture f;
    // The minimum is set above the maximum; every position, on the track or far off it, maps to
    // the maximum, 150.
    f.z->SetZoomMin(200);
    f.z->SetZoomMax(150);
    QCOMPARE(f.z->ZoomLevel(), 100); // changing the range leaves the level
    for (int x : {-100, 0, 70, 100, 132, 180, 195, 500})
        QCOMPARE(f.z->PosToZoom(x), 150);
}

void TestZoomControl::clicks_data() {
    QTest::addColumn<int>("start");
    QTest::addColumn<QList<QPoint>>("points");
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("changes");
    const int left = Qt::LeftButton, right = Qt::RightButton;
    // Clicks on the track step the level by 10 toward the click, whichever of the two buttons is
    // used. Plus and minus step by 10 and clamp to 0..500. A step that leaves the level where it
    // was reports no change.
    QTest::newRow("track left of the thumb") << 100 << QList<QPoint>{{100, 20}} << left << 90 << 1;
    QTest::newRow("track twice") << 100 << QList<QPoint>{{100, 20}, {100, 20}} << left << 80 << 2;
    QTest::newRow("track right of the thumb")
        << 100 << QList<QPoint>{{180, 20}} << left << 110 << 1;
    QTest::newRow("track by the right button")
        << 100 << QList<QPoint>{{180, 20}} << right << 110 << 1;
    QTest::newRow("plus near the end") << 495 << QList<QPoint>{{207, 20}} << left << 500 << 1;
    QTest::newRow("plus at the end") << 500 << QList<QPoint>{{207, 20}} << left << 500 << 0;
    QTest::newRow("minus near the start") << 5 << QList<QPoint>{{56, 20}} << left << 0 << 1;
    QTest::newRow("minus") << 100 << QList<QPoint>{{56, 20}} << left << 90 << 1;
    // From 600, outside the range, one plus step lands on the maximum, 500, rather than on 610.
    QTest::newRow("plus from beyond the range")
        << 600 << QList<QPoint>{{210, 20}} << left << 500 << 1;
    QTest::newRow("minus from below the range") << -20 << QList<QPoint>{{56, 20}} << left << 0 << 1;
    // A left click on the label resets the level to 100, and reports a change only when the level
    // was not 100 already.
    QTest::newRow("label back to 100") << 250 << QList<QPoint>{{20, 20}} << left << 100 << 1;
    QTest::newRow("label at 100") << 100 << QList<QPoint>{{20, 20}} << left << 100 << 0;
    QTest::newRow("thumb") << 100 << QList<QPoint>{{132, 20}} << left << 100 << 0;
    QTest::newRow("outside every part") << 100 << QList<QPoint>{{43, 2}} << left << 100 << 0;
}

void TestZoomControl::clicks() {
    QFETCH(int, start);
    QFETCH(QList<QPoint>, points);
    QFETCH(int, button);
    TZoomFixture f;
    // Sets the start through level() so the setup itself is not counted in changes.
    f.level(start);
    for (const QPoint& p : points)
        f.click(p.x(), p.y(), Qt::MouseButton(button));
    QTEST(f.z->ZoomLevel(), "level");
    QTEST(f.changes, "changes");
    QCOMPARE(f.z->State(), zsNone);
    // None of these clicks may open the custom level box; right and middle clicks on the label are
    // tested in customLevel.
    QVERIFY(f.dialogs.shown.empty()); // no input box for these
}

void TestZoomControl::labelPressReleasedElsewhere() {
    TZoomFixture f;
    f.level(250);
    // x 20 is inside the label, 2..42.
    f.press(20);
    QCOMPARE(f.z->State(), zsLabelPressed);
    QCOMPARE(f.z->FocusPart(), zfLabel);
    f.move(150); // a pressed part stays pressed when the pointer leaves it
    QCOMPARE(f.z->State(), zsLabelPressed);
    f.release(150);
    QCOMPARE(f.z->ZoomLevel(), 250);
    QCOMPARE(f.z->State(), zsNone);
    // A press outside every part and a release on the track steps.
    f.press(43, 2);
    f.release(100);
    // The release on the track at 100, left of the thumb at 250, stepped down by 10.
    QCOMPARE(f.z->ZoomLevel(), 240);
    // The minus button pressed and released over the plus button does nothing.
    f.press(56);
    // A press on minus marks it pressed and gives it the focus part, with no step yet.
    QCOMPARE(f.z->State(), zsMinusPressed);
    QCOMPARE(f.z->FocusPart(), zfMinus);
    f.release(207);
    QCOMPARE(f.z->ZoomLevel(), 240);
}

void TestZoomControl::keys_data() {
    QTest::addColumn<int>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("newFocus");
    const int none = Qt::NoModifier, shift = Qt::ShiftModifier, ctrl = Qt::ControlModifier;
    // Tab cycles label, minus, track, plus; Shift+Tab goes back.
    QTest::newRow("label tab") << int(zfLabel) << int(Qt::Key_Tab) << none << 150 << int(zfMinus);
    QTest::newRow("label backtab")
        << int(zfLabel) << int(Qt::Key_Backtab) << shift << 150 << int(zfPlus);
    QTest::newRow("minus tab") << int(zfMinus) << int(Qt::Key_Tab) << none << 150 << int(zfTrack);
    QTest::newRow("minus backtab")
        << int(zfMinus) << int(Qt::Key_Backtab) << shift << 150 << int(zfLabel);
    QTest::newRow("track tab") << int(zfTrack) << int(Qt::Key_Tab) << none << 150 << int(zfPlus);
    QTest::newRow("track backtab")
        << int(zfTrack) << int(Qt::Key_Backtab) << shift << 150 << int(zfMinus);
    QTest::newRow("plus tab") << int(zfPlus) << int(Qt::Key_Tab) << none << 150 << int(zfLabel);
    QTest::newRow("plus backtab") << int(zfPlus) << int(Qt::Key_Backtab) << shift << 150
                                  << int(zfTrack);
    // Space on a button steps like a click on it. On the track, Space and Delete reset the level
    // to 100.
    QTest::newRow("minus space") << int(zfMinus) << int(Qt::Key_Space) << none << 140
                                 << int(zfMinus);
    QTest::newRow("plus space") << int(zfPlus) << int(Qt::Key_Space) << none << 160 << int(zfPlus);
    QTest::newRow("track space") << int(zfTrack) << int(Qt::Key_Space) << none << 100
                                 << int(zfTrack);
    QTest::newRow("track delete") << int(zfTrack) << int(Qt::Key_Delete) << none << 100
                                  << int(zfTrack);
    // On the track, PageUp and PageDown step by 10, Home and End jump to 0 and 500, and arrows
    // step by 1: Left and Down lower the level, Up and Right raise it.
    QTest::newRow("track page up")
        << int(zfTrack) << int(Qt::Key_PageUp) << none << 160 << int(zfTrack);
    QTest::newRow("track page down")
        << int(zfTrack) << int(Qt::Key_PageDown) << none << 140 << int(zfTrack);
    QTest::newRow("track home") << int(zfTrack) << int(Qt::Key_Home) << none << 0 << int(zfTrack);
    QTest::newRow("track end") << int(zfTrack) << int(Qt::Key_End) << none << 500 << int(zfTrack);
    QTest::newRow("track left") << int(zfTrack) << int(Qt::Key_Left) << none << 149 << int(zfTrack);
    QTest::newRow("track down") << int(zfTrack) << int(Qt::Key_Down) << none << 149 << int(zfTrack);
    QTest::newRow("track up") << int(zfTrack) << int(Qt::Key_Up) << none << 151 << int(zfTrack);
    QTest::newRow("track right, ctrl ignored")
        << int(zfTrack) << int(Qt::Key_Right) << ctrl << 151 << int(zfTrack);
    // Paging and Home act only on the track; on the buttons they change neither the level nor the
    // focus part.
    QTest::newRow("minus page up does nothing")
        << int(zfMinus) << int(Qt::Key_PageUp) << none << 150 << int(zfMinus);
    QTest::newRow("plus home does nothing")
        << int(zfPlus) << int(Qt::Key_Home) << none << 150 << int(zfPlus);
}

void TestZoomControl::keys() {
    QFETCH(int, focus);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    TZoomFixture f;
    f.level(150);
    // The focused part is set directly, so each row tests one key from one part.
    f.z->SetFocusPart(TZoomFocusPart(focus));
    QTest::keyClick(f.z.get(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QTEST(f.z->ZoomLevel(), "level");
    QTEST(int(f.z->FocusPart()), "newFocus");
    QVERIFY(f.dialogs.shown.empty());
}

void TestZoomControl::customLevel() {
    TZoomFixture f;
    f.level(250);
    // Right click on the label: the box shows the current level; 600 is taken unclamped.
    f.dialogs.inputAnswers.push_back({true, QStringLiteral("600")});
    f.click(20, 20, Qt::RightButton);
    QCOMPARE(f.dialogs.shown.size(), size_t(1));
    QCOMPARE(f.dialogs.shown[0].kind, QStringLiteral("input"));
    QCOMPARE(f.dialogs.shown[0].caption, QStringLiteral("Zoom"));
    QCOMPARE(f.dialogs.shown[0].text, QStringLiteral("Please enter the new zoom level."));
    QCOMPARE(f.dialogs.shown[0].inputValue, QStringLiteral("250"));
    QCOMPARE(f.z->ZoomLevel(), 600);
    QCOMPARE(f.changes, 1);
    QCOMPARE(f.z->LabelText(), QStringLiteral("600 %"));
    // 600 stands at fraction 1 + (600 - 500) / 400 × 0.5 = 1.125. Its thumb centre is 70 +
    // 140.625, which rounds to 211, so the left edge is 203.
    QCOMPARE(f.z->ZoomToPos(), 1.125);
    QCOMPARE(f.z->ThumbRect().left, 203);
    f.click(207); // one plus step brings it back to the range
    QCOMPARE(f.z->ZoomLevel(), 500);

    // The middle button asks too; Cancel leaves everything.
    f.changes = 0;
    f.click(20, 20, Qt::MiddleButton);
    QCOMPARE(f.dialogs.shown.size(), size_t(2));
    // The box now offers 500, the level after the plus step.
    QCOMPARE(f.dialogs.shown[1].inputValue, QStringLiteral("500"));
    QCOMPARE(f.z->ZoomLevel(), 500);
    QCOMPARE(f.changes, 0);
    QCOMPARE(f.z->State(), zsNone);

    // A text that is no integer: the default error box, the level stays, and the label keeps
    // its pressed look until the next move over the control.
    f.dialogs.inputAnswers.push_back({true, QStringLiteral("12x")});
    f.click(20, 20, Qt::RightButton);
    QCOMPARE(f.dialogs.Errors(),
             QStringList{QStringLiteral("''12x'' is not a valid integer value")});
    QCOMPARE(f.z->ZoomLevel(), 500);
    QCOMPARE(f.z->State(), zsLabelPressed);
    // The label stays pressed although no button is held; the move over it that follows gives it
    // the hot look again.
    QVERIFY(!f.z->MouseIsDown());
    f.move(20);
    QCOMPARE(f.z->State(), zsLabelHot);

    // Space on the focused label opens the box as well, with the label hidden too.
    f.z->SetShowLabel(false);
    f.z->SetFocusPart(zfLabel);
    f.dialogs.inputAnswers.push_back({true, QStringLiteral("-30")});
    QTest::keyClick(f.z.get(), Qt::Key_Space);
    // A negative value is accepted as typed, below the minimum of 0.
    QCOMPARE(f.z->ZoomLevel(), -30);
}

void TestZoomControl::labelHint() {
    TZoomFixture f;
    QCOMPARE(TZoomControl::LabelHint(), QStringLiteral("Click to set zoom level to 100 %.\r\n"
                                                       "Right-click to set a custom zoom level."));
    // Over the label the control turns hot and takes the label hint as its tool tip; over any
    // other part the tool tip is cleared.
    f.move(20);
    QCOMPARE(f.z->State(), zsLabelHot);
    QCOMPARE(f.z->toolTip(), TZoomControl::LabelHint());
    f.move(132);
    QCOMPARE(f.z->State(), zsThumbHot);
    QVERIFY(f.z->toolTip().isEmpty());
    QVERIFY(!QToolTip::isVisible());
    f.move(56);
    QCOMPARE(f.z->State(), zsMinusHot);
    f.move(207);
    QCOMPARE(f.z->State(), zsPlusHot);
    f.move(100); // the track itself has no hot look
    QCOMPARE(f.z->State(), zsNone);
    f.move(20);
    // Leaving the control clears the hot state and the tool tip, as long as no button is down.
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(f.z.get(), &leave);
    QCOMPARE(f.z->State(), zsNone);
    QVERIFY(f.z->toolTip().isEmpty());
    // While a button is down the hot state does not follow the pointer, nor does leaving.
    f.press(100);
    f.move(132);
    QCOMPARE(f.z->State(), zsNone);
    // Sets the minus-pressed state directly, to check that a Leave does not clear a pressed state.
    f.z->SetStateAndFocus(zsMinusPressed, zfMinus);
    QCoreApplication::sendEvent(f.z.get(), &leave);
    QCOMPARE(f.z->State(), zsMinusPressed);
}

void TestZoomControl::oddSizesAndRanges() {
    // Too narrow for a track: nothing divides by zero, and dragging leaves the level.
    for (int width : {1, 40, 96, 97}) {
        TZoomFixture f(width);
        // At these widths there is no room for a track, at most one pixel wide. The drag, the
        // clicks, the step and the painting that follow must all get through without a failure.
        QVERIFY(TZoomControl::RectWidthOf(f.z->TrackRect()) <= 1);
        f.press(f.z->ThumbRect().left + 8);
        f.move(width + 50);
        f.release(width + 50);
        f.click(-5);
        f.z->ZoomIn(0);
        f.z->grab();
    }
    TZoomFixture narrow(80);
    narrow.level(130);
    // With no track to map onto, a position gives back the current level, 130, unchanged.
    QCOMPARE(narrow.z->PosToZoom(500), 130);
    // The thumb still centres on the track's left end, 8 being half its 16-pixel width.
    QCOMPARE(narrow.z->ThumbRect().left, narrow.z->TrackRect().left - 8);

    // ZoomMax of 100 or less: the right half has no levels, levels above 100 sit at the end.
    TZoomFixture f;
    f.z->SetZoomMax(100);
    QCOMPARE(f.z->PosToZoom(190), 100);
    // 100 is 0.24 of the track, 0.48 of the left half, so the level is 48.
    QCOMPARE(f.z->PosToZoom(100), 48);
    f.z->SetZoomLevel(150);
    // With the maximum at 100, a level above it stands at the end, fraction 1, not past it as 600
    // did with a maximum of 500.
    QCOMPARE(f.z->ZoomToPos(), 1.0);
    f.z->SetZoomMax(50);
    QCOMPARE(f.z->PosToZoom(190), 50);
    f.z->SetZoomMax(-7);
    QCOMPARE(f.z->PosToZoom(100), -7);
    f.z->ZoomIn(0);
    // With the maximum below the minimum of 0, the maximum wins, as in dragWithMinAboveMax; a step
    // in cannot leave -7.
    QCOMPARE(f.z->ZoomLevel(), -7);

    // The extremes of the 32-bit range neither overflow nor crash.
    f.z->SetZoomMax(std::numeric_limits<int32_t>::max());
    f.z->SetZoomLevel(std::numeric_limits<int32_t>::max());
    f.z->ZoomIn(0);
    QCOMPARE(f.z->ZoomLevel(), std::numeric_limits<int32_t>::max());
    f.z->SetZoomMin(std::numeric_limits<int32_t>::min());
    f.z->SetZoomLevel(std::numeric_limits<int32_t>::min());
    f.z->ZoomOut(0);
    QCOMPARE(f.z->ZoomLevel(), std::numeric_limits<int32_t>::min());
    QCOMPARE(f.z->PosToZoom(std::numeric_limits<int32_t>::max()),
             std::numeric_limits<int32_t>::max());
    f.z->SetZoomMax(101);
    f.z->SetZoomLevel(std::numeric_limits<int32_t>::max());
    // A button size of the largest int32_t must still lay out and paint.
    f.z->SetButtonSize(std::numeric_limits<int32_t>::max());
    f.z->grab();
}

void TestZoomControl::looksDiffer() {
    // The normal, hot, pressed and focus looks of each part can be told apart.
    TZoomFixture f;
    // Sets a state with the track as focus part, then grabs the part's rectangle grown by 2 pixels
    // on every side, so the edges of each look are compared too.
    const auto shot = [&](TZoomState state, const TRect& r) {
        f.z->SetStateAndFocus(state, zfTrack);
        return f.z->grab(QRect(r.left - 2, r.top - 2, r.right - r.left + 4, r.bottom - r.top + 4))
            .toImage();
    };
    const TRect thumb = f.z->ThumbRect(), minus = f.z->MinusRect(), plus = f.z->PlusRect();
    // A negative shrink grows the label by 2 pixels before shot adds its own 2.
    const TRect label = ShrinkRect(f.z->LabelRect(), -2);
    const QImage thumbNormal = shot(zsNone, thumb);
    QVERIFY(shot(zsThumbHot, thumb) != thumbNormal);
    QVERIFY(shot(zsThumbPressed, thumb) != thumbNormal);
    QVERIFY(shot(zsThumbPressed, thumb) != shot(zsThumbHot, thumb));
    const QImage minusNormal = shot(zsNone, minus);
    QVERIFY(shot(zsMinusHot, minus) != minusNormal);
    QVERIFY(shot(zsMinusPressed, minus) != minusNormal);
    QVERIFY(shot(zsMinusPressed, minus) != shot(zsMinusHot, minus));
    const QImage plusNormal = shot(zsNone, plus);
    QVERIFY(shot(zsPlusHot, plus) != plusNormal);
    QVERIFY(shot(zsPlusPressed, plus) != plusNormal);
    const QImage labelNormal = shot(zsNone, label);
    QVERIFY(shot(zsLabelHot, label) != labelNormal);
    QVERIFY(shot(zsLabelPressed, label) != labelNormal);
    QVERIFY(shot(zsLabelPressed, label) != shot(zsLabelHot, label));

    // With the keyboard focus the focused part shows it.
    f.z->SetTabStop(true);
    f.z->activateWindow();
    f.z->setFocus();
    QTRY_VERIFY(f.z->hasFocus());
    f.z->SetStateAndFocus(zsNone, zfMinus);
    const QImage minusFocused = f.z->grab().toImage();
    f.z->SetFocusPart(zfPlus);
    QVERIFY(f.z->grab().toImage() != minusFocused);
    // A focused control takes Tab itself.
    QTest::keyClick(f.z.get(), Qt::Key_Tab);
    QCOMPARE(f.z->FocusPart(), zfLabel);
    QVERIFY(f.z->hasFocus());
}

void TestZoomControl::tabStopTakesTheFocusByTabOnly() {
    // The control never takes the focus itself: a click leaves it where it was, and only
    // Tab brings it to a control that is a tab stop.
    TScriptedDialogs dialogs;
    QWidget window;
    auto* edit = new QLineEdit(&window);
    auto* z = new TZoomControl(dialogs, &window);
    // Same size as the fixture, so the click points below fall on the label, minus, thumb and plus
    // as in the other tests.
    z->setGeometry(0, 30, 221, 40);
    z->SetTabStop(true);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    edit->setFocus();
    QTRY_VERIFY(edit->hasFocus());
    for (const QPoint& at : {QPoint(20, 20), QPoint(56, 20), QPoint(132, 20), QPoint(207, 20)}) {
        QTest::mouseClick(z, Qt::LeftButton, {}, at);
        QVERIFY(edit->hasFocus());
    }
    // Tab from the edit carries the focus to the zoom control, the next tab stop in the window.
    QTest::keyClick(edit, Qt::Key_Tab);
    QVERIFY(z->hasFocus());
}

QTEST_MAIN(TestZoomControl)
#include "tst_zoomcontrol.moc"

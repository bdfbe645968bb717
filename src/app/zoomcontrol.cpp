// The zoom slider: its layout, the two mappings between level and track position, the hit
// test, the mouse and key rules and its painting.
#include "zoomcontrol.h"

#include "platform/dialogs.h"
#include "platform/errorguard.h"
#include "platform/intconv.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QToolTip>
#include <QtWidgets/qdrawutil.h>
#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Layout arithmetic is done wide and brought back into 32 bits, so that no size or level,
// however odd, can overflow.
int32_t clamp32(int64_t v) {
    // Values beyond the 32-bit range are pinned to its nearest end rather than wrapped, so 2^31 +
    // 9 comes back as 2147483647 and -2^31 - 1 as -2147483648.
    return int32_t(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(),
                                       std::numeric_limits<int32_t>::max()));
}

// Each coordinate is clamped on its own, in the left, top, right, bottom order that the braces
// fill in.
TRect rect32(int64_t l, int64_t t, int64_t r, int64_t b) {
    return {clamp32(l), clamp32(t), clamp32(r), clamp32(b)};
}

// The drawing rectangle: right and bottom are outside, as the rectangles are drawn.
QRect qrect(const TRect& r) {
    // QRect takes a width and height, so right minus left is taken in 64 bits before narrowing.
    // For example, {10, 5, 34, 29} gives QRect(10, 5, 24, 24), whose own right() is 33 because a
    // QRect's right edge is inclusive.
    return QRect(r.left, r.top, clamp32(int64_t(r.right) - r.left),
                 clamp32(int64_t(r.bottom) - r.top));
}

// A colour between two, t of the way from a to b.
QColor blend(const QColor& a, const QColor& b, double t) {
    // Each channel is interpolated linearly and alpha is not carried over, so the result is
    // opaque. For example, t = 0.25 between reds of 0.8 and 0.4 gives 0.7.
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                            float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t));
}

} // namespace

int32_t RoundHalfEven(double v) {
    // NaN has no nearest integer, and clamping it would give NaN back, so it is answered with 0
    // before any conversion.
    if (std::isnan(v))
        return 0;
    const double lo = std::numeric_limits<int32_t>::min();
    const double hi = std::numeric_limits<int32_t>::max();
    // Clamping before the cast brings infinities and values beyond 32 bits into range, so 3e10
    // gives 2147483647. Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    return int32_t(std::clamp(std::nearbyint(v), lo, hi)); // default mode: halves to even
}

TZoomControl::TZoomControl(IDialogs& dialogs, QWidget* parent)
    : QWidget(parent), m_dialogs(dialogs) {
    setObjectName(QStringLiteral("ZoomControl"));
    setMouseTracking(true); // the hot part follows the pointer while no button is down
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent); // the whole client area is filled on every paint
}

TZoomControl::~TZoomControl() = default;

QString TZoomControl::LabelHint() {
    return QStringLiteral("Click to set zoom level to 100 %.\r\n"
                          "Right-click to set a custom zoom level.");
}

// Every mouse, key and leave handler runs through here. A throw from a handler, such as
// AskZoomLevel's conversion error, goes to RunGuarded with the dialogs service rather than out of
// the Qt event handler.
void TZoomControl::guarded(const std::function<void()>& body) {
    RunGuarded(m_dialogs, window(), body); // its boxes belong to the window it stands in
}

// --- Properties ---

void TZoomControl::SetButtonSize(int32_t value) {
    // Each setter returns early on an unchanged value, so no relayout or repaint happens. The ones
    // that move parts rerun UpdateLayout before update(), so the next paint uses the new
    // rectangles.
    if (value == FButtonSize)
        return;
    FButtonSize = value;
    UpdateLayout();
    update();
}

void TZoomControl::SetShowLabel(bool value) {
    if (value == FShowLabel)
        return;
    FShowLabel = value;
    UpdateLayout();
    update();
}

// The current level is not brought inside a new bound here; it keeps its value until a step, a
// drag or a key sets it.
void TZoomControl::SetZoomMin(int32_t value) {
    if (value == FZoomMin)
        return;
    FZoomMin = value;
    UpdateLayout();
    update();
}

void TZoomControl::SetZoomMax(int32_t value) {
    if (value == FZoomMax)
        return;
    FZoomMax = value;
    UpdateLayout();
    update();
}

// OnChange fires only on a real change, and after the layout is rebuilt, so a handler reading
// ThumbRect or LabelText sees the new level's values.
void TZoomControl::SetZoomLevel(int32_t value) {
    if (value == FZoomLevel)
        return;
    FZoomLevel = value;
    UpdateLayout();
    update();
    if (OnChange)
        OnChange(this);
}

void TZoomControl::SetFont(const QFont& font) {
    FFont = font;
    FontChanged();
}

// The label's height in UpdateLayout comes from this font's metrics, so a font change must redo
// the layout and not just repaint.
void TZoomControl::FontChanged() {
    UpdateLayout();
    update();
}

void TZoomControl::SetTabStop(bool value) {
    // Tab only: the control never takes the focus itself, not even by a click.
    setFocusPolicy(value ? Qt::TabFocus : Qt::NoFocus);
}

void TZoomControl::SetFocusPart(TZoomFocusPart part) {
    if (part == FFocusPart)
        return;
    FFocusPart = part;
    update();
}

// Unlike the other state setters, this one refreshes the tooltip even when the state is unchanged.
// Only the hot label carries the hint; any other state clears it and hides a tip already on
// screen.
void TZoomControl::SetState(TZoomState state) {
    if (state != FState) {
        FState = state;
        update();
    }
    const QString hint = FState == zsLabelHot ? LabelHint() : QString();
    setToolTip(hint);
    if (hint.isEmpty())
        QToolTip::hideText();
}

// State and focus part change together with a single repaint. The tooltip is left as it is, so a
// label press keeps the hint its hover set.
void TZoomControl::SetStateAndFocus(TZoomState state, TZoomFocusPart part) {
    if (state == FState && part == FFocusPart)
        return;
    FState = state;
    FFocusPart = part;
    update();
}

// --- Levels ---

void TZoomControl::ZoomOut(int32_t amount) {
    if (amount == 0)
        amount = Step;
    // The subtraction is done in 64 bits and floored at ZoomMin before narrowing. At level 15 with
    // Step 10 and ZoomMin 10, 15 - 10 = 5 is raised to 10.
    SetZoomLevel(clamp32(std::max<int64_t>(int64_t(FZoomLevel) - amount, FZoomMin)));
}

void TZoomControl::ZoomIn(int32_t amount) {
    if (amount == 0)
        amount = Step;
    // The same in the other direction, capped at ZoomMax: level 495 plus 10 with ZoomMax 500 gives
    // 500.
    SetZoomLevel(clamp32(std::min<int64_t>(int64_t(FZoomLevel) + amount, FZoomMax)));
}

bool TZoomControl::AskZoomLevel() {
    // The box opens with the current level as its text, and the user's entry comes back through
    // value.
    QString value = QString::number(FZoomLevel);
    if (!m_dialogs.InputQuery(window(), QStringLiteral("Zoom"),
                              QStringLiteral("Please enter the new zoom level."), value))
        return false;
    // StrToInt raises on a text that is not an integer, so SetZoomLevel is never reached and the
    // level stays. An accepted number is passed on without being held to ZoomMin..ZoomMax.
    SetZoomLevel(StrToInt(value));
    return true;
}

// --- Geometry ---

double TZoomControl::ZoomToPos() const {
    if (FZoomLevel <= 100)
        return FZoomLevel / 200.0;
    // Without a right half (ZoomMax up to 100) every level above 100 sits at the right end.
    if (FZoomMax <= 100)
        return 1.0;
    // Right half: levels 100 to ZoomMax map to 0.5 to 1. With ZoomMax 500, level 300 gives 0.5 +
    // 200/800 = 0.75.
    return 0.5 + (double(FZoomLevel) - 100.0) / (2.0 * (double(FZoomMax) - 100.0));
}

int32_t TZoomControl::PosToZoom(int32_t x) const {
    const double width = double(FTrackRect.right) - double(FTrackRect.left);
    // A track without width has no positions: dragging on it leaves the level alone.
    if (width <= 0)
        return FZoomLevel;
    // f is left unclamped and is the inverse of ZoomToPos. On a track from 50 to 250, x = 200
    // gives f = 0.75; with ZoomMax 500 that becomes round(0.25 * 2 * 400) + 100 = 300.
    const double f = (double(x) - double(FTrackRect.left)) / width;
    double level;
    if (f <= 0.5)
        level = std::nearbyint(f * 200.0);
    else if (FZoomMax <= 100)
        level = 100.0; // beyond ZoomMax: the clamp below gives ZoomMax
    else
        level = std::nearbyint((f - 0.5) * 2.0 * (double(FZoomMax) - 100.0)) + 100.0;
    // The clamps are applied in double precision, so a far-off pointer cannot overflow.
    if (level < FZoomMin)
        level = FZoomMin;
    if (level > FZoomMax)
        level = FZoomMax;
    // Both clamps use 32-bit bounds, so the level lands inside the 32-bit range before the cast.
    return int32_t(level);
}

void TZoomControl::UpdateLayout() {
    // Widened to 64 bits so that sums such as CW - BS - S and CH + FTrackHeight stay exact until
    // rect32 narrows them.
    const int64_t CW = width(), CH = height(), BS = FButtonSize;
    // The fixed measures are rewritten on every layout, replacing whatever the fields held.
    FLabelWidth = FShowLabel ? 40 : 0;
    FThumbMargin = 2;
    FSpacing = 2;
    FTrackHeight = 4;
    const int64_t LW = FLabelWidth, S = FSpacing;

    // The track starts after the gaps, the label and the minus button, and ends where the plus
    // button begins. At the size hint 221×40 with ButtonSize 24 and the label shown, it spans
    // 6+40+24 = 70 to 221-24-2 = 195 across and 18 to 22 down.
    FTrackRect = rect32((FShowLabel ? 3 * S : 2 * S) + LW + BS, (CH - FTrackHeight) / 2,
                        CW - BS - S, (CH + FTrackHeight) / 2);

    FThumbWidth = 16;
    // A track of no width puts the thumb's centre on its start; positions far beyond the
    // ends are held where 32-bit rectangles can still carry them.
    const double trackWidth = double(std::max<int64_t>(0, RectWidthOf(FTrackRect)));
    // At level 100 the fraction is 0.5. On a track 125 wide, round(62.5) gives 62, because the
    // half goes to the even neighbour.
    const double offset = std::clamp(std::nearbyint(trackWidth * ZoomToPos()), -1e9, 1e9);
    // The thumb is centred on that offset: 62 + 70 - 8 = 124, so in the example above the thumb
    // spans 124 to 140 across and 2 to 38 down.
    const int64_t x = int64_t(offset) + FTrackRect.left - FThumbWidth / 2;
    FThumbRect = rect32(x, FThumbMargin, x + FThumbWidth, CH - FThumbMargin);

    // The label's rectangle and text are rebuilt only while it shows. When it is hidden they keep
    // their last values, and HitTest and paintEvent skip them.
    if (FShowLabel) {
        FLabelText = QString::number(FZoomLevel) + QStringLiteral(" %");
        const int64_t h = QFontMetrics(FFont).height();
        FLabelRect = rect32(S, (CH - h) / 2, S + LW, (CH + h) / 2);
    }

    // The minus button follows the label with a gap on each side, or a single gap with no label.
    // Here that is 2+40+2 = 44, so it spans 44 to 68 across and (40-24)/2 = 8 to 32 down.
    const int64_t minusLeft = FShowLabel ? 2 * S + RectWidthOf(FLabelRect) : S;
    FMinusRect = rect32(minusLeft, (CH - BS) / 2, minusLeft + BS, (CH + BS) / 2);
    // The plus button sits one gap from the right edge: 195 to 219 in the example.
    FPlusRect = rect32(CW - S - BS, (CH - BS) / 2, CW - S, (CH + BS) / 2);
}

TZoomPart TZoomControl::HitTest(int32_t x, int32_t y) const {
    // The test order settles overlaps. The label and buttons win over the thumb, which can hang
    // past the track's ends, and the thumb wins over the track it stands on.
    if (FShowLabel && PointInRect(x, y, FLabelRect))
        return zpLabel;
    if (PointInRect(x, y, FMinusRect))
        return zpMinus;
    if (PointInRect(x, y, FPlusRect))
        return zpPlus;
    if (PointInRect(x, y, FThumbRect))
        return zpThumb;
    if (PointInRect(x, y, FTrackRect))
        return x < FThumbRect.left ? zpTrackLeft : zpTrackRight;
    return zpNone;
}

// --- Input ---

void TZoomControl::MouseDown(Qt::MouseButton, int32_t x, int32_t y) {
    // Set before the hit test, so that until release MouseMove keeps the pressed state instead of
    // following the pointer.
    FMouseIsDown = true;
    switch (HitTest(x, y)) {
    case zpNone:
        SetState(zsNone);
        break;
    case zpLabel:
        SetStateAndFocus(zsLabelPressed, zfLabel);
        break;
    case zpMinus:
        SetStateAndFocus(zsMinusPressed, zfMinus);
        break;
    case zpTrackLeft:
    case zpTrackRight:
        // A track press leaves the state at zsNone. MouseUp then steps on any release over the
        // track while the state is zsNone, including after a press that began on no part.
        SetStateAndFocus(zsNone, zfTrack);
        break;
    case zpThumb:
        SetStateAndFocus(zsThumbPressed, zfTrack);
        break;
    case zpPlus:
        SetStateAndFocus(zsPlusPressed, zfPlus);
        break;
    }
}

void TZoomControl::MouseMove(int32_t x, int32_t y) {
    // Only a thumb press drags. Each move sets the level from x alone and ignores y, so the
    // pointer may stray above or below while the button is held.
    if (FState == zsThumbPressed) {
        SetZoomLevel(PosToZoom(x));
        return;
    }
    if (FMouseIsDown)
        return; // a pressed part stays pressed when the pointer leaves it
    switch (HitTest(x, y)) {
    case zpNone:
    case zpTrackLeft:
    case zpTrackRight:
        SetState(zsNone);
        break;
    case zpLabel:
        SetState(zsLabelHot);
        break;
    case zpMinus:
        SetState(zsMinusHot);
        break;
    case zpThumb:
        SetState(zsThumbHot);
        break;
    case zpPlus:
        SetState(zsPlusHot);
        break;
    }
}

void TZoomControl::MouseUp(Qt::MouseButton button, int32_t x, int32_t y) {
    FMouseIsDown = false;
    // A release acts only when the part under the pointer matches the pressed state, so releasing
    // elsewhere does nothing. The final SetState(zsNone) also clears the label's hint.
    const TZoomPart part = HitTest(x, y);
    if (FState == zsNone && part == zpTrackLeft)
        ZoomOut(Step);
    else if (FState == zsNone && part == zpTrackRight)
        ZoomIn(Step);
    else if (FState == zsMinusPressed && part == zpMinus)
        ZoomOut(Step);
    else if (FState == zsPlusPressed && part == zpPlus)
        ZoomIn(Step);
    else if (FState == zsLabelPressed && part == zpLabel) {
        // A left click resets the level to 100; any other button opens the custom box.
        if (button == Qt::LeftButton)
            SetZoomLevel(100);
        else
            AskZoomLevel(); // a bad text raises here, and the label keeps its pressed look
    }
    SetState(zsNone);
}

void TZoomControl::DoMouseLeave() {
    if (!FMouseIsDown)
        SetState(zsNone);
}

void TZoomControl::KeyDown(int key, Qt::KeyboardModifiers shift) {
    // Tab moves label, minus, track, plus and back to the label, and the back direction reverses
    // this. Backtab counts as Tab, and Shift with it means back.
    const bool tab = key == Qt::Key_Tab || key == Qt::Key_Backtab;
    const bool back = key == Qt::Key_Backtab || (shift & Qt::ShiftModifier);
    switch (FFocusPart) {
    // The label stays in the cycle even while it is hidden; paintEvent then draws no focus mark
    // for it.
    case zfLabel:
        if (tab)
            SetFocusPart(back ? zfPlus : zfMinus);
        else if (key == Qt::Key_Space)
            AskZoomLevel();
        break;
    case zfMinus:
        if (tab)
            SetFocusPart(back ? zfLabel : zfTrack);
        else if (key == Qt::Key_Space)
            ZoomOut(Step);
        break;
    case zfTrack:
        if (tab)
            SetFocusPart(back ? zfMinus : zfPlus);
        else if (key == Qt::Key_Space || key == Qt::Key_Delete)
            SetZoomLevel(100);
        else if (key == Qt::Key_PageUp)
            ZoomIn(Step);
        else if (key == Qt::Key_PageDown)
            ZoomOut(Step);
        else if (key == Qt::Key_Home)
            SetZoomLevel(FZoomMin);
        else if (key == Qt::Key_End)
            SetZoomLevel(FZoomMax);
        else if (key == Qt::Key_Left || key == Qt::Key_Down)
            ZoomOut(1);
        else if (key == Qt::Key_Up || key == Qt::Key_Right)
            ZoomIn(1);
        break;
    case zfPlus:
        if (tab)
            SetFocusPart(back ? zfTrack : zfLabel);
        else if (key == Qt::Key_Space)
            ZoomIn(Step);
        break;
    }
}

// --- Events ---

bool TZoomControl::event(QEvent* e) {
    switch (e->type()) {
    case QEvent::KeyPress: {
        // A focused control takes Tab and Shift+Tab itself rather than passing the focus on.
        auto* k = static_cast<QKeyEvent*>(e);
        // keyPressEvent runs KeyDown, which moves the focus part within the control. Returning
        // true keeps QWidget::event from passing the focus to the next widget.
        if (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab) {
            keyPressEvent(k);
            k->accept();
            return true;
        }
        break;
    }
    case QEvent::ToolTip:
        // With ShowHint off, the tooltip event is swallowed, so no tip appears even though the
        // label's tooltip text is still set.
        if (!ShowHint)
            return true;
        break;
    default:
        break;
    }
    return QWidget::event(e);
}

void TZoomControl::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    // Every rectangle depends on the client width and height, so each resize rebuilds the layout.
    UpdateLayout();
}

void TZoomControl::mousePressEvent(QMouseEvent* e) {
    QWidget::mousePressEvent(e);
    e->accept();
    // The event position is fractional, and toPoint rounds it to the nearest whole pixel before
    // the hit test.
    const QPoint p = e->position().toPoint();
    guarded([&] { MouseDown(e->button(), p.x(), p.y()); });
}

void TZoomControl::mouseMoveEvent(QMouseEvent* e) {
    QWidget::mouseMoveEvent(e);
    e->accept();
    const QPoint p = e->position().toPoint();
    guarded([&] { MouseMove(p.x(), p.y()); });
}

void TZoomControl::mouseReleaseEvent(QMouseEvent* e) {
    QWidget::mouseReleaseEvent(e);
    e->accept();
    const QPoint p = e->position().toPoint();
    guarded([&] { MouseUp(e->button(), p.x(), p.y()); });
}

void TZoomControl::keyPressEvent(QKeyEvent* e) {
    QWidget::keyPressEvent(e); // leaves the key to the window as well
    guarded([&] { KeyDown(e->key(), e->modifiers()); });
}

void TZoomControl::keyReleaseEvent(QKeyEvent* e) {
    QWidget::keyReleaseEvent(e);
}

void TZoomControl::leaveEvent(QEvent* e) {
    QWidget::leaveEvent(e);
    guarded([this] { DoMouseLeave(); });
}

// --- Painting ---

void TZoomControl::paintThumb(QPainter& p, bool hot, bool pressed) const {
    // The track bar's bottom thumb: a flat top and a point downwards.
    const QRectF r = QRectF(qrect(FThumbRect)).adjusted(0.5, 0.5, -0.5, -0.5);
    // The rectangle is inset by half a pixel so the 1-pixel outline falls on pixel centres. The
    // point's height is the smaller half of width and height: the default 16×36 thumb becomes
    // 15×35, so its sides stop 7.5 above the bottom tip.
    const qreal point = std::min<qreal>(r.width() / 2, r.height() / 2);
    QPainterPath path;
    path.moveTo(r.left(), r.top());
    path.lineTo(r.right(), r.top());
    path.lineTo(r.right(), r.bottom() - point);
    path.lineTo(r.center().x(), r.bottom());
    path.lineTo(r.left(), r.bottom() - point);
    path.closeSubpath();

    const QPalette& pal = palette();
    const QColor face = pal.color(QPalette::Button);
    const QColor highlight = pal.color(QPalette::Highlight);
    QColor top = face.lighter(112), bottom = face.darker(108), outline = pal.color(QPalette::Dark);
    if (pressed) {
        // A press tints the face more strongly with the highlight and darkens it. Hover tints it
        // lightly and outlines it in the highlight.
        top = blend(face, highlight, 0.35).darker(115);
        bottom = blend(face, highlight, 0.45).darker(125);
        outline = highlight.darker(140);
    } else if (hot) {
        top = blend(face, highlight, 0.15).lighter(110);
        bottom = blend(face, highlight, 0.3);
        outline = highlight;
    }
    QLinearGradient fill(r.topLeft(), r.bottomLeft());
    fill.setColorAt(0, top);
    fill.setColorAt(1, bottom);
    // save and restore keep antialiasing, pen and brush from reaching the label and buttons
    // painted after the thumb.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(outline, 1));
    p.setBrush(fill);
    p.drawPath(path);
    p.restore();
}

void TZoomControl::paintButton(QPainter& p, const TRect& r, bool hot, bool pressed,
                               const QString& glyph) const {
    QStyleOptionButton o;
    o.initFrom(this);
    o.rect = qrect(r);
    // initFrom copies the widget's own focus and hover flags. Clearing them lets the bevel show
    // only what hot and pressed ask for, since each part has its own look.
    o.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
    o.state |= QStyle::State_Enabled;
    if (pressed) {
        o.state |= QStyle::State_Sunken;
    } else {
        o.state |= QStyle::State_Raised;
        if (hot) {
            // The toolkit's own hover look is faint; a touch of the highlight makes it plain.
            o.state |= QStyle::State_MouseOver;
            o.palette.setColor(QPalette::Button, blend(o.palette.color(QPalette::Button),
                                                       o.palette.color(QPalette::Highlight), 0.25));
        }
    }
    style()->drawControl(QStyle::CE_PushButtonBevel, &o, &p, this);
    // The glyph is drawn over the bevel in the window's text colour, centred and unclipped.
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(o.rect, Qt::AlignCenter | Qt::TextSingleLine | Qt::TextDontClip, glyph);
}

void TZoomControl::paintEvent(QPaintEvent* e) {
    QWidget::paintEvent(e);
    QPainter p(this);
    const QPalette& pal = palette();
    // Filling the whole client area first is what the opaque-paint attribute set in the
    // constructor relies on.
    p.fillRect(rect(), pal.color(QPalette::Window));
    const bool focused = hasFocus();

    // Track and thumb. The track is a plain sunken groove: the style's own slider groove
    // fills up to a handle position of its own, which would not follow this thumb.
    const QBrush groove(pal.color(QPalette::Button).darker(118));
    qDrawShadePanel(&p, qrect(FTrackRect), pal, true, 1, &groove);
    const bool thumbFocus = focused && FFocusPart == zfTrack;
    // A keyboard-focused part is drawn hot and never pressed, so a focused thumb keeps its hot
    // look even while it is dragged.
    paintThumb(p, FState == zsThumbHot || thumbFocus, FState == zsThumbPressed && !thumbFocus);

    p.setBrush(Qt::NoBrush);
    p.setFont(FFont);

    if (FShowLabel) {
        // The same widened rectangle serves the hot, pressed and focus panels, so all three line
        // up.
        const QRect around = qrect(ShrinkRect(FLabelRect, -2));
        if (FState == zsLabelHot)
            qDrawShadePanel(&p, around, pal, false, 1);
        else if (FState == zsLabelPressed)
            qDrawShadePanel(&p, around, pal, true, 1);
        p.setPen(pal.color(QPalette::WindowText));
        p.drawText(qrect(FLabelRect), Qt::AlignCenter | Qt::TextSingleLine | Qt::TextDontClip,
                   FLabelText);
    }

    const bool minusFocus = focused && FFocusPart == zfMinus;
    paintButton(p, FMinusRect, FState == zsMinusHot || minusFocus,
                FState == zsMinusPressed && !minusFocus, QString(QChar(0x2212)));
    const bool plusFocus = focused && FFocusPart == zfPlus;
    paintButton(p, FPlusRect, FState == zsPlusHot || plusFocus,
                FState == zsPlusPressed && !plusFocus, QStringLiteral("+"));

    if (focused) {
        if (FFocusPart == zfLabel) {
            // A focused label gets the raised panel of the hot look, unless it is pressed, when
            // the sunken panel is already drawn.
            if (FShowLabel && FState != zsLabelPressed)
                qDrawShadePanel(&p, qrect(ShrinkRect(FLabelRect, -2)), pal, false, 1);
        } else {
            QStyleOptionFocusRect f;
            f.initFrom(this);
            // The other focus parts get the style's focus frame around the minus button, the track
            // or the plus button.
            f.rect = qrect(FFocusPart == zfMinus   ? FMinusRect
                           : FFocusPart == zfTrack ? FTrackRect
                                                   : FPlusRect);
            f.backgroundColor = pal.color(QPalette::Window);
            style()->drawPrimitive(QStyle::PE_FrameFocusRect, &f, &p, this);
        }
    }
}

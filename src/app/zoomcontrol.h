// The zoom slider that draws itself: a percentage label, a minus button, a track with a
// thumb whose left half covers 0 % to 100 % and right half 100 % to ZoomMax, and a plus button.
#pragma once

#include "shared/tarviscocommon.h"

#include <QFont>
#include <QWidget>
#include <cstdint>
#include <functional>

class IDialogs;

enum TZoomState : uint8_t {
    zsNone = 0,
    zsThumbHot = 1,
    zsMinusHot = 2,
    zsPlusHot = 3,
    zsThumbPressed = 4,
    zsMinusPressed = 5,
    zsPlusPressed = 6,
    zsLabelHot = 7,
    zsLabelPressed = 8
};

enum TZoomPart {
    zpNone = 0,
    zpLabel = 1,
    zpMinus = 2,
    zpTrackLeft = 3,
    zpThumb = 4,
    zpTrackRight = 5,
    zpPlus = 6
};

enum TZoomFocusPart : uint8_t { zfLabel = 0, zfMinus = 1, zfTrack = 2, zfPlus = 3 };

// The integer nearest to v, a half going to the even neighbour; clamped to the 32-bit range.
int32_t RoundHalfEven(double v);

class TZoomControl : public QWidget {
    Q_OBJECT
public:
    // The dialogs service shows the custom level box and the error box of a bad level.
    explicit TZoomControl(IDialogs& dialogs, QWidget* parent = nullptr);
    ~TZoomControl() override;

    int32_t ButtonSize() const { return FButtonSize; }
    void SetButtonSize(int32_t value);
    int32_t ZoomLevel() const { return FZoomLevel; }
    void SetZoomLevel(int32_t value);
    int32_t ZoomMin() const { return FZoomMin; }
    void SetZoomMin(int32_t value);
    int32_t ZoomMax() const { return FZoomMax; }
    void SetZoomMax(int32_t value);
    bool ShowLabel() const { return FShowLabel; }
    void SetShowLabel(bool value);
    const QFont& Font() const { return FFont; }
    void SetFont(const QFont& font);
    // Whether the control takes the keyboard focus by Tab (off by default); clicks never
    // give it the focus.
    bool TabStop() const { return focusPolicy() != Qt::NoFocus; }
    void SetTabStop(bool value);

    // Amount of one step: a plain value, setting it changes nothing else.
    int32_t Step = 10;
    // Hints are on: the label's hint pops up by the toolkit's usual rules.
    bool ShowHint = true;
    // Fired with the control after every change of ZoomLevel.
    std::function<void(TZoomControl* sender)> OnChange;

    // An amount of 0 means Step.
    void ZoomOut(int32_t amount);
    void ZoomIn(int32_t amount);
    // The custom level box; true when the user chose OK. Raises EConvertError for a text that
    // is not an integer, leaving the level as it was.
    bool AskZoomLevel();

    TZoomPart HitTest(int32_t x, int32_t y) const;
    // The level's place as a fraction of the track width.
    double ZoomToPos() const;
    // The level for a client x coordinate, within ZoomMin..ZoomMax.
    int32_t PosToZoom(int32_t x) const;
    static int64_t RectWidthOf(const TRect& r) { return int64_t(r.right) - r.left; }

    void UpdateLayout();
    void SetFocusPart(TZoomFocusPart part);
    void SetState(TZoomState state);
    void SetStateAndFocus(TZoomState state, TZoomFocusPart part);

    // The input handlers, as the mouse and keyboard events call them.
    void MouseDown(Qt::MouseButton button, int32_t x, int32_t y);
    void MouseMove(int32_t x, int32_t y);
    void MouseUp(Qt::MouseButton button, int32_t x, int32_t y);
    void KeyDown(int key, Qt::KeyboardModifiers shift);
    void DoMouseLeave();

    // What the layout and the mouse have made of the control, for those who look at it.
    const TRect& TrackRect() const { return FTrackRect; }
    const TRect& ThumbRect() const { return FThumbRect; }
    const TRect& LabelRect() const { return FLabelRect; }
    const TRect& PlusRect() const { return FPlusRect; }
    const TRect& MinusRect() const { return FMinusRect; }
    int32_t LabelWidth() const { return FLabelWidth; }
    const QString& LabelText() const { return FLabelText; }
    TZoomState State() const { return FState; }
    TZoomFocusPart FocusPart() const { return FFocusPart; }
    bool MouseIsDown() const { return FMouseIsDown; }

    // The hint of the label: two lines joined by CR LF.
    static QString LabelHint();

    QSize sizeHint() const override { return QSize(221, 40); }

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void leaveEvent(QEvent* e) override;

private:
    void FontChanged();
    void guarded(const std::function<void()>& body);
    void paintThumb(class QPainter& p, bool hot, bool pressed) const;
    void paintButton(class QPainter& p, const TRect& r, bool hot, bool pressed,
                     const QString& glyph) const;

    IDialogs& m_dialogs;
    TRect FTrackRect, FThumbRect, FLabelRect, FPlusRect, FMinusRect;
    int32_t FLabelWidth = 0;
    int32_t FButtonSize = 24;
    int32_t FThumbMargin = 2;
    int32_t FSpacing = 2;
    int32_t FThumbWidth = 16;
    int32_t FTrackHeight = 4;
    int32_t FZoomLevel = 100;
    int32_t FZoomMin = 0;
    int32_t FZoomMax = 500;
    bool FShowLabel = true;
    QFont FFont;
    bool FMouseIsDown = false;
    TZoomState FState = zsNone;
    TZoomFocusPart FFocusPart = zfTrack;
    QString FLabelText;
};

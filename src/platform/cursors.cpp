// The cursor the controls show over links.
#include "cursors.h"

// Until the start-up step runs, links show the arrow with an open hand, the class
// library's own image; the start-up step replaces it by the system's pointing hand.
static Qt::CursorShape g_handPoint = Qt::OpenHandCursor;

Qt::CursorShape HandPointCursor() {
    return g_handPoint;
}
void SetHandPointCursor(Qt::CursorShape shape) {
    g_handPoint = shape;
}

// The cursor the controls show over links; set by the common start-up step.
#pragma once

#include <QtCore/qnamespace.h>

Qt::CursorShape HandPointCursor();
void SetHandPointCursor(Qt::CursorShape shape);

// The report window's tool bar pictures, drawn for the project: save, print, copy and close,
// each with a look under the pointer and a disabled look.
#pragma once

#include <QIcon>

// Picture 0 save, 1 print, 2 copy, 3 close; 24 by 24 pixels.
QIcon ReportToolIcon(int picture);

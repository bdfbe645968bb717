// A named object of the operating system that exists exactly while the process runs.
#pragma once

#include <QString>

// Claims the name as an abstract local socket, held until the process ends. Nothing looks
// at it; a name already held by another running copy is no error.
void CreateNamedMutex(const QString& name);

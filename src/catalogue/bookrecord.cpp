// The current book record (a plain value; see bookrecord.h).
#include "bookrecord.h"

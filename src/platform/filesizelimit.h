// Writes past the file-size limit fail as a full disk does, instead of ending the program.
#pragma once

// Start-up step of both programs. By default the system ends a process whose write would
// make a file larger than its limit (ulimit -f), with no message and the program's unsaved
// state lost. After this call such a write fails with EFBIG ("File too large") instead, and
// the save it belongs to reports it and keeps the old file, as any other failed write.
void LetWritesFailPastFileSizeLimit();

// Finds the version record in a file.
#include "versionrecord.h"

#include "filebytes.h"
#include "filenames.h"

#include <QByteArrayMatcher>
#include <QFile>
#include <fcntl.h>

// Opens the file through OpenRegularFile, maps it or reads it whole, and tries each place the
// marker occurs. The first place whose ten following bytes carry a matching check word wins, so a
// stray copy of the marker with wrong numbers is skipped and does not end the search.
bool ReadVersionRecord(const QString& fileName, TVersionRecordNumbers& out) {
    using namespace versionrecord;
    struct stat st {};
    const TFileDescriptor fd = OpenRegularFile(AT_FDCWD, NativeFileName(fileName).constData(), st);
    QFile f;
    if (!fd.IsOpen() || !f.open(fd.Get(), QIODevice::ReadOnly, QFileDevice::DontCloseHandle))
        return false;
    const qint64 size = f.size();
    // A file shorter than one record cannot hold one, so it is rejected before any mapping.
    if (size < kRecordSize)
        return false;
    QByteArray whole;
    const uchar* data = f.map(0, size);
    // When mapping fails, the buffer from readAll stands in, and `whole` keeps it alive for every
    // later use of data.
    if (!data) {
        whole = f.readAll();
        data = reinterpret_cast<const uchar*>(whole.constData());
    }
    volatile unsigned char mask = kMask; // keeps the plain marker out of this code's constants
    QByteArray marker(kMarkerSize, Qt::Uninitialized);
    for (int i = 0; i < kMarkerSize; ++i)
        marker[i] = char(kMaskedMarker[i] ^ mask);
    const QByteArrayMatcher matcher(marker);
    const QByteArrayView hay(reinterpret_cast<const char*>(data), qsizetype(size));
    // Each search starts one byte past the last hit, so overlapping candidates are tried too.
    for (qsizetype at = matcher.indexIn(hay); at >= 0; at = matcher.indexIn(hay, at + 1)) {
        // A hit this close to the end cannot hold the numbers and the check word, and any later
        // hit is closer still, so the search ends here.
        if (at + kRecordSize > hay.size())
            break;
        const auto* p = data + at + kMarkerSize;
        uint16_t n[4];
        for (int i = 0; i < 4; ++i)
            n[i] = uint16_t(p[2 * i] | (p[2 * i + 1] << 8));
        const uint16_t check = uint16_t(p[8] | (p[9] << 8));
        if (check == CheckWord(n)) {
            out = {n[0], n[1], n[2], n[3]};
            return true;
        }
    }
    return false;
}

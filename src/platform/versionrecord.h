// The version record: this platform's stand-in for an executable's version resource.
// Every executable of the project carries one record (versionrecord.cpp); the reader finds
// it in any file by its marker and checks it, so a file without one has no version.
#pragma once

#include <QString>
#include <cstdint>

struct TVersionRecordNumbers {
    uint16_t major = 0, minor = 0, release = 0, build = 0;
};

// Looks for a version record in the file; false when there is none or the file cannot be read.
bool ReadVersionRecord(const QString& fileName, TVersionRecordNumbers& out);

namespace versionrecord {
inline constexpr int kMarkerSize = 16;
// The marker, each byte XOR-ed with kMask, so that the reader's own copy of it never
// matches and only a real record is found.
inline constexpr unsigned char kMask = 0xA5;
inline constexpr unsigned char kMaskedMarker[kMarkerSize] = {
    'F' ^ kMask, 'O' ^ kMask, 'L' ^ kMask, 'I' ^ kMask, 'A' ^ kMask, 'N' ^ kMask,
    'T' ^ kMask, 'O' ^ kMask, '-' ^ kMask, 'V' ^ kMask, 'E' ^ kMask, 'R' ^ kMask,
    'S' ^ kMask, 'I' ^ kMask, 'O' ^ kMask, 'N' ^ kMask};
// Record: marker, four little-endian 16-bit numbers, their 16-bit check word.
inline constexpr int kRecordSize = kMarkerSize + 10;
inline uint16_t CheckWord(const uint16_t n[4]) {
    return uint16_t(~(n[0] * 1u + n[1] * 3u + n[2] * 5u + n[3] * 7u) & 0xFFFF);
}
} // namespace versionrecord

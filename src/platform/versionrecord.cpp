// The version record every executable carries (linked into each as an object file).
#include "versionrecord.h"
#include "version.h"

namespace {
using namespace versionrecord;

// The numbers written into the record, in the order the reader hands back as major, minor, release
// and build.
constexpr uint16_t kNumbers[4] = {FOLIANTO_VERSION_MAJOR, FOLIANTO_VERSION_MINOR,
                                  FOLIANTO_VERSION_RELEASE, FOLIANTO_VERSION_BUILD};
constexpr uint16_t kCheck =
    uint16_t(~(kNumbers[0] * 1u + kNumbers[1] * 3u + kNumbers[2] * 5u + kNumbers[3] * 7u) & 0xFFFF);

// FV_LE splits a 16-bit value into its low byte and then its high byte, which is the order the
// reader joins them back with p[2i] | p[2i+1] << 8. FV_M removes the mask from one marker byte at
// compile time, so the record itself holds the plain marker.
#define FV_LE(v) static_cast<unsigned char>((v)&0xFF), static_cast<unsigned char>((v) >> 8)
#define FV_M(i) static_cast<unsigned char>(kMaskedMarker[i] ^ kMask)

// gnu::used keeps the array even though no code refers to it. Its layout is 16 marker bytes, then
// 8 bytes for the four numbers, then 2 check bytes, which totals kRecordSize, 26.
[[gnu::used]] const unsigned char kRecord[kRecordSize] = {FV_M(0),
                                                          FV_M(1),
                                                          FV_M(2),
                                                          FV_M(3),
                                                          FV_M(4),
                                                          FV_M(5),
                                                          FV_M(6),
                                                          FV_M(7),
                                                          FV_M(8),
                                                          FV_M(9),
                                                          FV_M(10),
                                                          FV_M(11),
                                                          FV_M(12),
                                                          FV_M(13),
                                                          FV_M(14),
                                                          FV_M(15),
                                                          FV_LE(kNumbers[0]),
                                                          FV_LE(kNumbers[1]),
                                                          FV_LE(kNumbers[2]),
                                                          FV_LE(kNumbers[3]),
                                                          FV_LE(kCheck)};
} // namespace

#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

// The fuzzer's bytes as the program meets text: raw bytes, or decoded as UTF-8 (invalid
// sequences become replacement characters, as in a document).
inline QByteArray fuzzBytes(const uint8_t* data, size_t size) {
    return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}
inline QString fuzzText(const uint8_t* data, size_t size) {
    return QString::fromUtf8(fuzzBytes(data, size));
}

// The settings file is read again by every handler that needs a setting. These measure one read
// and one write of a settings file grown to 50 MiB, in the two shapes such a file takes: many
// lines (a section of a million keys) and one enormous value.
#include "platform/core/IniFile.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr qint64 kFileBytes = 50 * 1024 * 1024;

enum class Shape { ManyKeys, OneLongValue };

// The file is written once per shape and run; the keys asked for stand after the bulk.
QString largeSettings(Shape shape) {
    static QTemporaryDir dir;
    const QString path = dir.filePath(shape == Shape::ManyKeys ? "many.INI" : "long.INI");
    if (QFile::exists(path))
        return path;
    QByteArray bytes = "[Bulk]\r\n";
    bytes.reserve(kFileBytes + 4096);
    if (shape == Shape::ManyKeys) {
        for (qint64 i = 0; bytes.size() < kFileBytes; ++i)
            bytes += "key" + QByteArray::number(i) + "=some value of a key\r\n";
    } else {
        bytes += "value=" + QByteArray(kFileBytes, 'v') + "\r\n";
    }
    bytes += "[Form]\r\nTop=100\r\nLeft=100\r\nCaption=Default Caption\r\n";
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

void BM_ReadKeyAfterBulk(benchmark::State& state) {
    const TIniFile ini(largeSettings(Shape(state.range(0))));
    for (auto _ : state)
        benchmark::DoNotOptimize(ini.ReadInteger("Form", "Left", 0));
    state.SetBytesProcessed(state.iterations() * kFileBytes);
}

void BM_ReadMissingKey(benchmark::State& state) {
    const TIniFile ini(largeSettings(Shape(state.range(0))));
    for (auto _ : state)
        benchmark::DoNotOptimize(ini.ReadString("Options", "iFTP", QString()));
    state.SetBytesProcessed(state.iterations() * kFileBytes);
}

// Each write changes the value, so every one reaches the disk.
void BM_WriteKeyAfterBulk(benchmark::State& state) {
    TIniFile ini(largeSettings(Shape(state.range(0))));
    int top = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(ini.WriteInteger("Form", "Top", ++top));
    state.SetBytesProcessed(state.iterations() * kFileBytes);
}

void shapes(benchmark::internal::Benchmark* b) {
    b->ArgName("shape")->Arg(int(Shape::ManyKeys))->Arg(int(Shape::OneLongValue));
    b->Unit(benchmark::kMillisecond);
}

} // namespace

BENCHMARK(BM_ReadKeyAfterBulk)->Apply(shapes);
BENCHMARK(BM_ReadMissingKey)->Apply(shapes);
BENCHMARK(BM_WriteKeyAfterBulk)->Apply(shapes);

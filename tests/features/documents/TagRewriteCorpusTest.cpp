#include "TagRewriteCheck.h"

#include "TestSupport.h"

#include <QDir>

#include <gtest/gtest.h>

// The tag rewrite fuzz target's seed corpus, each input checked as the fuzzer checks it.
TEST(TagRewriteCorpus, EveryDialogKeepsItsPromisesOnTheSeeds) {
    const QDir corpus(QStringLiteral(KV_TAGREWRITE_CORPUS));
    const QStringList seeds = corpus.entryList(QDir::Files);
    ASSERT_FALSE(seeds.isEmpty()) << corpus.path().toStdString();
    for (const QString& seed : seeds)
        EXPECT_EQ(tagRewriteFault(testsupport::readBytes(corpus.filePath(seed))), QString())
            << seed.toStdString();
}

/*
 * Passes whenever the test program builds and links; checks nothing else.
 */
#include <gtest/gtest.h>

TEST(Build, LinksTheLayers) { SUCCEED(); }

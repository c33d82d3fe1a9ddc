/*
 * Times tagcase::Convert and tagcase::ConvertLower over a generated 10 MiB page of table, font,
 * form and script markup. Each benchmark builds its input once, before the timed loop, so only the
 * conversion is measured, and it reports throughput from the page's length.
 */
#include "tagcase/TagCase.h"

#include <benchmark/benchmark.h>

namespace {

// A page of about `bytes` characters: markup dense in tag and attribute words, with text between.
QString generatedPage(qsizetype bytes) {
    const QString head = QStringLiteral(
        "<!doctype html>\r\n<html>\r\n<head>\r\n<meta name=\"keywords\" content=\"a, b\">\r\n"
        "<title>Generated page</title>\r\n<link rel=\"stylesheet\" href=\"style.css\">\r\n"
        "<style>p { color: red }</style>\r\n</head>\r\n<body bgcolor=\"#FFFFFF\" text=\"#000000\" "
        "link=\"#0000FF\" vlink=\"#800080\" alink=\"#FF0000\">\r\n");
    // The page is this block repeated verbatim; its quoted values, prose and script body put words
    // beside the tags, and é and ï add non-ASCII characters.
    const QString block = QStringLiteral(
        "<table border=\"0\" cellspacing=\"2\" cellpadding=\"4\" width=\"100%\">\r\n"
        "<tr><td valign=\"top\" align=\"left\"><a href=\"page.php?id=12\">Link</a></td>\r\n"
        "<td><font face=\"Arial\" size=\"2\" color=\"#336699\">Some <b>bold</b> and <i>italic</i>"
        " words, caf\u00e9 and na\u00efve text in a cell.</font></td></tr>\r\n</table>\r\n"
        "<p>A paragraph of plain prose that runs on for a while, with <em>emphasis</em>, "
        "<strong>strength</strong> and a <span class=\"note\">span</span> or two.</p>\r\n"
        "<form method=\"post\" action=\"send.php\"><input type=\"text\" name=\"q\" value=\"\">"
        "<select name=\"s\"><option value=\"1\">One</option></select></form>\r\n"
        "<div id=\"box\"><ul><li>one</li><li>two</li></ul><img src=\"a.png\" alt=\"A\"></div>\r\n"
        "<script language=\"javascript\">var text=1; document.title='x';</script>\r\n");
    QString page = head;
    // size() counts UTF-16 units, and the check runs only between blocks, so the page passes the
    // target by less than one block plus the closing tags.
    while (page.size() < bytes)
        page += block;
    page += QStringLiteral("</body>\r\n</html>\r\n");
    return page;
}

void TagsToUpperCase(benchmark::State& state) {
    const QString page = generatedPage(10 * 1024 * 1024);
    for (auto _ : state)
        benchmark::DoNotOptimize(tagcase::Convert(page));
    // page.size() is in characters, so the reported rate is characters per second, not bytes of an
    // encoded file.
    state.SetBytesProcessed(state.iterations() * page.size());
}
BENCHMARK(TagsToUpperCase)->Unit(benchmark::kMillisecond);

void TagsToLowerCase(benchmark::State& state) {
    // The input is Convert's output, made outside the timed loop, so each iteration measures
    // ConvertLower alone.
    const QString page = tagcase::Convert(generatedPage(10 * 1024 * 1024));
    for (auto _ : state)
        benchmark::DoNotOptimize(tagcase::ConvertLower(page));
    state.SetBytesProcessed(state.iterations() * page.size());
}
BENCHMARK(TagsToLowerCase)->Unit(benchmark::kMillisecond);

} // namespace

// Supplies main, which runs every benchmark registered above.
BENCHMARK_MAIN();

/*
 * Resolves menu component names to new documents from two fixed tables: four document kinds, each
 * reachable from up to four components, and fifteen PHP samples, each reachable from three.
 * forEachItem walks the kinds and then the samples, builds one NewDocumentItem per non-null
 * component, and stops as soon as its callback returns true. newDocumentItem and
 * newDocumentComponentNames are two callbacks over that one walk. Kind rows give numbered
 * "Untitled-N" items, sample rows give items with a fixed name, and newDocumentName tells the two
 * apart by the numbered flag.
 */
#include "markup/NewDocuments.h"

#include <QLatin1String>

#include <array>

namespace markup {
namespace {

struct Kind {
    // A null component means the kind has no item in that place, and forEachItem skips it; only
    // the HTML row fills the fourth slot.
    std::array<const char*, 4> components; // File > New, New drop-down, Turf menu, hidden item
    const char* dataFile;
    const char* extension;
};

struct Sample {
    // forEachItem does not test these for null, so every sample row fills all three.
    std::array<const char*, 3> components; // Insert menu, PHP tool bar drop-down, code menu
    const char* dataFile;
    const char* name;
};

// clang-format off
constexpr std::array<Kind, 4> kKinds{{
    {{"ssInserMainPage", "PopHTML", "popCHTMLPage", "IntroHtmlPage"}, "Templates/temp.html", ".html"},
    {{"ssInsertTextPage", "PopPlainText", "popCPlainText", nullptr}, "Templates/temp.txt", ".txt"},
    {{"ssInsertStyleSheet", "PopStyleSheet", "popCStyleSheet", nullptr}, "Templates/temp.txt", ".css"},
    {{"ssInsertPHPPage", "PopPHPScript", "popCPHPScript", nullptr}, "Templates/temp.php", ".php"},
}};

constexpr std::array<Sample, 15> kSamples{{
    {{"sssInsertPHPInfo", "PopPHPInfo", "sPopCodePHPInfo"}, "Php/phpinfo.php", "info.php"},
    {{"sssInsertPHPArray", "PopPHPArray", "sPopCodeArray"}, "Php/array.php", "array.php"},
    {{"sssInsertPHPCounter", "PopPHPCounter", "sPopCodeCounter"}, "Php/count.php", "count.php"},
    {{"sssInsertPHPDate", "PopPHPDate", "sPopCodeDate"}, "Php/date.php", "date.php"},
    {{"sssInsertPHPEmail", "PopPHPEmail", "sPopCodeEmail"}, "Php/mail.php", "mail.php"},
    {{"sssInsertPHPForLoop", "PopPHPForLoop", "sPopCodeForLoop"}, "Php/forloop.php", "forloop.php"},
    {{"sssInsertPHPForm", "PopPHPForm", "sPopCodeForm"}, "Php/form.php", "form.php"},
    {{"sssInsertPHPLength", "PopPHPLength", "sPopLength"}, "Php/length.php", "length.php"},
    {{"sssInsertPHPMath", "PopPHPMath", "sPopMath"}, "Php/math.php", "math.php"},
    {{"sssInsertPHPMetatags", "PopPHPMetatags", "sPopMetatags"}, "Php/metatags.php", "metatags.php"},
    {{"sssInsertPHPOpenRead", "PopPHPOpenRead", "sPopOpenRead"}, "Php/fread.php", "fread.php"},
    {{"sssInsertPHPPatternMatching", "PopPHPPatternMatching", "sPopPatternMatching"},
     "Php/pregmatch.php", "pregmatch.php"},
    {{"sssInsertPHPReplace", "PopPHPReplace", "sPopReplace"}, "Php/replace.php", "replace.php"},
    {{"sssInsertPHPTime", "PopPHPTime", "sPopCodeTime"}, "Php/time.php", "time.php"},
    {{"sssInsertPHPVariable", "PopPHPVariable", "sPopCodeVariable"}, "Php/variable.php",
     "variable.php"},
}};
// clang-format on

// Calls `visit(componentName, item)` for every menu component until it returns true.
template <typename Visit> void forEachItem(Visit&& visit) {
    // The callback gets an item built for each visited component, even when it then rejects that
    // component.
    for (const Kind& kind : kKinds)
        for (const char* component : kind.components)
            if (component && visit(QLatin1String(component),
                                   NewDocumentItem{QString::fromLatin1(kind.dataFile),
                                                   QString::fromLatin1(kind.extension), true}))
                return;
    for (const Sample& sample : kSamples)
        for (const char* component : sample.components)
            if (visit(QLatin1String(component),
                      NewDocumentItem{QString::fromLatin1(sample.dataFile),
                                      QString::fromLatin1(sample.name), false}))
                return;
}

} // namespace

// The walk goes in table order, so if a name were listed twice the first row holding it would win.
std::optional<NewDocumentItem> newDocumentItem(QStringView componentName) {
    std::optional<NewDocumentItem> found;
    forEachItem([&](QLatin1String component, NewDocumentItem item) {
        // This is an exact, case-sensitive comparison; for example "PopPHPDate" stops the walk at
        // the date sample with {"Php/date.php", "date.php", false}.
        if (componentName != component)
            return false;
        found = std::move(item);
        return true;
    });
    // This stays empty when no component matches, including for an empty name.
    return found;
}

NewDocumentItem htmlPage() {
    // This relies on the HTML kind being the first row of kKinds.
    const Kind& page = kKinds[0];
    return {QString::fromLatin1(page.dataFile), QString::fromLatin1(page.extension), true};
}

QStringList newDocumentComponentNames() {
    QStringList names;
    // Returning false keeps the walk going, so 13 kind names come first and then 45 sample names,
    // 58 in all.
    forEachItem([&](QLatin1String component, const NewDocumentItem&) {
        names << component;
        return false;
    });
    return names;
}

QString newDocumentName(const NewDocumentItem& item, int openDocuments) {
    // Sample names are returned as they are, whatever the tab count.
    if (!item.numbered)
        return item.nameOrExtension;
    // Two open tabs and the ".css" kind give "Untitled-3.css".
    return QStringLiteral("Untitled-") + QString::number(openDocuments + 1) + item.nameOrExtension;
}

} // namespace markup

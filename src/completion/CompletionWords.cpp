/*
 * Builds the completion vocabulary from library files and filters it for a caret context.
 * readVocabulary reads each HTML, CSS and PHP library file once. HTML entries give element and
 * attribute names from their start text, and an entry with blank end text marks a void element.
 * CSS properties come from the first tab-separated column of entry names, and PHP function names
 * are taken as they are. candidates picks the lists the context's place calls for, and ListBuilder
 * keeps the names that begin with the typed prefix, ignoring case, in order and without repeats.
 */
#include "completion/CompletionWords.h"

#include "libraries/LibraryFiles.h"
#include "platform/core/AsciiCase.h"

#include <QDir>

#include <algorithm>
#include <utility>

namespace completion {
namespace {

using libraries::LibraryKind;

bool isAttributeNameChar(QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
           c == u'-' || c == u'_' || c == u':';
}

// A start text such as `<a href="" title="">`: the element's name, then the attributes it names.
QStringList namesOfStartText(const QString& start) {
    // Example: `<a href="" title="">` gives a, href and title. Quoted text is skipped, a name
    // right after '=' is not taken, and reading stops at '>'.
    QStringList names;
    if (!start.startsWith(u'<'))
        return names;
    qsizetype at = 1;
    bool afterEquals = false;
    while (at < start.size()) {
        const QChar c = start[at];
        if (c == u'"' || c == u'\'') {
            const qsizetype close = start.indexOf(c, at + 1);
            // An unmatched quote ends the reading.
            at = close < 0 ? start.size() : close + 1;
            afterEquals = false;
        } else if (isAttributeNameChar(c)) {
            const qsizetype from = at;
            while (at < start.size() && isAttributeNameChar(start[at]))
                ++at;
            if (!afterEquals)
                names << lowerAscii(start.mid(from, at - from));
            afterEquals = false;
        } else {
            if (c == u'>')
                break;
            // Spaces leave afterEquals as it was, so "= value" still counts as a value; any other
            // byte resets it.
            if (c != u' ')
                afterEquals = c == u'=';
            ++at;
        }
    }
    return names;
}

void sortUnique(QStringList& names) {
    names.sort();
    names.removeDuplicates();
}

template <typename Each> void forEachFile(LibraryKind kind, const QString& folder, Each each) {
    // At least one file, index 0, is read even when the kind lists no entries.
    const qsizetype files = std::max<qsizetype>(1, libraries::comboEntries(kind).size());
    for (int index = 0; index < files; ++index)
        each(QDir(folder).filePath(libraries::libraryFile(kind, index)));
}

bool beginsWith(const QString& name, const QString& prefix) {
    return name.size() >= prefix.size() &&
           equalsIgnoringAsciiCase(QStringView(name).first(prefix.size()), prefix);
}

class ListBuilder {
public:
    ListBuilder(const QString& prefix, bool upperCase, bool cased)
        : prefix_(prefix), upperCase_(upperCase), cased_(cased) {}

    void add(const QString& name) {
        if (!beginsWith(name, prefix_))
            return;
        // Markup names are shown in the chosen tag case, while CSS and PHP names stay as written.
        // seen_ checks the shown form, so in markup lists "A" and "a" become one entry.
        const QString shown = !cased_ ? name : upperCase_ ? upperAscii(name) : lowerAscii(name);
        if (!seen_.contains(shown)) {
            seen_.insert(shown);
            list_ << shown;
        }
    }
    void add(const QStringList& names) {
        for (const QString& name : names)
            add(name);
    }
    QStringList take() { return std::move(list_); }

private:
    QString prefix_;
    bool upperCase_;
    bool cased_;
    QSet<QString> seen_;
    QStringList list_;
};

} // namespace

Vocabulary readVocabulary(const QString& folder) {
    Vocabulary words;
    forEachFile(LibraryKind::Html, folder, [&words](const QString& path) {
        for (const auto& [name, entry] : libraries::readEntries(path)) {
            QStringList names = namesOfStartText(entry.start);
            if (names.isEmpty())
                continue;
            const QString element = names.takeFirst();
            words.elements << element;
            if (entry.end.trimmed().isEmpty())
                words.voidElements.insert(element);
            // An element that appears in several entries or files gathers all their attributes.
            QStringList& own = words.attributesOf[element];
            own << names;
            sortUnique(own);
            words.attributes << names;
        }
    });
    sortUnique(words.elements);
    sortUnique(words.attributes);
    forEachFile(LibraryKind::Css, folder, [&words](const QString& path) {
        // An entry's name holds tab-separated columns, the property first.
        for (const QString& name : libraries::readEntryNames(path))
            words.cssProperties << name.section(u'\t', 0, 0).trimmed();
    });
    sortUnique(words.cssProperties);
    forEachFile(LibraryKind::Php, folder, [&words](const QString& path) {
        words.phpFunctions << libraries::readEntryNames(path);
    });
    sortUnique(words.phpFunctions);
    return words;
}

QStringList candidates(const CaretContext& context, const Vocabulary& words, bool upperCase) {
    const QString prefix = QString::fromUtf8(context.prefix);
    switch (context.place) {
    case Place::None:
        return {};
    case Place::ElementName: {
        ListBuilder list(prefix, upperCase, true);
        list.add(words.elements);
        return list.take();
    }
    case Place::EndTagName: {
        ListBuilder list(prefix, upperCase, true);
        // The innermost element still open that the typed part fits.
        for (const std::string& open : context.openElements) {
            const QString name = lowerAscii(QString::fromUtf8(open));
            if (!words.voidElements.contains(name) && beginsWith(name, prefix)) {
                list.add(name);
                break;
            }
        }
        list.add(words.elements);
        return list.take();
    }
    case Place::AttributeName: {
        ListBuilder list(prefix, upperCase, true);
        // The element's own attributes come first, then all others; an unknown element adds none
        // of its own.
        list.add(words.attributesOf.value(lowerAscii(QString::fromUtf8(context.element))));
        list.add(words.attributes);
        return list.take();
    }
    case Place::CssProperty: {
        ListBuilder list(prefix, upperCase, false);
        list.add(words.cssProperties);
        return list.take();
    }
    case Place::PhpFunction: {
        ListBuilder list(prefix, upperCase, false);
        list.add(words.phpFunctions);
        return list.take();
    }
    }
    return {};
}

} // namespace completion

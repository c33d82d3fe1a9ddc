#pragma once

#include "completion/CaretContext.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

// The names completion offers, all read from the code library files the program ships.
namespace completion {

struct Vocabulary {
    QStringList elements;                     // lower case, sorted
    QSet<QString> voidElements;               // elements whose entry has no end text
    QHash<QString, QStringList> attributesOf; // element -> the attributes its entries name
    QStringList attributes;                   // every attribute named, sorted
    QStringList cssProperties;                // sorted
    QStringList phpFunctions;                 // sorted
};

// The HTML, CSS and PHP libraries under `folder` (the executable's folder). Missing files give
// no names.
Vocabulary readVocabulary(const QString& folder);

// The names for the caret's context that begin with what was typed (ASCII case ignored), in the
// order shown: after "</" the innermost open element that fits first; in a tag the element's own
// attributes, then the others. Element and attribute names come in the tag case.
QStringList candidates(const CaretContext& context, const Vocabulary& words, bool upperCase);

} // namespace completion

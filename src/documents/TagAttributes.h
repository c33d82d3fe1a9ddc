#pragma once

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

namespace documents {

// Why a tag cannot be read safely; a tag with a problem is never rewritten.
enum class TagProblem {
    None,
    Unclosed,            // no ">" before the text ends or another tag begins
    UnclosedQuote,       // a quoted value runs to the end of the text
    UnclosedServerBlock, // a <?...?> or <%...%> block never ends
    StrayEquals,         // an attribute's name begins with "=", which a rewrite could join to
                         // the attribute before it
};

// One attribute of a tag as it stands in the document. Positions count from the tag text's start.
struct TagAttribute {
    QString name;          // as written
    QString value;         // without its quotes; empty for a bare name
    QString text;          // the whole attribute as written: `bgcolor='#fff'`, `nowrap`
    bool hasValue = false; // false for a bare name such as `nowrap`
    QChar quote;           // the value's quote; null when unquoted or bare
    qsizetype start = 0, nameEnd = 0;
    qsizetype valueStart = 0, end = 0; // the value as written (its quotes included), to `end`
};

// A tag taken apart, read from the character after its "<".
struct ParsedTag {
    QString name;
    qsizetype nameStart = 0, nameEnd = 0;
    QList<TagAttribute> attributes;
    bool selfClosing = false; // ends in "/", as in `br /`
    bool closed = false;      // reading stopped at the tag's ">"
    qsizetype length = 0;     // characters read, up to (not including) the ">"
    TagProblem problem = TagProblem::None;
};

// The one tag scanner. Reads the name, then attributes quoted in either way, unquoted or bare,
// across lines, up to the ">" that ends the tag. Server blocks (<?...?>, <%...%>) are read whole
// wherever they stand: in the name, between attributes, as a value, inside a quoted value even
// when they reuse its quote (`class="<?php echo $r["c"] ?>"`); their own ">" ends nothing. A "<"
// that begins no server block, outside a quoted value, stops the reading: the tag is unclosed.
ParsedTag parseTag(QStringView text);
// The tag whose "<" stands at `open`; a tag that does not end in ">" has the problem Unclosed.
ParsedTag scanTag(QStringView text, qsizetype open);

// Position just past the server block that begins at `at` ("<?" or "<%"), read as its code is
// (a "?>" inside a string or a block comment ends nothing); -1 when it never ends or none begins.
qsizetype serverBlockEnd(QStringView text, qsizetype at);
// True when `text` holds a "<?" or "<%" whose block never ends.
bool holdsUnclosedServerBlock(QStringView text);

// What the user is told about a tag that cannot be read safely; `tag` names it ("This tag",
// "The <body> tag"). Empty for TagProblem::None.
QString tagProblemText(TagProblem problem, const QString& tag);

// The value of the first attribute whose whole name is `name`, ASCII case ignored (so `align` is
// not found inside `valign`); an empty text for a bare name; nullopt when the tag has none.
std::optional<QString> attributeValue(QStringView tagText, QStringView name);
const TagAttribute* findAttribute(const ParsedTag& tag, QStringView name);

// Where an attribute added to the tag goes: after the last attribute, or before it when it ends
// in a bare "=" (which would take what follows for its value).
qsizetype addedAttributePosition(const ParsedTag& tag, QStringView tagText);

// The value in quotes: `preferred` unless the value holds it outside its server blocks, then the
// other quote; a value holding both has the preferred one written as an entity there.
QString quotedValue(const QString& value, QChar preferred = u'"');
// ` name="value"`, quoted as quotedValue does, so the tag never ends early.
QString attributePiece(const QString& name, const QString& value);

// An attribute a dialog manages: its name in the case it is written in, and the value the user
// changed it to (nullopt when the field was left as read).
struct ManagedAttribute {
    QString name;
    std::optional<QString> value; // an empty value removes the attribute
};

// The tag text with its name written as `tagName` and each managed attribute rewritten where it
// stands: its name in the given case, an unquoted value put in quotes, a changed value replaced
// (keeping its quote), an emptied one removed; a changed attribute the tag lacks is added after
// the last attribute. Every other character stays as written, unmanaged attributes and spacing
// included. Only the first attribute of a name is managed.
QString rewrittenTag(QStringView tagText, const QString& tagName,
                     const QList<ManagedAttribute>& managed);

} // namespace documents

#pragma once

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

namespace documents {

// One attribute of a tag as it stands in the document.
struct TagAttribute {
    QString name;          // as written
    QString value;         // without its quotes; empty for a bare name
    QString text;          // the whole attribute as written: `bgcolor='#fff'`, `nowrap`
    bool hasValue = false; // false for a bare name such as `nowrap`
};

// A tag text (what stands between "<" and ">") taken apart.
struct ParsedTag {
    QString name;
    QList<TagAttribute> attributes;
    bool selfClosing = false; // ends in "/", as in `br /`
};

// Reads double-quoted, single-quoted and unquoted values alike; a value whose quote is never
// closed runs to the end of the text.
ParsedTag parseTag(QStringView tagText);

// The value of the first attribute whose whole name is `name`, ASCII case ignored (so `align` is
// not found inside `valign`); an empty text for a bare name; nullopt when the tag has none.
std::optional<QString> attributeValue(QStringView tagText, QStringView name);

// ` name="value"`. A value holding a double quote is put in single quotes; one holding both kinds
// gets its double quotes written as &quot;, so the tag never ends early.
QString attributePiece(const QString& name, const QString& value);

// An attribute an editor writes; an empty value leaves the attribute out.
struct EditedAttribute {
    QString name; // in the case it is to be written in
    QString value;
};

// `tagName`, then the edited attributes in their order, then every other attribute of the tag
// as it was written (in its order), so that nothing an editor does not show is lost.
QString rebuiltTag(QStringView tagText, const QString& tagName,
                   const QList<EditedAttribute>& edited);

} // namespace documents

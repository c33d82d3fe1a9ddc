/*
 * Decodes one fuzz input into a dialog, a field, a blank and tag text, runs the check for that
 * dialog, and returns the first broken promise or an empty text. The TABLE, TR and TD editors
 * share checkTagEditor, which is driven by Field entries that name the attribute a field owns and
 * how to set and write it. BODY and meta tags are checked inside whole pages built with
 * RewrittenPage, where outsideMoved and tagOf separate the tag from the page around it. Inputs the
 * parsers do not read whole, or whose typed value holds an unclosed server block, return empty
 * text.
 */
#include "TagRewriteCheck.h"

#include "documents/TagAttributes.h"
#include "insertdialogs/MetaText.h"
#include "platform/core/AsciiCase.h"
#include "tables/QuickTags.h"
#include "wizards/BodyTag.h"

#include <functional>

using documents::ParsedTag;
using documents::TagProblem;

namespace {

// The decoded input; rest and typed both come from the bytes after the first one.
struct Input {
    int dialog;  // which dialog
    int field;   // which of its fields changes
    QString gap; // between the tag's name and the rest
    QString rest;
    QString typed;
};

// One byte feeds three choices through different divisions. For example, pick 123 gives dialog 123
// % 5 = 3 (BODY), field (123 / 5) % 10 = 4 and gap (123 / 50) % 4 = 2, the tab. An empty input
// behaves as pick 0.
Input readInput(const QByteArray& bytes) {
    Input in{};
    const unsigned char pick = bytes.isEmpty() ? 0 : static_cast<unsigned char>(bytes[0]);
    in.dialog = pick % 5;
    in.field = (pick / 5) % 10;
    static const char* const gaps[] = {" ", "\r\n  ", "\t", "/"};
    in.gap = QString::fromLatin1(gaps[(pick / 50) % 4]);
    const QString text = QString::fromUtf8(bytes.mid(1));
    // Only the first \x01 splits; with none, the whole text is the rest and nothing is typed.
    const qsizetype split = text.indexOf(u'\x01');
    in.rest = split < 0 ? text : text.left(split);
    in.typed = split < 0 ? QString() : text.mid(split + 1);
    return in;
}

// Requires that the parse consumed exactly `size` characters, so any text left over after the
// parsed tag counts as not whole.
bool readWhole(const ParsedTag& tag, qsizetype size) {
    return tag.problem == TagProblem::None && tag.length == size;
}

// The attributes as names (ASCII case ignored) and values, in order.
QString attributeList(const ParsedTag& tag, const QString& except = {}) {
    // Names are lowered so that a rewrite changing only their ASCII case still compares equal,
    // while values must match exactly; `except` drops the attribute being edited so the others can
    // be compared.
    QString list;
    for (const documents::TagAttribute& attribute : tag.attributes)
        if (except.isEmpty() || !equalsIgnoringAsciiCase(attribute.name, except))
            list += lowerAscii(attribute.name) + u'=' + attribute.value + u'\n';
    return list;
}

// A value written as typed reads back as typed, unless it needed an entity for a quote or holds
// a server block that never ends.
bool readsBackAsTyped(const QString& value) {
    // Any change quotedValue makes besides the first and last characters counts as not reading
    // back.
    return !documents::holdsUnclosedServerBlock(value) &&
           documents::quotedValue(value).mid(1).chopped(1) == value;
}

// Where a change of attribute `name` may touch the tag text: the attribute with the blanks before
// it, or where an attribute is added.
std::pair<qsizetype, qsizetype> allowedSpan(QStringView tagText, const QString& name) {
    // The start walks back over blanks but never past tag.nameEnd. When the attribute is missing,
    // the span is empty at the insertion point, so an edit may only insert there.
    const ParsedTag tag = documents::parseTag(tagText);
    if (const documents::TagAttribute* attribute = documents::findAttribute(tag, name)) {
        qsizetype start = attribute->start;
        while (start > tag.nameEnd && tagText[start - 1].isSpace())
            --start;
        return {start, attribute->end};
    }
    const qsizetype at = documents::addedAttributePosition(tag, tagText);
    return {at, at};
}

// True when `after` is `before` with at most [from, to) of it replaced.
bool differsOnlyIn(const QString& before, const QString& after, qsizetype from, qsizetype to) {
    // The size test stops the kept prefix and suffix from overlapping in `after`. For example,
    // with before "abcdef", from 2 and to 4, "abXYZef" and "abef" pass, while "abf" fails on size.
    return after.size() >= before.size() - (to - from) && after.startsWith(before.left(from)) &&
           after.endsWith(QStringView(before).mid(to));
}

// One field of a tag editor: its attribute, the field set to a typed text, and the value the
// editor then writes.
template <typename Fields> struct Field {
    const char* attribute;
    std::function<void(Fields&, const QString&)> set;
    std::function<QString(const Fields&, bool)> written; // from the field's own text
};

// Each check rewrites the tag unchanged, then rewrites it with one field set to the typed text.
template <typename Fields>
QString checkTagEditor(const Input& in, const char* name, Fields (*read)(QStringView),
                       QString (*write)(QStringView, const Fields&, bool),
                       const std::vector<Field<Fields>>& fields) {
    // Case and field both follow in.field. For a TABLE tag, in.field 7 writes lower case and
    // changes field 7 % 6 = 1, border.
    const bool upper = in.field % 2 == 0;
    const QString tag = QString::fromLatin1(name) + in.gap + in.rest;
    const ParsedTag parsed = documents::parseTag(tag);
    // Inputs that do not parse whole, or whose name is not `name` ignoring ASCII case, are not
    // checked.
    if (!readWhole(parsed, tag.size()) || lowerAscii(parsed.name) != QLatin1String(name))
        return {};
    // The document scan ends the tag where the tag text ends.
    const QString page = QStringLiteral("<p>x</p>\r\n<") + tag + QStringLiteral(">tail<b>");
    // Offset 10 is the "<" after the ten characters of "<p>x</p>\r\n", so the scan inside a page
    // must end the tag at the same length as the parse on its own.
    const ParsedTag scanned = documents::scanTag(page, 10);
    if (scanned.problem != TagProblem::None || scanned.length != tag.size())
        return QStringLiteral("the document scan ends the tag elsewhere");

    // The unchanged rewrite must parse whole, give the same attributes and values, and be a fixed
    // point when written again.
    const Fields was = read(tag);
    const QString once = write(tag, was, upper);
    const ParsedTag onceParsed = documents::parseTag(once);
    if (!readWhole(onceParsed, once.size()))
        return QStringLiteral("the unchanged rewrite cannot be read: ") + once;
    if (attributeList(onceParsed) != attributeList(parsed))
        return QStringLiteral("the unchanged rewrite reads differently: ") + once;
    if (write(once, read(once), upper) != once)
        return QStringLiteral("a second unchanged rewrite changes the tag: ") + once;

    // Field lists shorter than ten wrap around, so some fields are picked by more than one
    // in.field.
    const Field<Fields>& field = fields[size_t(in.field) % fields.size()];
    Fields changed = was;
    field.set(changed, in.typed);
    // Taken from the changed fields before writing, so it can be compared with what the edited tag
    // holds.
    const QString value = field.written(changed, upper);
    const QString attribute = QString::fromLatin1(field.attribute);
    const QString edited = write(tag, changed, upper);
    // A value typed with a server block that never ends is written as typed; the tag is then
    // refused the next time, as any such tag.
    if (documents::holdsUnclosedServerBlock(in.typed))
        return {};
    const ParsedTag editedParsed = documents::parseTag(edited);
    if (!readWhole(editedParsed, edited.size()))
        return QStringLiteral("the changed tag cannot be read: ") + edited;
    // The edit is judged against the unchanged rewrite, not against the original tag, so
    // differences the writer makes on every rewrite are not charged to the field.
    if (attributeList(editedParsed, attribute) != attributeList(onceParsed, attribute))
        return QStringLiteral("a change touched another attribute: ") + edited;
    const auto [from, to] = allowedSpan(once, attribute);
    if (!differsOnlyIn(once, edited, from, to))
        return QStringLiteral("a change moved bytes outside its attribute: ") + edited;
    // A field changed to what writes the same text (another case of the same alignment word, a
    // width with its unit) changes nothing, and its attribute stays as written.
    if (!value.isEmpty() && value != field.written(was, upper) && readsBackAsTyped(value) &&
        documents::attributeValue(edited, attribute) != value)
        return QStringLiteral("the changed value reads back otherwise: ") + edited;
    return {};
}

// Width goes through widthText and align through the table alignment words; the other four fields
// write back their own text.
QString checkTableTag(const Input& in) {
    using tables::TableTagFields;
    const std::vector<Field<TableTagFields>> fields{
        {"width", [](TableTagFields& f, const QString& v) { f.width.width = v; },
         [](const TableTagFields& f, bool) { return tables::widthText(f.width); }},
        {"border", [](TableTagFields& f, const QString& v) { f.border = v; },
         [](const TableTagFields& f, bool) { return f.border; }},
        {"cellspacing", [](TableTagFields& f, const QString& v) { f.spacing = v; },
         [](const TableTagFields& f, bool) { return f.spacing; }},
        {"cellpadding", [](TableTagFields& f, const QString& v) { f.padding = v; },
         [](const TableTagFields& f, bool) { return f.padding; }},
        {"align", [](TableTagFields& f, const QString& v) { f.align = v; },
         [](const TableTagFields& f, bool upper) {
             return tables::alignmentText(tables::tableAlignments(), f.align, upper);
         }},
        {"class", [](TableTagFields& f, const QString& v) { f.cls = v; },
         [](const TableTagFields& f, bool) { return f.cls; }},
    };
    return checkTagEditor(in, "table", tables::readTableTag, tables::tableTagText, fields);
}

// With two fields, an even in.field always changes align in upper case and an odd one always
// changes valign in lower case.
QString checkRowTag(const Input& in) {
    using tables::RowTagFields;
    const std::vector<Field<RowTagFields>> fields{
        {"align", [](RowTagFields& f, const QString& v) { f.align = v; },
         [](const RowTagFields& f, bool upper) {
             return tables::alignmentText(tables::horzAlignments(), f.align, upper);
         }},
        {"valign", [](RowTagFields& f, const QString& v) { f.valign = v; },
         [](const RowTagFields& f, bool upper) {
             return tables::alignmentText(tables::vertAlignments(), f.valign, upper);
         }},
    };
    return checkTagEditor(in, "tr", tables::readRowTag, tables::rowTagText, fields);
}

// Width goes through widthText and valign through the vertical alignment words; the rest write
// back their own text.
QString checkCellTag(const Input& in) {
    using tables::CellTagFields;
    const std::vector<Field<CellTagFields>> fields{
        {"width", [](CellTagFields& f, const QString& v) { f.width.width = v; },
         [](const CellTagFields& f, bool) { return tables::widthText(f.width); }},
        {"height", [](CellTagFields& f, const QString& v) { f.height = v; },
         [](const CellTagFields& f, bool) { return f.height; }},
        {"colspan", [](CellTagFields& f, const QString& v) { f.colspan = v; },
         [](const CellTagFields& f, bool) { return f.colspan; }},
        {"rowspan", [](CellTagFields& f, const QString& v) { f.rowspan = v; },
         [](const CellTagFields& f, bool) { return f.rowspan; }},
        {"class", [](CellTagFields& f, const QString& v) { f.cls = v; },
         [](const CellTagFields& f, bool) { return f.cls; }},
        {"valign", [](CellTagFields& f, const QString& v) { f.valign = v; },
         [](const CellTagFields& f, bool upper) {
             return tables::alignmentText(tables::vertAlignments(), f.valign, upper);
         }},
    };
    return checkTagEditor(in, "td", tables::readCellTag, tables::cellTagText, fields);
}

// A whole page around the tag: what stands before its "<" and after its ">" must not move.
struct RewrittenPage {
    // `tag` is the text between "<" and ">", without the brackets.
    QString before, tag, after;
    QString text() const { return before + u'<' + tag + u'>' + after; }
};

QString outsideMoved(const RewrittenPage& page, const QString& written) {
    // The "<" and ">" are part of the test, so the tag must still start and end where the page
    // puts them.
    if (!written.startsWith(page.before + u'<') || !written.endsWith(u'>' + page.after))
        return QStringLiteral("bytes outside the tag moved: ") + written;
    return {};
}

// The tag text of a page written from `page` (whose tag starts at the same place).
QString tagOf(const RewrittenPage& page, const QString& written) {
    // Strips `before` and its "<" from the front, and ">" plus `after` from the back. It is
    // meaningful only once outsideMoved has passed.
    return written.mid(page.before.size() + 1,
                       written.size() - page.before.size() - page.after.size() - 2);
}

// The page ends with a second BODY tag, so the check runs only when findBodyTag picks the first
// one, at offset 37, and reads it whole.
QString checkBodyTag(const Input& in) {
    using namespace wizards;
    const RewrittenPage page{QStringLiteral("<html><head><title>t</title></head>\r\n"),
                             QStringLiteral("body") + in.gap + in.rest,
                             QStringLiteral("\r\n<p>a</p><body x=1>\r\n</html>")};
    const QString text = page.text();
    const std::optional<BodyTag> body = findBodyTag(text);
    if (!body || body->open != page.before.size() || body->tag.problem != TagProblem::None ||
        body->tag.length != page.tag.size())
        return {};
    // readBodyValues and writeBodyValues work on the whole page, so the tag is cut out with tagOf
    // before it is parsed.
    const BodyValues was = readBodyValues(text);
    const QString once = writeBodyValues(text, was);
    if (QString fault = outsideMoved(page, once); !fault.isEmpty())
        return fault;
    const ParsedTag onceParsed = documents::parseTag(tagOf(page, once));
    if (attributeList(onceParsed) != attributeList(body->tag))
        return QStringLiteral("the unchanged BODY tag reads differently: ") + once;
    if (writeBodyValues(once, readBodyValues(once)) != once)
        return QStringLiteral("a second unchanged BODY rewrite changes it: ") + once;

    if (documents::holdsUnclosedServerBlock(in.typed))
        return {};
    // Wraps in.field onto the BODY attributes; the same index selects the value and its name in
    // kBodyAttributeNames.
    const int field = in.field % baCount;
    BodyValues changed = was;
    changed[field] = in.typed;
    const QString edited = writeBodyValues(text, changed);
    if (QString fault = outsideMoved(page, edited); !fault.isEmpty())
        return fault;
    const QString attribute = QString::fromLatin1(kBodyAttributeNames[field]);
    const QString onceTag = tagOf(page, once);
    const QString editedTag = tagOf(page, edited);
    const ParsedTag editedParsed = documents::parseTag(editedTag);
    if (!readWhole(editedParsed, editedTag.size()))
        return QStringLiteral("the changed BODY tag cannot be read: ") + edited;
    if (attributeList(editedParsed, attribute) != attributeList(onceParsed, attribute))
        return QStringLiteral("a BODY change touched another attribute: ") + edited;
    const auto [from, to] = allowedSpan(onceTag, attribute);
    if (!differsOnlyIn(onceTag, editedTag, from, to))
        return QStringLiteral("a BODY change moved bytes outside its attribute: ") + edited;
    // An empty typed value is not required to read back.
    if (!in.typed.isEmpty() && readsBackAsTyped(in.typed) &&
        readBodyValues(edited)[field] != in.typed)
        return QStringLiteral("the changed BODY value reads back otherwise: ") + edited;
    return {};
}

// An odd in.field checks keywords and an even one checks description.
QString checkMetaTag(const Input& in) {
    using namespace insertdialogs;
    const MetaSection section = in.field % 2 ? msKeywords : msDescription;
    const QString name =
        section == msKeywords ? QStringLiteral("keywords") : QStringLiteral("description");
    const RewrittenPage page{
        QStringLiteral("<html><head>\r\n<title>t</title>"),
        QStringLiteral("meta name=") + name + in.gap + in.rest,
        QStringLiteral("\r\n<link rel=\"stylesheet\" href=\"a.css\">\r\n</head>")};
    const QString text = page.text();
    // Offset 30 is the "<" that follows the 30 characters of `before`.
    const ParsedTag tag = documents::scanTag(text, page.before.size());
    const std::optional<QString> was = readMetaText(text, section);
    if (tag.problem != TagProblem::None || tag.length != page.tag.size() || !was)
        return {};
    // The rest may add its own name attribute; the check runs only when the tag still reads as the
    // chosen name.
    if (documents::attributeValue(page.tag, u"name") != name)
        return {};
    const MetaWritten once = writeMetaText(text, section, *was);
    // Stricter than the editor checks: an unchanged write must return the page unchanged, with no
    // problem reported.
    if (!once.problem.isEmpty() || once.document != text)
        return QStringLiteral("an unchanged meta write changes the page: ") + once.document;
    if (documents::holdsUnclosedServerBlock(in.typed))
        return {};
    const MetaWritten edited = writeMetaText(text, section, in.typed);
    // Any meta tag that has passed the reads above must accept any typed text that holds no
    // unclosed server block.
    if (!edited.problem.isEmpty())
        return QStringLiteral("a readable meta tag was refused: ") + edited.problem;
    if (QString fault = outsideMoved(page, edited.document); !fault.isEmpty())
        return fault;
    const QString editedTag = tagOf(page, edited.document);
    const ParsedTag editedParsed = documents::parseTag(editedTag);
    if (!readWhole(editedParsed, editedTag.size()))
        return QStringLiteral("the changed meta tag cannot be read: ") + edited.document;
    // Compared with the original tag, which is valid here because the unchanged write has been
    // shown to leave the page as it was.
    if (attributeList(editedParsed, QStringLiteral("content")) !=
        attributeList(tag, QStringLiteral("content")))
        return QStringLiteral("a meta change touched another attribute: ") + edited.document;
    const auto [from, to] = allowedSpan(page.tag, QStringLiteral("content"));
    if (!differsOnlyIn(page.tag, editedTag, from, to))
        return QStringLiteral("a meta change moved bytes outside its attribute: ") +
               edited.document;
    if (readsBackAsTyped(in.typed) && readMetaText(edited.document, section) != in.typed)
        return QStringLiteral("the changed meta text reads back otherwise: ") + edited.document;
    // Writing the same text a second time must also be a fixed point.
    if (writeMetaText(edited.document, section, in.typed).document != edited.document)
        return QStringLiteral("writing the same meta text again changes the page");
    return {};
}

} // namespace

// Dialogs 0 to 3 are TABLE, TR, TD and BODY; 4, the only other value pick % 5 can take, is the
// meta tag.
QString tagRewriteFault(const QByteArray& input) {
    const Input in = readInput(input);
    switch (in.dialog) {
    case 0:
        return checkTableTag(in);
    case 1:
        return checkRowTag(in);
    case 2:
        return checkCellTag(in);
    case 3:
        return checkBodyTag(in);
    default:
        return checkMetaTag(in);
    }
}

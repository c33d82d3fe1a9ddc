/*
 * Reads tag text into a name, attributes and values, and rewrites a tag with changed attributes
 * while keeping every other character as written. TagReader walks the text once with a single
 * forward position and fills a ParsedTag; a step that meets an unended quote or server block
 * records the problem and stops the reading. serverBlockEnd decides where a <?...?> or <%...%>
 * block ends for the reader, for quoting and for holdsUnclosedServerBlock. rewrittenTag parses the
 * tag and collects edits by position in the original text. It applies them in order, then parses
 * the result again to place any added attributes.
 */
#include "documents/TagAttributes.h"

#include "platform/core/AsciiCase.h"

#include <algorithm>

namespace documents {

namespace {

bool isBlank(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == u'\f';
}

bool isServerBlockStart(QStringView text, qsizetype at) {
    // A "<" that is the last character is never a server block start.
    return at + 1 < text.size() && text[at] == u'<' &&
           (text[at + 1] == u'?' || text[at + 1] == u'%');
}

// Each step leaves pos_ on the first character it did not take. An unclosed quote, server block or
// tag replaces a StrayEquals found earlier, while StrayEquals never replaces another problem.
class TagReader {
public:
    explicit TagReader(QStringView text) : text_(text) {}

    ParsedTag read() {
        skipBlanks();
        tag_.nameStart = pos_;
        // The name does not stop at "=". readRun fails only on an unended server block, and then
        // no attributes are read. An empty name (text starting with "/" or ">") still counts as
        // read.
        const bool named = readRun(true, false);
        tag_.nameEnd = pos_;
        tag_.name = text_.mid(tag_.nameStart, tag_.nameEnd - tag_.nameStart).toString();
        if (named)
            readAttributes();
        // A closed tag has pos_ on its ">", so length leaves the ">" out; after an unended quote
        // or server block, pos_ and length reach the end of the text.
        tag_.length = std::min(pos_, text_.size());
        return tag_;
    }

private:
    void readAttributes() {
        for (;;) {
            skipBlanks();
            if (atEnd())
                return;
            const QChar c = peek();
            if (c == u'>') {
                tag_.closed = true;
                return;
            }
            // A server block is not a stop here: readAttribute's name run takes it whole, so it is
            // read as an attribute name.
            if (c == u'<' && !isServerBlockStart(text_, pos_)) {
                tag_.problem = TagProblem::Unclosed;
                return;
            }
            if (c == u'/') {
                ++pos_;
                skipBlanks();
                // Only a "/" followed, past blanks, by ">" or the end makes the tag self-closing;
                // any other "/" is passed over.
                if (atEnd() || peek() == u'>')
                    tag_.selfClosing = true;
                continue;
            }
            if (!readAttribute())
                return;
        }
    }

    bool readAttribute() {
        TagAttribute attribute;
        attribute.start = pos_;
        // A name may begin with "=" (a stray one); it never runs over one after its first letter.
        // Read, but not rewritten: with the attribute before it removed, it would become that
        // one's value.
        if (peek() == u'=') {
            ++pos_;
            if (tag_.problem == TagProblem::None)
                tag_.problem = TagProblem::StrayEquals;
        }
        if (!readRun(true, true))
            return false;
        attribute.nameEnd = pos_;
        // The name is taken from attribute.start and so includes a stray "="; `=x` is never found
        // under the name `x`.
        attribute.name = text_.mid(attribute.start, pos_ - attribute.start).toString();
        // Set before the blanks are skipped, so a bare name ends at its last letter; the else
        // branch moves back there and readAttributes reads those blanks as separators.
        attribute.end = pos_;
        skipBlanks();
        if (!atEnd() && peek() == u'=') {
            ++pos_;
            skipBlanks();
            attribute.hasValue = true;
            // Blanks on either side of "=" lie between nameEnd and valueStart, so replacing
            // [valueStart, end) keeps them as written.
            attribute.valueStart = pos_;
            if (!readValue(attribute))
                return false;
            attribute.end = pos_;
        } else {
            pos_ = attribute.end;
        }
        if (!attribute.hasValue)
            attribute.valueStart = attribute.end;
        attribute.text = text_.mid(attribute.start, attribute.end - attribute.start).toString();
        tag_.attributes.append(attribute);
        return true;
    }

    bool readValue(TagAttribute& attribute) {
        // An "=" at the end of the text, or one followed by ">", gives a value that is present but
        // empty and unquoted; addedAttributePosition treats such a last attribute apart.
        if (atEnd())
            return true;
        const QChar quote = peek();
        if (quote != u'"' && quote != u'\'') {
            const qsizetype start = pos_;
            // An unquoted value takes "/" and "=": `href=a/b` has the value `a/b`.
            const bool ok = readRun(false, false);
            attribute.value = text_.mid(start, pos_ - start).toString();
            return ok;
        }
        attribute.quote = quote;
        const qsizetype start = ++pos_;
        while (!atEnd() && peek() != quote) {
            // A block is skipped whole even when it holds the closing quote, so the value ends at
            // the quote after the block.
            if (isServerBlockStart(text_, pos_)) {
                if (!skipServerBlock())
                    return false;
            } else {
                ++pos_;
            }
        }
        // Taken before the end test, so an unclosed quoted value still holds what was read.
        attribute.value = text_.mid(start, pos_ - start).toString();
        if (atEnd()) {
            tag_.problem = TagProblem::UnclosedQuote;
            return false;
        }
        ++pos_;
        return true;
    }

    // A name or an unquoted value: up to a blank, ">", a "<" that begins no server block, and for
    // names "/" (and "=" for attribute names); server blocks are taken whole.
    bool readRun(bool isName, bool stopAtEquals) {
        while (!atEnd()) {
            const QChar c = peek();
            if (isBlank(c) || c == u'>' || (isName && c == u'/') || (stopAtEquals && c == u'='))
                break;
            if (c == u'<') {
                if (!isServerBlockStart(text_, pos_))
                    break;
                if (!skipServerBlock())
                    return false;
                continue;
            }
            ++pos_;
        }
        return true;
    }

    bool skipServerBlock() {
        const qsizetype end = serverBlockEnd(text_, pos_);
        if (end < 0) {
            tag_.problem = TagProblem::UnclosedServerBlock;
            // Jumping to the end makes every caller stop and gives length the whole text.
            pos_ = text_.size();
            return false;
        }
        pos_ = end;
        return true;
    }

    void skipBlanks() {
        while (!atEnd() && isBlank(peek()))
            ++pos_;
    }
    bool atEnd() const { return pos_ >= text_.size(); }
    // No bounds check here: each call follows an atEnd test.
    QChar peek() const { return text_[pos_]; }

    QStringView text_;
    qsizetype pos_ = 0;
    ParsedTag tag_;
};

struct QuotesUsed {
    bool doubleQuote = false;
    bool singleQuote = false;
    // Any quote other than '"' is looked up as the single quote.
    bool has(QChar quote) const { return quote == u'"' ? doubleQuote : singleQuote; }
};

// Runs `visit` on every character outside the server blocks of `text`.
template <typename Visit> void forEachOutsideServerBlocks(QStringView text, Visit visit) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (isServerBlockStart(text, i)) {
            const qsizetype end = serverBlockEnd(text, i);
            // An unended block is not skipped: its "<" and what follows are visited like other
            // characters.
            if (end > 0) {
                i = end - 1;
                continue;
            }
        }
        visit(i);
    }
}

// A span [start, end) of the parsed tag text and what replaces it; start == end is an insertion.
struct Edit {
    qsizetype start, end;
    QString text;
};

} // namespace

ParsedTag parseTag(QStringView text) {
    return TagReader(text).read();
}

ParsedTag scanTag(QStringView text, qsizetype open) {
    ParsedTag tag = parseTag(text.mid(open + 1));
    // parseTag stops at the first ">" outside quotes and server blocks; a tag that already has
    // another problem keeps it.
    if (!tag.closed && tag.problem == TagProblem::None)
        tag.problem = TagProblem::Unclosed;
    return tag;
}

qsizetype serverBlockEnd(QStringView text, qsizetype at) {
    if (!isServerBlockStart(text, at))
        return -1;
    const QChar kind = text[at + 1]; // "?" or "%"
    const bool php = kind == u'?';
    // The code's reading state: the quote of the open string (null when none), and whether a line
    // or a block comment is open.
    QChar quote;
    bool lineComment = false;
    bool blockComment = false;
    for (qsizetype i = at + 2; i < text.size(); ++i) {
        const QChar c = text[i];
        const QChar next = i + 1 < text.size() ? text[i + 1] : QChar();
        if (!quote.isNull()) {
            // A backslash skips the next character only in PHP strings: `"a\"?>b"` stays one
            // string.
            if (c == u'\\' && php)
                ++i;
            else if (c == quote)
                quote = QChar();
        } else if (blockComment) {
            if (c == u'*' && next == u'/') {
                blockComment = false;
                ++i;
            }
        } else if (c == kind && next == u'>') {
            return i + 2; // ends a line comment too
        } else if (lineComment) {
            lineComment = c != u'\n' && c != u'\r';
        } else if (c == u'"' || (php && c == u'\'')) {
            quote = c;
        } else if (php && (c == u'#' || (c == u'/' && next == u'/'))) {
            lineComment = true;
        } else if (php && c == u'/' && next == u'*') {
            blockComment = true;
            ++i;
        }
    }
    return -1;
}

bool holdsUnclosedServerBlock(QStringView text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!isServerBlockStart(text, i))
            continue;
        const qsizetype end = serverBlockEnd(text, i);
        if (end < 0)
            return true;
        // Openers inside a block that ends are skipped with it.
        i = end - 1;
    }
    return false;
}

QString tagProblemText(TagProblem problem, const QString& tag) {
    switch (problem) {
    case TagProblem::None:
        return {};
    case TagProblem::Unclosed:
        return tag + QStringLiteral(" has no closing \">\", so it cannot be edited here.");
    case TagProblem::UnclosedQuote:
        return tag + QStringLiteral(" has a quoted value that is never closed, so it cannot be "
                                    "edited here.");
    case TagProblem::UnclosedServerBlock:
        return tag + QStringLiteral(" holds a server block (<?...?> or <%...%>) that never ends, "
                                    "so it cannot be edited here.");
    case TagProblem::StrayEquals:
        return tag + QStringLiteral(" has an attribute whose name begins with \"=\", so it cannot "
                                    "be edited here.");
    }
    return {};
}

const TagAttribute* findAttribute(const ParsedTag& tag, QStringView name) {
    // The returned pointer points into tag.attributes, so it is valid only while `tag` lives.
    for (const TagAttribute& attribute : tag.attributes)
        if (equalsIgnoringAsciiCase(attribute.name, name.toString()))
            return &attribute;
    return nullptr;
}

std::optional<QString> attributeValue(QStringView tagText, QStringView name) {
    const ParsedTag tag = parseTag(tagText);
    if (const TagAttribute* attribute = findAttribute(tag, name))
        return attribute->value;
    return std::nullopt;
}

qsizetype addedAttributePosition(const ParsedTag& tag, QStringView tagText) {
    if (tag.attributes.isEmpty())
        return tag.nameEnd;
    const TagAttribute& last = tag.attributes.last();
    // Every case except an "=" with an empty unquoted value goes after the last attribute.
    if (!last.hasValue || !last.value.isEmpty() || !last.quote.isNull())
        return last.end;
    // Example: in `img src=`, src starts at 4; stepping back over the blank gives 3, and an added
    // ` alt="x"` makes `img alt="x" src=`.
    qsizetype at = last.start;
    while (at > tag.nameEnd && isBlank(tagText[at - 1]))
        --at;
    return at;
}

QString quotedValue(const QString& value, QChar preferred) {
    QuotesUsed used;
    forEachOutsideServerBlocks(value, [&](qsizetype i) {
        used.doubleQuote |= value[i] == u'"';
        used.singleQuote |= value[i] == u'\'';
    });
    const QChar other = preferred == u'"' ? u'\'' : u'"';
    if (!used.has(preferred))
        return preferred + value + preferred;
    if (!used.has(other))
        return other + value + other;
    const QString entity = preferred == u'"' ? QStringLiteral("&quot;") : QStringLiteral("&#39;");
    QString escaped;
    qsizetype from = 0;
    // Quotes inside server blocks are left as written, since the reader takes those blocks whole
    // inside a quoted value.
    forEachOutsideServerBlocks(value, [&](qsizetype i) {
        if (value[i] != preferred)
            return;
        escaped += QStringView(value).mid(from, i - from);
        escaped += entity;
        from = i + 1;
    });
    escaped += QStringView(value).mid(from);
    return preferred + escaped + preferred;
}

QString attributePiece(const QString& name, const QString& value) {
    return u' ' + name + u'=' + quotedValue(value);
}

QString rewrittenTag(QStringView tagText, const QString& tagName,
                     const QList<ManagedAttribute>& managed) {
    const ParsedTag tag = parseTag(tagText);
    // The name edit is always made, so the name is written as `tagName` even when only its case
    // differs.
    QList<Edit> edits{{tag.nameStart, tag.nameEnd, tagName}};
    QString added;
    for (const ManagedAttribute& wanted : managed) {
        const TagAttribute* attribute = findAttribute(tag, wanted.name);
        if (!attribute) {
            // Only a non-empty new value adds an attribute; a field left as read or emptied adds
            // nothing.
            if (wanted.value && !wanted.value->isEmpty())
                added += attributePiece(wanted.name, *wanted.value);
            continue;
        }
        if (wanted.value && wanted.value->isEmpty()) {
            qsizetype start = attribute->start;
            // The blanks before it go too, unless an attribute written right after it would
            // then join the one before (or the tag's name).
            const bool followed =
                attribute->end < tagText.size() && !isBlank(tagText[attribute->end]);
            // The step back stops at the tag name's end, so it never overlaps the name edit.
            // Example: removing align from `td  align="x" width=1` starts at 2 and leaves `td
            // width=1`.
            while (!followed && start > tag.nameEnd && isBlank(tagText[start - 1]))
                --start;
            edits.append({start, attribute->end, QString()});
            continue;
        }
        // The name is rewritten in the given case even when only its value changes.
        edits.append({attribute->start, attribute->nameEnd, wanted.name});
        // The value's own quote is passed as the preferred one; an unquoted or bare value gets a
        // double quote unless the value holds one.
        const QChar quote = attribute->quote.isNull() ? QChar(u'"') : attribute->quote;
        if (wanted.value && attribute->hasValue)
            edits.append(
                {attribute->valueStart, attribute->end, quotedValue(*wanted.value, quote)});
        else if (wanted.value)
            edits.append(
                {attribute->nameEnd, attribute->nameEnd, u'=' + quotedValue(*wanted.value, quote)});
        else if (attribute->hasValue && attribute->quote.isNull()) {
            // A value holding both quote characters would need an entity: it stays unquoted,
            // so that it reads the same.
            const QString quoted = quotedValue(attribute->value);
            if (QStringView(quoted).mid(1).chopped(1) == attribute->value)
                edits.append({attribute->valueStart, attribute->end, quoted});
        }
    }
    // By place; an insertion goes before a replacement that starts where it stands.
    std::stable_sort(edits.begin(), edits.end(), [](const Edit& a, const Edit& b) {
        // Sorted by (start, whether the edit replaces anything): an insertion at 5 sorts as (5,
        // false) before a replacement at 5, (5, true); equal keys keep the order they were added
        // in.
        return std::pair(a.start, a.end > a.start) < std::pair(b.start, b.end > b.start);
    });
    QString result;
    qsizetype from = 0;
    for (const Edit& edit : edits) {
        // The text between edits is copied unchanged; each edit resumes after the span it
        // replaced.
        result += tagText.mid(from, edit.start - from);
        result += edit.text;
        from = edit.end;
    }
    result += tagText.mid(from);
    // Placed in the rewritten tag, whose last attribute may have just been given a value: the
    // same place as in the tag rewritten with nothing changed.
    if (!added.isEmpty())
        result.insert(addedAttributePosition(parseTag(result), result), added);
    return result;
}

} // namespace documents

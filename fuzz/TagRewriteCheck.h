#pragma once

#include <QByteArray>
#include <QString>

// The promises of every dialog that reads a tag and writes it back (the TABLE, TR and TD quick
// editors, page properties, the optimizer's meta tags), checked on one input: the tag is rewritten
// unchanged and reads back as the same attributes and values, a second unchanged rewrite is the
// identity, a one-field change touches only that attribute, and no byte outside the tag moves.
//
// The input's first byte picks the dialog, the field changed and the blank after the tag's name;
// the rest, as UTF-8, is the tag's attributes, then (after a \x01) the value typed into the field.
// Returns what broke, or an empty text.
QString tagRewriteFault(const QByteArray& input);

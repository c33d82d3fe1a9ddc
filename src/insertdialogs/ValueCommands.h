#pragma once

#include "platform/core/Colors.h"

class DocumentHost;

// The commands that put a picked value into the active document: a colour, a picture, a font set.
// Each does nothing while no document is open.
namespace insertdialogs {

// Asks for a colour starting with `last`; a confirmed colour replaces the selection as #RRGGBB
// and becomes `last`.
void insertColor(DocumentHost& host, TColor& last);

enum class PictureUse { Image, Background };
// Asks for a picture and inserts an image element with its size, or a background attribute.
// A picture that cannot be read is told and nothing is inserted.
void insertPicture(DocumentHost& host, PictureUse use);

void insertFontSet32(DocumentHost& host);
void insertFontSet40(DocumentHost& host);

} // namespace insertdialogs

#pragma once

#include <QByteArray>

class HtmlBuildGuard;

// Changes made to a page's source before the layout engine reads it. Each keeps every byte where
// it was, so offsets still point into the editor's text.

// Server blocks ("<?php ... ?>") are neither run nor shown: the parser sees each as a comment.
void maskServerBlocks(QByteArray& source);

// A "rowspan" or "colspan" that is not a whole number from 1 up makes the engine's table grid
// read and write outside its rows (heap corruption). Such an attribute is renamed, so the cell
// spans one row or column, as a browser shows it. The parse it may take is charged to `guard`.
void disarmBadSpans(QByteArray& source, HtmlBuildGuard* guard = nullptr);

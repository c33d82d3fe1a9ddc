#pragma once

// The style every page starts from: how HTML elements look before the page's own styles.
const char* htmlDefaultStyleSheet();
// Added for pages without a document type that keeps browsers out of quirks mode: there the
// default top margin of the first block in BODY or a cell is dropped.
const char* htmlQuirksStyleSheet();

#pragma once

// The style every page starts from: how HTML elements look before the page's own styles.
const char* htmlDefaultStyleSheet();

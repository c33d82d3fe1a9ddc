#pragma once

#include <QStringList>

namespace wizards {

// The value lists of the style sheet wizard, in the order they are offered.
extern const QStringList kHtmlTagNames; // 92 names
extern const QStringList kLinkStates;
extern const QStringList kGenericFamilies;
extern const QStringList kFontWeights;
extern const QStringList kFontStyles;
extern const QStringList kFontDecorations;
extern const QStringList kFontVariants;
extern const QStringList kAbsoluteSizes;
extern const QStringList kRelativeSizes;
extern const QStringList kVerticalAlignments;
extern const QStringList kHorizontalAlignments;
extern const QStringList kRepeats;
extern const QStringList kAttachments;
extern const QStringList kBorderModels;
extern const QStringList kEmptyCells;
extern const QStringList kCaptionSides;
extern const QStringList kTableLayouts;
extern const QStringList kOverflows;
extern const QStringList kBorderStyles;

} // namespace wizards

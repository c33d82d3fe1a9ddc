/*
 * Maps the cells of a 10 by 7 special characters grid to their characters, and a single character
 * to its named HTML entity, as two independent lookups. specialCharacterAt reads a fixed table of
 * rows, and entityFor searches a separate entity table. The grid panel uses the first to fill its
 * cells and the second for the text of the current cell.
 */
#include "insertdialogs/CharacterEntities.h"

#include <array>

namespace insertdialogs {

namespace {

// Row by row; ö and ô appear twice, the last cell is empty.
constexpr std::array<const char16_t*, kSpecialRows> kGrid{
    u"©®™\"&<>", u"ÁáÀàÂâÄ", u"äÃãÅåÆæ",      u"ÇçÐðÉéÈ", u"èÊêËëÍí",
    u"ÌìÎîÏïÑ",  u"ñÓóÒòÔô", u"Ööö\u00f5Øøô", u"ÞþÚúÙùÛ", u"ûÜüÝýÿ"};

struct Entity {
    char16_t character;
    const char* name;
};
// There is one entry per distinct grid character: 69 filled cells less the two repeats give 67,
// which the assertion below pins. A grid character missing here would get no entity.
constexpr Entity kEntities[] = {
    {u'"', "quot"},   {u'&', "amp"},    {u'<', "lt"},     {u'>', "gt"},     {u'©', "copy"},
    {u'®', "reg"},    {u'™', "trade"},  {u'Á', "Aacute"}, {u'á', "aacute"}, {u'À', "Agrave"},
    {u'à', "agrave"}, {u'Â', "Acirc"},  {u'â', "acirc"},  {u'Ä', "Auml"},   {u'ä', "auml"},
    {u'Ã', "Atilde"}, {u'ã', "atilde"}, {u'Å', "Aring"},  {u'å', "aring"},  {u'Æ', "AElig"},
    {u'æ', "aelig"},  {u'Ç', "Ccedil"}, {u'ç', "ccedil"}, {u'Ð', "ETH"},    {u'ð', "eth"},
    {u'É', "Eacute"}, {u'é', "eacute"}, {u'È', "Egrave"}, {u'è', "egrave"}, {u'Ê', "Ecirc"},
    {u'ê', "ecirc"},  {u'Ë', "Euml"},   {u'ë', "euml"},   {u'Í', "Iacute"}, {u'í', "iacute"},
    {u'Ì', "Igrave"}, {u'ì', "igrave"}, {u'Î', "Icirc"},  {u'î', "icirc"},  {u'Ï', "Iuml"},
    {u'ï', "iuml"},   {u'Ñ', "Ntilde"}, {u'ñ', "ntilde"}, {u'Ó', "Oacute"}, {u'ó', "oacute"},
    {u'Ò', "Ograve"}, {u'ò', "ograve"}, {u'Ô', "Ocirc"},  {u'ô', "ocirc"},  {u'Ö', "Ouml"},
    {u'ö', "ouml"},   {u'õ', "otilde"}, {u'Ø', "Oslash"}, {u'ø', "oslash"}, {u'Þ', "THORN"},
    {u'þ', "thorn"},  {u'Ú', "Uacute"}, {u'ú', "uacute"}, {u'Ù', "Ugrave"}, {u'ù', "ugrave"},
    {u'Û', "Ucirc"},  {u'û', "ucirc"},  {u'Ü', "Uuml"},   {u'ü', "uuml"},   {u'Ý', "Yacute"},
    {u'ý', "yacute"}, {u'ÿ', "yuml"}};
static_assert(std::size(kEntities) == 67);

} // namespace

QString specialCharacterAt(int row, int column) {
    if (row < 0 || row >= kSpecialRows || column < 0 || column >= kSpecialColumns)
        return {};
    const QString line = QString::fromUtf16(kGrid[size_t(row)]);
    // A row can be shorter than kSpecialColumns, and a column past its end yields an empty string.
    // Column 6 of the last row, which has only six characters, is such a case.
    return column < line.size() ? QString(line.at(column)) : QString();
}

QString entityFor(const QString& character) {
    // Only a single UTF-16 unit can match, so empty text, such as that of the empty cell, returns
    // empty.
    if (character.size() != 1)
        return {};
    // This is a linear search with exact comparison, so 'Á' gives &Aacute; while 'á' gives
    // &aacute;.
    for (const Entity& entity : kEntities)
        if (character.at(0) == QChar(entity.character))
            return u'&' + QLatin1String(entity.name) + u';';
    return {};
}

} // namespace insertdialogs

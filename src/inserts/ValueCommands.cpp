/*
 * Puts a picked colour, picture or font set into the active editor, and each command returns at
 * once when no document is open. Pickers and message boxes come from the host's UI object; the
 * colour and picture results replace the editor's selection, while the font sets go through
 * libraries::applyEdit.
 */
#include "inserts/ValueCommands.h"

#include "insertion/InsertionCommands.h"
#include "inserts/FontSets.h"
#include "inserts/PictureText.h"
#include "libraries/LibraryCommands.h"
#include "platform/DocumentHost.h"
#include "platform/PlusMemo.h"
#include "platform/Ui.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>

namespace inserts {

void insertColor(DocumentHost& host, TColor& last) {
    TPlusMemo* memo = host.ActiveMemo();
    if (!memo)
        return;
    const std::optional<TColor> color = host.ui().PickColor(host.Window(), last);
    // A cancelled pick leaves `last` as it was.
    if (!color)
        return;
    last = *color;
    memo->SetSelText(htmlColorText(*color));
}

void insertPicture(DocumentHost& host, PictureUse use) {
    TPlusMemo* memo = host.ActiveMemo();
    if (!memo)
        return;
    const QString path = host.ActivePath();
    // A template document has no folder of its own, so the picker opens with no starting folder.
    const QString folder = memo->Tag() == doTemplate ? QString() : QFileInfo(path).absolutePath();
    const QString picture = host.ui().OpenPicture(host.Window(), QString(), folder);
    if (picture.isEmpty())
        return;
    QImageReader reader(picture);
    // Decoded whole: a header alone does not prove the file is a picture.
    const QSize size = reader.read().size();
    // A file that fails to decode or has zero width or height is reported with its native path and
    // the reader's error, and nothing is inserted.
    if (size.isEmpty()) {
        host.ui().MessageBox(
            host.Window(), kMessageTitle,
            QStringLiteral("%1\n%2").arg(QDir::toNativeSeparators(picture), reader.errorString()),
            MsgIcon::Warning, mbOK, mbOK);
        return;
    }
    // The route is relative to the document's folder when the picture lies in it or below, and is
    // the full path otherwise.
    const QString route = pictureRoute(picture, memo->Tag(), path);
    memo->SetSelText(use == PictureUse::Image ? imageElement(route, size)
                                              : backgroundAttribute(route));
}

// The 32 set is built from the selected text and the host's upper-case mode; the 40 set needs
// neither.
void insertFontSet32(DocumentHost& host) {
    if (TPlusMemo* memo = host.ActiveMemo())
        libraries::applyEdit(*memo, fontSet32Edit(memo->SelText(), insertion::upperCaseMode(host)));
}

void insertFontSet40(DocumentHost& host) {
    if (TPlusMemo* memo = host.ActiveMemo())
        libraries::applyEdit(*memo, fontSet40Edit());
}

} // namespace inserts

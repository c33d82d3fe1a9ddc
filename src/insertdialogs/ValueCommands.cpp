#include "insertdialogs/ValueCommands.h"

#include "insertdialogs/FontSets.h"
#include "insertdialogs/PictureText.h"
#include "markup/InsertionCommands.h"
#include "platform/core/TextFile.h"
#include "platform/core/Ui.h"
#include "platform/editor/DocumentHost.h"
#include "platform/editor/PlusMemo.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>

namespace insertdialogs {

namespace {

// Larger pictures have no place in a page's markup; reading them would only stall the window.
constexpr qint64 kMaxPictureBytes = 64 * 1024 * 1024;

} // namespace

void insertColor(DocumentHost& host, TColor& last) {
    TPlusMemo* memo = host.ActiveMemo();
    if (!memo)
        return;
    const std::optional<TColor> color = host.ui().PickColor(host.Window(), last);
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
    const QString folder = memo->Tag() == doTemplate ? QString() : QFileInfo(path).absolutePath();
    const QString picture = host.ui().OpenPicture(host.Window(), QString(), folder);
    if (picture.isEmpty())
        return;
    // Read as every file the program is given: a FIFO or device picked here must not block.
    QByteArray bytes;
    const IoResult read = readFileBytes(picture, bytes, nullptr, kMaxPictureBytes);
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer);
    // Decoded whole: a header alone does not prove the file is a picture.
    const QSize size = read ? reader.read().size() : QSize();
    if (size.isEmpty()) {
        host.ui().MessageBox(host.Window(), kMessageTitle,
                             read ? QStringLiteral("%1\n%2").arg(QDir::toNativeSeparators(picture),
                                                                 reader.errorString())
                                  : read.message(),
                             MsgIcon::Warning, mbOK, mbOK);
        return;
    }
    const QString route = pictureRoute(picture, memo->Tag(), path);
    memo->SetSelText(use == PictureUse::Image ? imageElement(route, size)
                                              : backgroundAttribute(route));
}

void insertFontSet32(DocumentHost& host) {
    if (TPlusMemo* memo = host.ActiveMemo())
        markup::applyEdit(*memo, fontSet32Edit(memo->SelText(), markup::upperCaseMode(host)));
}

void insertFontSet40(DocumentHost& host) {
    if (TPlusMemo* memo = host.ActiveMemo())
        markup::applyEdit(*memo, fontSet40Edit());
}

} // namespace insertdialogs

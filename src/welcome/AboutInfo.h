#pragma once

#include <QString>

// The maker's name, version and web addresses (settings of the build), kept in one place for the
// about box, the start dialog and the Help menu's web pages.
namespace about {

inline const QString kVersion = QStringLiteral(KV_VERSION);
inline const QString kMakerName = QStringLiteral(KV_MAKER_NAME);
inline const QString kMakerLine = QStringLiteral("Made by ") + kMakerName;
inline const QString kHomeUrl = QStringLiteral(KV_WEB_BASE);
inline const QString kSupportEmail = QStringLiteral(KV_SUPPORT_EMAIL);
inline const QString kOnlineHelpUrl = QStringLiteral(KV_WEB_BASE "help/");
inline const QString kSupportForumUrl = QStringLiteral(KV_WEB_BASE "forum/");
inline const QString kUpdatesUrl = QStringLiteral(KV_WEB_BASE "updates/");
inline const QString kPromoteUrl = QStringLiteral(KV_WEB_BASE "promote/");
inline const QString kDonationUrl = QStringLiteral(KV_WEB_BASE "donate/");

} // namespace about

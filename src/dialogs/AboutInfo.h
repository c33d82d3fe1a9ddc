#pragma once

#include <QString>

// The maker's name, version and web addresses, kept in one place for the about box, the start
// dialog and the Help menu's web pages.
namespace about {

inline const QString kVersion = QStringLiteral("2.15.0");
inline const QString kMakerName = QStringLiteral("KestroVan Team");
inline const QString kMakerLine = QStringLiteral("Made by ") + kMakerName;
inline const QString kHomeUrl = QStringLiteral("https://kestrovan.example/");
inline const QString kSupportEmail = QStringLiteral("support@kestrovan.example");
inline const QString kOnlineHelpUrl = QStringLiteral("https://kestrovan.example/help/");
inline const QString kSupportForumUrl = QStringLiteral("https://kestrovan.example/forum/");
inline const QString kUpdatesUrl = QStringLiteral("https://kestrovan.example/updates/");
inline const QString kPromoteUrl = QStringLiteral("https://kestrovan.example/promote/");
inline const QString kDonationUrl = QStringLiteral("https://kestrovan.example/donate/");

} // namespace about

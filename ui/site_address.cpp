#include "ui/site_address.h"

namespace orbelin {
namespace {

// Set when the build is configured, without any scheme; the scheme is http or https.
constexpr char kSiteAddress[] = ORBELIN_SITE_ADDRESS;
constexpr char kSiteScheme[] = ORBELIN_SITE_SCHEME;

}  // namespace

QString SiteLinkText() {
  return QStringLiteral("http://") + QString::fromUtf8(kSiteAddress);
}

QUrl SiteUrl() {
  return QUrl(
      QString::fromUtf8(kSiteScheme) + QStringLiteral("://") + QString::fromUtf8(kSiteAddress),
      QUrl::TolerantMode);
}

}  // namespace orbelin

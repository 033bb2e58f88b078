#pragma once

#include <QString>
#include <QUrl>

namespace orbelin {

// What the link at the bottom of the window shows: "http://" and the maker's address.
QString SiteLinkText();
// The maker's web page as the desktop opens it.
QUrl SiteUrl();

}  // namespace orbelin

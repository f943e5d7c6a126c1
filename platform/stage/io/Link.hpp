#pragma once

#include <functional>
#include <string>

namespace stage {

// Shows a web page in the player's browser, without waiting for it. Links may come from the
// network, so anything but an http or https address is refused. A failure is logged and gives
// false.
bool openLink(const std::string& url);

// Shows a page on this machine likewise. Only for a path that the program itself has chosen.
bool openLocalPage(const std::string& path);

// Stands in for the browser until the shared objects are destroyed. It gets only accepted links.
using LinkOpener = std::function<bool(const std::string& url)>;
void setLinkOpener(LinkOpener opener);

}  // namespace stage

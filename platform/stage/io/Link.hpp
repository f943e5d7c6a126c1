#pragma once

#include <functional>
#include <string>

namespace stage {

// Called if the browser turns out not to have opened a page, which may be known only later.
using LinkFailure = std::function<void()>;

// An http or https address, without control characters: the only links that `openLink` opens.
bool isWebAddress(const std::string& url);

// Shows a web page in the player's browser, without waiting for it or for the disk. Links may come
// from the network, so anything but an http or https address is refused. A refused address, or an
// opener that cannot start, is logged and gives false, and runs `onFailure` at once.
bool openLink(const std::string& url, LinkFailure onFailure = {});

// Shows a page on this machine likewise, at the element `part` if it is not empty. Only for a path
// that the program itself has chosen.
bool openLocalPage(const std::string& path, const std::string& part = {},
                   LinkFailure onFailure = {});

// The opener ends in its own time, and says by its exit status whether a browser took the page; it
// is a child of the game until then. Learns of those that have ended, reaps them and runs the
// failures of those given one; whoever opens a link calls it as time passes.
void collectOpenings();
bool hasOpeningsUnderWay();

// Stands in for the browser until the shared objects are destroyed. It gets only accepted links,
// and answers at once.
using LinkOpener = std::function<bool(const std::string& url)>;
void setLinkOpener(LinkOpener opener);

}  // namespace stage

#pragma once

namespace zelvoSDK {

// While an SDK object lives, the process prepares the flow's views once while the host's event
// loop is idle (see mobileSDK_UI::ViewWarmUp), in the engine the host's windows will show flows
// with. The first SDK object made on the GUI thread of a Qt GUI application starts it; when the
// last one goes, it stops and lets go of what it held. Elsewhere these do nothing.
void sdkObjectMade();
void sdkObjectGone();

}  // namespace zelvoSDK

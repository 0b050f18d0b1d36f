#pragma once
#include "platform/display/Clip.h"

class HostMain;

// The wait panel `waitPanelS`: plays from frame 1 whenever it is made or
// started; frame 2 checks for a loaded interstitial, frame 18 shows it and
// frame 48 starts the next load and shows the banner again.
class SymbolWitePcopy2_121 : public cb::Clip {
  public:
    SymbolWitePcopy2_121();

  private:
    HostMain& host() const;
    void frame2();
    void frame18();
    void frame48();
};

// A tiny control for the core's tests: logs what reaches it and takes the
// keys its Takes says it takes.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/framework/group.h"

namespace rally::ui::testing {

// Holds its log by reference, so several probes can write to one list and show their relative
// order. The test owns that list and must keep it alive while events reach the probe.
class TProbe : public TView {
 public:
  TProbe(const TRect& bounds, std::string name, std::vector<std::string>& log,
         std::uint16_t options = ofSelectable)
      : TView(bounds), Name(std::move(name)), Log(log) {
    Options = options;
  }

  void HandleEvent(TEvent& event) override {
    // The base goes first; an event it clears matches no branch below and leaves no entry.
    TView::HandleEvent(event);
    if (event.What == evKeyDown) {
      Log.push_back(Name + PhaseMark());
      // The owner's phase is passed along so that a probe can leave a key in one phase and take it
      // in another. Without Takes the key is logged and stays for the next view. An owner is
      // required here.
      if (Takes && Takes(event, Owner->Phase)) ClearEvent(event);
    } else if (event.What == evCommand) {
      Log.push_back(Name + ":cmd" + std::to_string(event.Message.Command));
    } else if (event.What == evBroadcast) {
      // Focus broadcasts reach the whole group, with InfoPtr naming the view concerned. Each probe
      // logs only its own, so one focus move gives one lost and one got.
      if (event.Message.Command == cmReceivedFocus && event.Message.InfoPtr == this) {
        Log.push_back(Name + ":got");
      } else if (event.Message.Command == cmReleasedFocus && event.Message.InfoPtr == this) {
        Log.push_back(Name + ":lost");
      } else if (event.Message.Command != cmReceivedFocus &&
                 event.Message.Command != cmReleasedFocus) {
        Log.push_back(Name + ":bc" + std::to_string(event.Message.Command));
      }
    } else if ((event.What & evMouse) != 0) {
      Log.push_back(Name + ":mouse" + std::to_string(event.What));
      // Mouse events are taken unconditionally, without asking Takes.
      ClearEvent(event);
    }
  }

  // Objects only to giving up the focus, and only while MayLeave is false; other commands pass.
  bool Valid(std::uint16_t command) override { return command != cmReleasedFocus || MayLeave; }

  void Draw() override { WriteChar(0, 0, Name[0], 1, Size.X); }

  std::function<bool(const TEvent&, TPhase)> Takes;
  bool MayLeave = true;

 private:
  std::string PhaseMark() const {
    switch (Owner->Phase) {
      case phPreProcess:
        return ":pre";
      case phPostProcess:
        return ":post";
      default:
        return ":focused";
    }
  }

  std::string Name;
  std::vector<std::string>& Log;
};

}  // namespace rally::ui::testing

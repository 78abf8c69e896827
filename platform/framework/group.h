// TGroup: a view made of subviews. Subviews are kept in Z-order (the one
// inserted last is in front); insertion order is also the Tab order.
//
// Event routing (HandleEvent):
// - keys and commands go in three phases: to every subview with
//   ofPreProcess, then to the current subview, then to every subview with
//   ofPostProcess; Phase tells the subview which phase it is in;
// - mouse events go to the frontmost visible subview under the mouse; after
//   a press, moves and the release go to the pressed subview (capture);
// - broadcasts go to every subview.
// Routing stops as soon as the event is cleared; disabled subviews get no
// keys, commands or mouse events. evNothing is not passed on.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/framework/view.h"

namespace rally::ui {

enum TPhase { phFocused, phPreProcess, phPostProcess };
enum TSelectMode { normalSelect, enterSelect, leaveSelect };

class TGroup : public TView {
 public:
  explicit TGroup(const TRect& bounds);
  ~TGroup() override;

  // Takes ownership and puts the view in front (centred first if it has
  // ofCenterX / ofCenterY). A selectable, visible view becomes the current
  // one when the group has none yet or when it has ofTopSelect (a window
  // opened on the desktop comes to the front and is selected).
  template <class T>
  T* Insert(std::unique_ptr<T> view) {
    T* raw = view.get();
    InsertView(std::move(view));
    return raw;
  }
  void InsertView(std::unique_ptr<TView> view);
  // Takes the view out; hands ownership back (nullptr for a view the group
  // did not own, as during ExecView of a caller's view).
  std::unique_ptr<TView> Remove(TView* view);
  // Out of the tree now, deleted once the event in progress is done: for a
  // view that removes itself while handling an event (a closing window).
  void DisposeLater(std::unique_ptr<TView> view);

  // Back to front.
  const std::vector<TView*>& SubViews() const { return List; }
  bool Holds(const TView* view) const;
  // Brings a subview to the front.
  void MakeFront(TView* view);

  void SetCurrent(TView* view, TSelectMode mode);
  // Moves the selection to the next selectable, visible, enabled subview in
  // insertion order (backwards when forwards is false), wrapping around,
  // without asking anyone to validate.
  void SelectNext(bool forwards);
  // The Tab path: as SelectNext, but the current view is asked
  // Valid(cmReleasedFocus) first and keeps the focus if it says no.
  bool FocusNext(bool forwards);

  // The modal loop: GetEvent, HandleEvent (evNothing too), until EndModal;
  // then Valid(command) is asked (the loop goes on if it says no).
  std::uint16_t Execute() override;
  // Runs a view modally in this group: inserted if it has no owner (and
  // removed again afterwards; the caller keeps ownership), made current with
  // sfModal; only it and its subviews see events meanwhile. The previous
  // modal view and the previous current view come back. Returns the command
  // that ended the run.
  std::uint16_t ExecView(TView* view);
  void EndModal(std::uint16_t command) override;

  void Draw() override;  // the subviews, back to front
  void HandleEvent(TEvent& event) override;
  void SetState(std::uint16_t state, bool enable) override;
  // The current subview's context where that is not 0, else the group's own.
  std::uint16_t GetHelpCtx() const override;
  // cmReleasedFocus asks the current subview; any other command all of them.
  bool Valid(std::uint16_t command) override;
  void ChangeBounds(const TRect& bounds) override;

  // The deepest focused view, following the current views down.
  TView* FocusedView();
  // The view under the modal run in progress in this tree (root only).
  TView* ModalView = nullptr;

  TView* Current = nullptr;
  TPhase Phase = phFocused;

 protected:
  std::uint16_t EndState = 0;
  bool Ending = false;

 private:
  void Attach(TView* view);
  // Delivers the event to every subview with the option (all when 0).
  void ForEach(TEvent& event, std::uint16_t option);
  void Deliver(TView* view, TEvent& event);
  TView* FindNext(bool forwards) const;
  TView* FrontmostAt(TPoint where) const;
  TGroup* Root();

  std::vector<TView*> List;
  std::vector<std::unique_ptr<TView>> Owned;
  std::vector<std::unique_ptr<TView>> Disposed;
  TView* MouseCapture = nullptr;
  int Depth = 0;  // HandleEvent calls in progress: disposal waits for 0
};

}  // namespace rally::ui

/*
 * Keeps a set of subviews in order, routes events to them and runs modal loops. List holds the
 * subviews back to front, while Owned holds the ones the group must delete; a view run by ExecView
 * can be in List alone. Events enter through HandleEvent, which picks targets by kind and hands
 * them to Deliver, where membership and state are checked. Views disposed of during an event wait
 * in Disposed until Depth is back at 0. Handlers may change the group while it is working, so
 * loops that call them on events or validation walk a copy of List.
 */
#include "platform/framework/group.h"

#include <algorithm>

namespace rally::ui {
namespace {

bool CanSelect(const TView& v) {
  return (v.Options & ofSelectable) != 0 && v.GetState(sfVisible) && !v.GetState(sfDisabled);
}

}  // namespace

TGroup::TGroup(const TRect& bounds) : TView(bounds) {}

// Owner pointers are cleared first, so a view that the group does not own is not left pointing at
// a dead group. List and the other raw pointers go before the views they point to are deleted.
TGroup::~TGroup() {
  for (TView* v : List) v->Owner = nullptr;
  List.clear();
  Current = nullptr;
  MouseCapture = nullptr;
  // Front to back, the reverse of building.
  while (!Owned.empty()) Owned.pop_back();
  Disposed.clear();
}

void TGroup::InsertView(std::unique_ptr<TView> view) {
  if (view == nullptr) return;
  TView* v = view.get();
  // The raw pointer stays good when Owned grows: the vector moves the unique_ptr, not the view.
  Owned.push_back(std::move(view));
  Attach(v);
}

// Shared by InsertView and ExecView; it does not touch ownership. Owner and List are set before
// any state changes, because those call into the view. Centring rounds down: a view 31 wide in a
// group of 80 gets X = 24.
void TGroup::Attach(TView* v) {
  if ((v->Options & ofCenterX) != 0) v->Origin.X = (Size.X - v->Size.X) / 2;
  if ((v->Options & ofCenterY) != 0) v->Origin.Y = (Size.Y - v->Size.Y) / 2;
  v->Owner = this;
  List.push_back(v);
  // A group not yet exposed skips this; its own SetState passes sfExposed on to the subviews
  // later.
  if (Exposed()) v->SetState(sfExposed, true);
  if (CanSelect(*v) && (Current == nullptr || (v->Options & ofTopSelect) != 0)) {
    SetCurrent(v, normalSelect);
  }
  // A view with a shadow takes a redraw of the whole group, not just of itself.
  if (v->GetState(sfShadow)) {
    DrawView();
  } else {
    v->DrawView();
  }
}

std::unique_ptr<TView> TGroup::Remove(TView* view) {
  const auto at = std::find(List.begin(), List.end(), view);
  if (at == List.end()) return nullptr;
  if (MouseCapture == view) MouseCapture = nullptr;
  // Done while the view is still in List, since FindNext starts from the position of Current. The
  // search goes backwards, and nullptr is a valid result.
  if (Current == view) SetCurrent(FindNext(false), normalSelect);
  // Looked up again: SetCurrent calls SetState on views, which may change List and leave the first
  // iterator invalid.
  List.erase(std::find(List.begin(), List.end(), view));
  // Withdrawn while Owner is still set; the link is cut after it.
  if (view->Exposed()) view->SetState(sfExposed, false);
  view->Owner = nullptr;
  DrawView();
  const auto owned =
      std::find_if(Owned.begin(), Owned.end(),
                   [view](const std::unique_ptr<TView>& p) { return p.get() == view; });
  // Attached by ExecView, so its owner is the caller and there is nothing to hand back.
  if (owned == Owned.end()) return nullptr;
  std::unique_ptr<TView> result = std::move(*owned);
  Owned.erase(owned);
  return result;
}

void TGroup::DisposeLater(std::unique_ptr<TView> view) {
  if (view == nullptr) return;
  Disposed.push_back(std::move(view));
  // With no event in progress the view is deleted right here, so the caller must not use it
  // afterwards.
  if (Depth == 0) Disposed.clear();
}

bool TGroup::Holds(const TView* view) const {
  return std::find(List.begin(), List.end(), view) != List.end();
}

// List also gives the order FindNext walks, so a view brought to the front becomes the last in
// that order too.
void TGroup::MakeFront(TView* view) {
  const auto at = std::find(List.begin(), List.end(), view);
  if (at == List.end() || at + 1 == List.end()) return;
  List.erase(at);
  List.push_back(view);
  if (view->GetState(sfShadow)) {
    DrawView();
  } else {
    view->DrawView();
  }
}

// Current is nullptr while the old view is being deselected, so code run from there sees neither
// view as current. Nobody is asked Valid here. A nullptr view leaves the group with no current
// one.
void TGroup::SetCurrent(TView* view, TSelectMode) {
  if (Current == view) return;
  TView* old = Current;
  Current = nullptr;
  if (old != nullptr) old->SetState(sfSelected, false);
  Current = view;
  if (view != nullptr) view->SetState(sfSelected, true);
}

// Starts beside Current, or just outside the list if there is none: -1 forwards, n backwards, so
// the first step meets an end. Adding n before the last % keeps the index positive: with n = 4,
// going back from 0 gives -1, then 3. Current itself is never returned, so a lone selectable view
// that is current yields nullptr.
TView* TGroup::FindNext(bool forwards) const {
  const int n = static_cast<int>(List.size());
  if (n == 0) return nullptr;
  int start = forwards ? -1 : n;
  const auto at = std::find(List.begin(), List.end(), Current);
  if (at != List.end()) start = static_cast<int>(at - List.begin());
  for (int k = 1; k <= n; ++k) {
    const int i = (((start + (forwards ? k : -k)) % n) + n) % n;
    TView* v = List[static_cast<std::size_t>(i)];
    if (v != Current && CanSelect(*v)) return v;
  }
  return nullptr;
}

void TGroup::SelectNext(bool forwards) {
  TView* next = FindNext(forwards);
  if (next == nullptr) return;
  // Moving the view to the end of List makes repeated calls rotate: from A, B, C with C current, A
  // is chosen and the list becomes B, C, A, so B is next.
  if ((next->Options & ofTopSelect) != 0) MakeFront(next);
  SetCurrent(next, normalSelect);
}

bool TGroup::FocusNext(bool forwards) {
  TView* next = FindNext(forwards);
  // Having nowhere to go counts as success; false means that the move was refused.
  return next == nullptr || next->Focus();
}

std::uint16_t TGroup::Execute() {
  do {
    // Reset on every round, or a command refused by Valid would end the next inner loop after a
    // single event.
    Ending = false;
    do {
      TEvent event;
      GetEvent(event);
      HandleEvent(event);
    } while (!Ending);
  } while (!Valid(EndState));
  Ending = false;
  return EndState;
}

namespace {

// Puts back what ExecView changed, also when an exception leaves the run.
class TModalRun {
 public:
  // Records the state before the run, so it must be built before ExecView attaches the view or
  // changes Current. Attached is true if the view had no owner at that moment.
  TModalRun(TGroup& group, TGroup& root, TView& view)
      : Group(group),
        Root(root),
        View(view),
        SaveModal(root.ModalView),
        SaveCurrent(group.Current),
        Attached(view.Owner == nullptr) {}
  ~TModalRun() {
    Root.ModalView = SaveModal;
    View.SetState(sfModal, false);
    // The saved view may have been removed during the run, so it is looked up by pointer before
    // use.
    Group.SetCurrent(SaveCurrent != nullptr && Group.Holds(SaveCurrent) ? SaveCurrent : nullptr,
                     leaveSelect);
    // Comes after Current is restored, so Remove does not have to choose a replacement. The group
    // does not own the view, so Remove deletes nothing.
    if (Attached) Group.Remove(&View);
  }
  TModalRun(const TModalRun&) = delete;
  TModalRun& operator=(const TModalRun&) = delete;

 private:
  TGroup& Group;
  TGroup& Root;
  TView& View;
  TView* const SaveModal;
  TView* const SaveCurrent;

 public:
  const bool Attached;  // inserted for the run, taken out after it
};

}  // namespace

std::uint16_t TGroup::ExecView(TView* view) {
  if (view == nullptr) return cmCancel;
  TGroup* root = Root();
  // Its destructor runs after the result of Execute is taken and undoes everything below. Nested
  // runs therefore restore ModalView from the inside out.
  const TModalRun run(*this, *root, *view);
  if (run.Attached) Attach(view);
  view->SetState(sfModal, true);
  SetCurrent(view, enterSelect);
  root->ModalView = view;
  return view->Execute();
}

void TGroup::EndModal(std::uint16_t command) {
  // A modal group or the root of the tree ends its own loop; Execute notices Ending after the
  // current event.
  if (GetState(sfModal) || Owner == nullptr) {
    EndState = command;
    Ending = true;
  } else {
    TView::EndModal(command);
  }
}

void TGroup::Draw() {
  for (TView* v : List) v->DrawView();
}

namespace {

// Counts a HandleEvent in progress; the last one out deletes what was disposed of.
class TDepthGuard {
 public:
  TDepthGuard(int& depth, std::vector<std::unique_ptr<TView>>& disposed)
      : Depth(depth), Disposed(disposed) {
    ++Depth;
  }
  ~TDepthGuard() {
    // With two nested calls the inner exit takes Depth from 2 to 1 and deletes nothing; the outer
    // one reaches 0 and clears the list.
    if (--Depth == 0) Disposed.clear();
  }
  TDepthGuard(const TDepthGuard&) = delete;
  TDepthGuard& operator=(const TDepthGuard&) = delete;

 private:
  int& Depth;
  std::vector<std::unique_ptr<TView>>& Disposed;
};

}  // namespace

void TGroup::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  if (event.What == evNothing) return;
  const TDepthGuard guard(Depth, Disposed);
  if ((event.What & kFocusedEvents) != 0) {
    Phase = phPreProcess;
    ForEach(event, ofPreProcess);
    if (event.What != evNothing) {
      Phase = phFocused;
      Deliver(Current, event);
    }
    if (event.What != evNothing) {
      Phase = phPostProcess;
      ForEach(event, ofPostProcess);
    }
    Phase = phFocused;
  } else if ((event.What & kPositionalEvents) != 0) {
    TView* target = nullptr;
    if (event.What == evMouseDown) {
      target = FrontmostAt(event.Mouse.Where);
      // Also set when the press hits no subview: nullptr then drops any earlier capture.
      MouseCapture = target;
    } else if (MouseCapture != nullptr) {
      target = MouseCapture;
    } else {
      target = FrontmostAt(event.Mouse.Where);
    }
    // Released before delivery, while target still leads to the pressed view, so the handler
    // already finds the capture gone.
    if (event.What == evMouseUp) MouseCapture = nullptr;
    Deliver(target, event);
  } else if ((event.What & evBroadcast) != 0) {
    ForEach(event, 0);
  }
}

void TGroup::ForEach(TEvent& event, std::uint16_t option) {
  // A copy: handlers may insert or remove views.
  const std::vector<TView*> views = List;
  for (TView* v : views) {
    if (event.What == evNothing) return;
    if (option == 0 || (v->Options & option) != 0) Deliver(v, event);
  }
}

void TGroup::Deliver(TView* view, TEvent& event) {
  // Holds compares pointers without following them, so a view removed and deleted by an earlier
  // handler is dropped here. It must come before any call on the view.
  if (view == nullptr || !Holds(view)) return;
  // Broadcasts skip this test and reach hidden and disabled views as well.
  if ((event.What & (kFocusedEvents | kPositionalEvents)) != 0 &&
      (view->GetState(sfDisabled) || !view->GetState(sfVisible))) {
    return;
  }
  view->HandleEvent(event);
}

// Walks List from its end, where the front view is.
TView* TGroup::FrontmostAt(TPoint where) const {
  for (auto it = List.rbegin(); it != List.rend(); ++it) {
    if ((*it)->GetState(sfVisible) && (*it)->MouseInView(where)) return *it;
  }
  return nullptr;
}

void TGroup::SetState(std::uint16_t state, bool enable) {
  const std::uint16_t before = State;
  TView::SetState(state, enable);
  // Keeps just the requested bits that really flipped: enabling sfActive on an active group passes
  // nothing on. Focus goes to Current alone, the other passed bits to all subviews.
  const auto changed = static_cast<std::uint16_t>((before ^ State) & state);
  const auto passed = static_cast<std::uint16_t>(changed & (sfActive | sfDragging | sfExposed));
  if (passed != 0) {
    for (TView* v : List) v->SetState(passed, enable);
  }
  if ((changed & sfFocused) != 0 && Current != nullptr) Current->SetState(sfFocused, enable);
}

std::uint16_t TGroup::GetHelpCtx() const {
  const std::uint16_t inner = Current != nullptr ? Current->GetHelpCtx() : hcNoContext;
  return inner != hcNoContext ? inner : HelpCtx;
}

bool TGroup::Valid(std::uint16_t command) {
  if (command == cmReleasedFocus) return Current == nullptr || Current->Valid(command);
  // A copy, as a view may change the group while validating. The first refusal stops the round,
  // and an empty group agrees.
  const std::vector<TView*> views = List;
  return std::all_of(views.begin(), views.end(), [command](TView* v) { return v->Valid(command); });
}

void TGroup::ChangeBounds(const TRect& bounds) {
  // Subviews that fill the group (a frame, a background) keep filling it.
  const TPoint oldSize = Size;
  const TPoint newSize = bounds.B - bounds.A;
  if (newSize != oldSize) {
    for (TView* v : List) {
      // Must run before TView::ChangeBounds replaces Size, as it compares with the old one. When a
      // 40 by 10 group becomes 60 by 20, a 40 by 10 view at (0, 0) follows; a smaller one there
      // keeps its size.
      if (v->Origin == TPoint{0, 0} && v->Size == oldSize) v->ChangeBounds({{0, 0}, newSize});
    }
  }
  TView::ChangeBounds(bounds);
}

TView* TGroup::FocusedView() {
  TView* v = this;
  // Stops at the first view that is not a group or has no current subview; without a current view
  // the group returns itself.
  for (auto* g = this; g != nullptr && g->Current != nullptr; g = dynamic_cast<TGroup*>(v)) {
    v = g->Current;
  }
  return v;
}

TGroup* TGroup::Root() {
  TGroup* root = this;
  while (root->Owner != nullptr) root = root->Owner;
  return root;
}

}  // namespace rally::ui

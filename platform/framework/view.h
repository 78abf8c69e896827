// TView: the base of everything on the screen. A view has bounds in its
// owner's coordinates, state flags, options, a help context, and draws
// itself only through the Write operations, which clip to its own extent, to
// its owners' extents and to the views in front of it.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/framework/draw_buffer.h"
#include "platform/framework/event.h"
#include "platform/framework/geometry.h"
#include "platform/framework/palette.h"

namespace rally::ui {

class TGroup;
class TScreenBuffer;

// State flags (TView::State).
inline constexpr std::uint16_t sfVisible = 0x001;
inline constexpr std::uint16_t sfCursorVis = 0x002;
inline constexpr std::uint16_t sfCursorIns = 0x004;  // block cursor (overwrite mode)
inline constexpr std::uint16_t sfShadow = 0x008;
inline constexpr std::uint16_t sfActive = 0x010;
inline constexpr std::uint16_t sfSelected = 0x020;
inline constexpr std::uint16_t sfFocused = 0x040;
inline constexpr std::uint16_t sfDragging = 0x080;
inline constexpr std::uint16_t sfDisabled = 0x100;
inline constexpr std::uint16_t sfModal = 0x200;
inline constexpr std::uint16_t sfExposed = 0x800;  // on the screen: inserted up to the root

// Options (TView::Options).
inline constexpr std::uint16_t ofSelectable = 0x001;
inline constexpr std::uint16_t ofTopSelect = 0x002;   // selecting brings it to the front
inline constexpr std::uint16_t ofFirstClick = 0x004;  // the selecting click is also handled
inline constexpr std::uint16_t ofFramed = 0x008;
inline constexpr std::uint16_t ofPreProcess = 0x010;
inline constexpr std::uint16_t ofPostProcess = 0x020;
inline constexpr std::uint16_t ofCenterX = 0x100;  // centred in the owner when inserted
inline constexpr std::uint16_t ofCenterY = 0x200;
inline constexpr std::uint16_t ofCentered = ofCenterX | ofCenterY;

// Size of the shadow of a view with sfShadow: two columns right, one row below.
inline constexpr TPoint kShadowSize{2, 1};

class TView {
 public:
  explicit TView(const TRect& bounds);
  virtual ~TView();
  TView(const TView&) = delete;
  TView& operator=(const TView&) = delete;

  // Draws the whole view. The default fills it with blanks in colour 1.
  virtual void Draw();
  // The default selects a selectable view on a mouse press (the press is
  // then used up unless ofFirstClick); a view that must not take the focus
  // on a click (a button) handles the press without calling this.
  virtual void HandleEvent(TEvent& event);
  // Sets or clears state flags, with their consequences: showing/hiding
  // redraws what is behind, focus changes are broadcast to the owner
  // (cmReceivedFocus / cmReleasedFocus), a disabled view is redrawn.
  virtual void SetState(std::uint16_t state, bool enable);
  // Empty: the view uses its owner's palette directly.
  virtual TPalette GetPalette() const;
  virtual std::uint16_t GetHelpCtx() const;
  // Whether the view may end (command) or lose the focus (cmReleasedFocus).
  virtual bool Valid(std::uint16_t command);
  // A modal run of a single view; TGroup has the real one.
  virtual std::uint16_t Execute();
  // Ends the innermost modal run with this command.
  virtual void EndModal(std::uint16_t command);
  // Moves and resizes; redraws what the move uncovers.
  virtual void ChangeBounds(const TRect& bounds);

  // Redraws the view now, if it is on the screen.
  void DrawView();
  bool GetState(std::uint16_t state) const { return (State & state) == state; }
  bool Exposed() const { return (State & sfExposed) != 0; }
  void Show();
  void Hide();
  // Makes the view its owner's current view (and the owner its owner's ...).
  void Select();
  // Select, after asking the current view of the owner whether it may lose
  // the focus (Valid(cmReleasedFocus)). False if it may not.
  bool Focus();
  void ClearEvent(TEvent& event);

  TRect GetBounds() const { return {Origin, Origin + Size}; }
  TRect GetExtent() const { return {{0, 0}, Size}; }
  void Locate(const TRect& bounds) { ChangeBounds(bounds); }
  void MoveTo(int x, int y);
  TPoint MakeGlobal(TPoint local) const;
  TPoint MakeLocal(TPoint global) const;
  // Whether a screen position lies inside the view.
  bool MouseInView(TPoint where) const;
  bool ContainsMouse(const TEvent& event) const;

  // The hardware cursor, at Cursor in the view; shown while the view has the
  // focus and sfCursorVis is set.
  void SetCursor(int x, int y);
  void ShowCursor() { SetState(sfCursorVis, true); }
  void HideCursor() { SetState(sfCursorVis, false); }
  void NormalCursor() { SetState(sfCursorIns, false); }
  void BlockCursor() { SetState(sfCursorIns, true); }

  // Colour number -> attribute through the palette chain.
  std::uint8_t GetColor(std::uint8_t color) const;

  // Drawing, in the view's own coordinates; clipped. WriteBuf takes h rows
  // of w cells one after another from buf.
  void WriteBuf(int x, int y, int w, int h, const TDrawBuffer& buf);
  void WriteLine(int x, int y, int w, int h, const TDrawBuffer& buf);   // one line, h rows
  void WriteChar(int x, int y, char c, std::uint8_t color, int count);  // color: palette number
  void WriteStr(int x, int y, std::string_view str, std::uint8_t color);

  // Events come from and go to the application at the root.
  virtual void GetEvent(TEvent& event);
  virtual void PutEvent(const TEvent& event);
  // The view running modally now (the application when no other is).
  TView* TopView();

  // The screen model at the root, if the view is inserted up to one.
  virtual TScreenBuffer* Screen();
  // Whether a screen cell is this view's to draw: 0 hidden (outside an
  // owner, or under a view in front), 1 visible, 2 under a shadow.
  int CellVisibility(TPoint global) const;

  TGroup* Owner = nullptr;
  TPoint Origin;
  TPoint Size;
  TPoint Cursor;
  std::uint16_t State = sfVisible;
  std::uint16_t Options = 0;
  std::uint16_t HelpCtx = hcNoContext;

 private:
  void PutCell(int x, int y, const TCell& cell);
};

// Sends an event to a view (HandleEvent) and returns the InfoPtr left by
// the view that cleared it (ClearEvent records the handler), else nullptr.
void* Message(TView* receiver, std::uint16_t what, std::uint16_t command, void* infoPtr);

}  // namespace rally::ui

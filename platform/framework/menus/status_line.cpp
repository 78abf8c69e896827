#include "platform/framework/menus/status_line.h"

#include <array>

#include "platform/framework/controls/hot_key.h"
#include "platform/framework/group.h"

namespace rally::ui {

namespace {

// Normal text and the ~key~ texts, from the application's menu colours.
constexpr std::uint8_t kNormal = 1;
constexpr std::uint8_t kHot = 3;
constexpr std::array<std::uint8_t, 6> kStatusPalette = {
    kAppMenuNormal,   kAppMenuDisabled,         kAppMenuHot,
    kAppMenuSelected, kAppMenuSelectedDisabled, kAppMenuSelectedHot,
};

// Each visible item takes its text and a blank on either side.
int ItemWidth(const TStatusItem& item) {
  return DisplayLength(item.Text) + 2;
}

}  // namespace

TStatusLine::TStatusLine(const TRect& bounds, TStatusDefs defs)
    : TView(bounds), Defs(std::move(defs)) {
  Items = FindStatusDef(Defs, hcNoContext);
}

TPalette TStatusLine::GetPalette() const {
  return kStatusPalette;
}

void TStatusLine::Draw() {
  const std::uint8_t normal = GetColor(kNormal);
  const std::uint8_t hot = GetColor(kHot);
  TDrawBuffer line;
  line.MoveChar(0, ' ', normal, Size.X);
  if (Items != nullptr) {
    int x = 0;
    for (const TStatusItem& item : Items->Items) {
      if (item.Text.empty()) continue;
      if (x + ItemWidth(item) > Size.X) break;
      line.MoveCStr(x + 1, item.Text, normal, hot);
      x += ItemWidth(item);
    }
  }
  WriteLine(0, 0, Size.X, 1, line);
}

const TStatusItem* TStatusLine::ItemAt(int x) const {
  if (Items == nullptr) return nullptr;
  int start = 0;
  for (const TStatusItem& item : Items->Items) {
    if (item.Text.empty()) continue;
    const int end = start + ItemWidth(item);
    if (end > Size.X) break;
    if (x >= start && x < end) return &item;
    start = end;
  }
  return nullptr;
}

void TStatusLine::HandleEvent(TEvent& event) {
  // A modal view may have started since the last idle pass, with a key
  // already waiting: translate with the definition of its context.
  Update();
  if (Items == nullptr) return;
  if (event.What == evKeyDown) {
    if (const auto command = Items->CommandFor(event.KeyDown.KeyCode)) {
      event = TEvent::Command(*command);
    }
  } else if (event.What == evMouseDown && ContainsMouse(event)) {
    const TStatusItem* item = ItemAt(MakeLocal(event.Mouse.Where).X);
    if (item != nullptr && item->Command != 0) {
      event = TEvent::Command(item->Command);
    } else {
      ClearEvent(event);
    }
  }
}

std::uint16_t TStatusLine::FrontHelpCtx() {
  TView* top = TopView();
  return top != nullptr ? top->GetHelpCtx() : hcNoContext;
}

void TStatusLine::Update() {
  const TStatusDef* def = FindStatusDef(Defs, FrontHelpCtx());
  if (def != Items) {
    Items = def;
    DrawView();
  }
}

}  // namespace rally::ui

/*
 * Chooses the group a box runs in and centres a rectangle in that group's own coordinates: 40 x 9
 * in an 80 x 23 owner starts at (20, 7).
 */
#include "programs/zorvanek/boxes/box_placement.h"

#include "platform/framework/program/program.h"

namespace rally::editor {

ui::TGroup* BoxOwner(bool inApp) {
  ui::TProgram* app = ui::TProgram::Application;
  if (app == nullptr || inApp) return app;
  return app->DeskTop;
}

ui::TRect CentredIn(const ui::TGroup& owner, int width, int height) {
  const int left = (owner.Size.X - width) / 2;
  const int top = (owner.Size.Y - height) / 2;
  return ui::TRect(left, top, left + width, top + height);
}

}  // namespace rally::editor

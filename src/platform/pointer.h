#pragma once
// Pointer positions in room space: the GUI point (1920 x 1080) seen through the view camera.
namespace platform {

struct View;

struct RoomPoint {
  double x = 0, y = 0;
};

// The room point shown at a GUI point when the room is drawn through `view`.
RoomPoint guiToRoom(const View& view, double gui_x, double gui_y);

// The running engine's pointers through its view: the mouse (pointer 0) and any pointer by device.
double mouseRoomX();
double mouseRoomY();
RoomPoint pointerInRoom(int device);

}  // namespace platform

// The stages whose layers stand still (or carry only the shared drifting clouds and rows).
#include "battle/stage_drawers.h"

namespace battle {

// The house and front pieces use fixed room coordinates, not the room's size: the house spans x
// 502 to 1027 and y 1223 to 1495, the front x 537 to 952 and y 1237 to 1500. The ground strip is
// painted between them, so it covers the house but not the front.
void TulloHouseStageDrawer::drawStage(const combat::CameraRect& /*view*/) {
  clouds.advance();
  roomLayer(sky_);
  clouds.draw(cloud_);
  strip(far_, 153);
  stretched(house_, 502, 1223, 525, 272);
  strip(ground_, 100);
  stretched(front_, 537, 1237, 415, 263);
}

void GrassStageDrawer::drawStage(const combat::CameraRect& view) {
  clouds.advance();
  viewLayer(sky_, view);
  strip(back_, 447);
  strip(floor_, 316);
  // Drawn last on purpose of depth: moved above the strips, the clouds would pass behind them.
  clouds.draw(cloud_);
}

void MorgessaTournamentStageDrawer::drawStage(const combat::CameraRect& view) {
  viewLayer(back_, view);
  strip(floor_, 271);
}

void LavaStageDrawer::drawStage(const combat::CameraRect& view) {
  viewLayer(sky_, view);
  strip(ground_, 57);
}

void MartialTournamentStageDrawer::drawStage(const combat::CameraRect& view) {
  viewLayer(back_, view);
  strip(base_, 355);
}

void TrabboTournamentStageDrawer::drawStage(const combat::CameraRect& /*view*/) {
  roomLayer(back_);
  strip(floor_, 355);
}

void DhulvarLairStageDrawer::drawStage(const combat::CameraRect& view) {
  fog.advance();
  viewLayer(sky_, view);
  band(layer_, 1000);
  const double h = roomHeight(), w = roomWidth();
  fog.draw(fog_, h - 93);
  // The two floor rows start 21 px apart, at 43 and 22 px above the room's bottom. Both are
  // painted after the fog, which starts higher, at 93 px.
  row(floor_, h - 43, 21, w);
  row(floor2_, h - 22, 21, w);
}

void VesharStageDrawer::drawStage(const combat::CameraRect& view) {
  clouds.advance();
  viewLayer(sky_, view);
  // A fixed place in the room. The water and the base come afterwards and cover whatever part of
  // the house they overlap.
  placed(house_, 350, 1170);
  row(water_, roomHeight() - 200, 485, roomWidth() + 485);
  strip(base_, 70);
  clouds.draw(cloud_, true);
}

void UstaroSamaStageDrawer::drawStage(const combat::CameraRect& view) {
  viewLayer(palace_, view);
  strip(stage_, 400);
}

void VesharDestroyStageDrawer::drawStage(const combat::CameraRect& view) {
  // Advancing comes before drawing, so the frame shows the new offset.
  lava.advance();
  viewLayer(sky_, view);
  lava.draw(lava_, roomHeight() - 132);
  strip(ground_, 150);
}

void QuarroxStageDrawer::drawStage(const combat::CameraRect& /*view*/) {
  roomLayer(back_);
  // Starts 500 px above the room's bottom and is 520 px tall, so it reaches 20 px below the room.
  stretched(ground_, 0, roomHeight() - 500, roomWidth(), 520);
}

void AndroidCityStage::drawStage(const combat::CameraRect& view) {
  viewLayer(sky_, view);
  strip(far_, 900);
  strip(ground_, 430);
}

void IslandStageDrawer::drawStage(const combat::CameraRect& /*view*/) {
  roomLayer(back_);
  strip(far_, 500);
}

void TimeChamberStageDrawer::drawStage(const combat::CameraRect& /*view*/) { roomLayer(room_); }

void DesertStageDrawer::drawStage(const combat::CameraRect& /*view*/) {
  roomLayer(back_);
  strip(ground_, 200);
}

void NeoPlanetMorvash::drawStage(const combat::CameraRect& /*view*/) {
  roomLayer(back_);
  strip(far_, 900);
  strip(ground_, 76);
}

void OceanStageDrawer::drawStage(const combat::CameraRect& /*view*/) {
  roomLayer(back_);
  strip(sea_, 500);
  strip(floor_, 316);
}

void VesharNightStageDrawer::drawStage(const combat::CameraRect& view) {
  viewLayer(sky_, view);
  // Comes second, so the sky shows only where this picture is transparent or does not reach.
  roomLayer(room_);
}

void WestCityStageDrawer::drawStage(const combat::CameraRect& view) {
  viewLayer(sky_, view);
  band(far_, 1100);
  strip(ground_, 430);
}

void CityStageDrawer::drawStage(const combat::CameraRect& view) {
  viewLayer(sky_, view);
  strip(far_, 900);
  strip(street_, 77);
}

}  // namespace battle

/*
 * Checks how the battle camera's tracking lists change and how the free combat helpers act on
 * whichever camera stands in the room. Each test enters the same 4000 by 2400 room with four
 * figures that the camera has not been given yet. List changes are judged on two lists: to_track,
 * what is followed now, and tracked_players, the resting set that a release goes back to. The
 * helpers are passed no camera, so their effect is read from the fixture's camera or, once it is
 * destroyed, from the engine's view.
 */
#include "combat/camera_helpers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/camera_fixture.h"
#include "shell/globals.h"

namespace {

using testing_battle::CameraFixture;
using testing_battle::FakeController;

class CameraLists : public CameraFixture {
 protected:
  void SetUp() override {
    enter(4000, 2400, 2000, 1200);
    // Made with figure() and not fighters(), so each test decides what is tracked; ids[i] stands
    // at x = 1000 + 500 * i.
    for (double x : {1000, 1500, 2000, 2500}) ids.push_back(figure(x, 1500)->id());
  }
  std::vector<int> ids;
};

TEST_F(CameraLists, TrackingListsChangeOnlyWhatTheyName) {
  struct Case {
    const char* name;
    std::vector<int> tracked;  // indices into ids given to init
    std::function<void(battle::MultiTrackCamera&, const std::vector<int>&)> act;
    std::vector<int> to_track, tracked_players;  // indices after
  };
  // No case gives this index to init, so it is a real instance in the room that is in neither
  // list.
  const int untracked = 3;
  const std::vector<Case> cases = {
      {"removePlayer of an untracked one", {0, 1},
       [&](auto& c, auto& id) { c.removePlayer(id[untracked]); }, {0, 1}, {0, 1}},
      {"Stop_Tracking_Objects of an untracked one", {0, 1},
       [&](auto& c, auto& id) { EXPECT_FALSE(c.Stop_Tracking_Objects(id[untracked])); }, {0, 1}, {0, 1}},
      {"removePlayer takes the first of repeats from both lists", {0, 1, 0},
       [](auto& c, auto& id) { c.removePlayer(id[0]); }, {1, 0}, {1, 0}},
      {"Stop_Tracking_All keeps the resting set", {0, 1},
       [](auto& c, auto&) { c.Stop_Tracking_All(); }, {}, {0, 1}},
      {"Track_Objects takes a list from its end and empties it", {0},
       [](auto& c, auto& id) {
         // id[2] is taken before id[1], which turns {0} into {0, 2, 1}; the 3 returned is the
         // number tracked afterwards.
         std::vector<int> more = {id[1], id[2]};
         EXPECT_EQ(c.Track_Objects(more), 3);
         EXPECT_TRUE(more.empty());
       },
       {0, 2, 1}, {0}},
      {"Stop_Tracking_Objects empties its list", {0, 1, 2},
       [&](auto& c, auto& id) {
         // One untracked id makes the result false, yet the other two are still removed and only
         // index 1 stays.
         std::vector<int> gone = {id[2], id[untracked], id[0]};
         EXPECT_FALSE(c.Stop_Tracking_Objects(gone));
         EXPECT_TRUE(gone.empty());
       },
       {1}, {0, 1, 2}},
      {"a release frames the resting set again", {0, 1},
       [](auto& c, auto& id) {
         // The fixation replaces the three tracked ids with its own two, and the release then
         // restores {0, 1} from tracked_players.
         EXPECT_EQ(c.Track_Objects(id[2]), 3);
         combat::fijarCamara(std::vector<int>{id[2], id[untracked]}, 10);
         EXPECT_EQ(c.to_track.size(), 2u);
         combat::desfijarCamara();
       },
       {0, 1}, {0, 1}},
  };
  const auto pick = [&](const std::vector<int>& at) {
    std::vector<int> out;
    for (int i : at) out.push_back(ids[i]);
    return out;
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    // One camera serves all the cases, so both lists are set afresh; to_track is also written
    // directly, so the start does not rest on what init leaves in it.
    camera->Stop_Tracking_All();
    camera->init(pick(k.tracked));
    camera->to_track = pick(k.tracked);
    k.act(*camera, ids);
    EXPECT_EQ(camera->to_track, pick(k.to_track));
    EXPECT_EQ(camera->tracked_players, pick(k.tracked_players));
    steps(1);  // and the update takes whatever is left
  }
}

TEST_F(CameraLists, TheRestingBorderIsThePlayersWhileABattleControllerStands) {
  shell::GlobalsScope scope;
  shell::global().preferences.camera_border = 150;
  {
    FakeController controller;
    EXPECT_DOUBLE_EQ(camera->getRestingCameraBorder(), 150);
    // The fixation moves the border to 40, so finding 150 after the release shows that the
    // preference was applied again.
    combat::fijarCamara(ids[0], -1, 0.4);
    EXPECT_DOUBLE_EQ(camera->CAMERA_BORDER, 40);
    combat::desfijarCamara();
    EXPECT_DOUBLE_EQ(camera->CAMERA_BORDER, 150) << "read again on every release";
    battle::MultiTrackCamera* made = engine.world().create<battle::MultiTrackCamera>(0, 0);
    EXPECT_DOUBLE_EQ(made->CAMERA_BORDER, 150) << "and at creation";
    made->destroy();
  }
  EXPECT_DOUBLE_EQ(camera->getRestingCameraBorder(), 60) << "no controller";
  combat::desfijarCamara();
  EXPECT_DOUBLE_EQ(camera->CAMERA_BORDER, 60);
}

TEST_F(CameraLists, TheRectangleIsTheCameraCentredViewAndTheEnginesViewWithoutOne) {
  camera->init(ids);
  combat::setZoom(0.6);
  steps(300);
  const combat::CameraRect r = combat::cameraRect();
  // The camera's position is the centre of the view: at x = 2000 with a width of 960, the left
  // edge is 1520.
  EXPECT_DOUBLE_EQ(r.left, camera->x - camera->view_width / 2);
  EXPECT_DOUBLE_EQ(r.top, camera->y - camera->view_height / 2);
  EXPECT_DOUBLE_EQ(r.width, camera->view_width);
  EXPECT_DOUBLE_EQ(r.height, camera->view_height);
  EXPECT_DOUBLE_EQ(combat::getCameraX(), view().x);
  EXPECT_DOUBLE_EQ(combat::getCameraY(), view().y);
  EXPECT_EQ(battle::battleCamera(), camera);

  camera->destroy();
  steps(1);
  // Written after the step that follows the destruction, so these values are what the helpers must
  // report and leave alone.
  engine.view() = {.x = 12, .y = 34, .width = 640, .height = 360};
  EXPECT_EQ(battle::battleCamera(), nullptr);
  EXPECT_DOUBLE_EQ(combat::getCameraX(), 12);
  EXPECT_DOUBLE_EQ(combat::getCameraY(), 34);
  EXPECT_DOUBLE_EQ(combat::cameraRect().width, 640);
  // Without a camera every helper does nothing, but the release still writes its line.
  engine.log().clear();
  combat::fijarCamara(ids[0], 10);
  combat::fijarCamara(ids, 10, 0.3, true);
  combat::fijarCamaraIndeterminado(ids[0]);
  combat::fijarCamaraIndeterminado(ids, 0.4);
  combat::fijarPosition(1, 2, 3, 0.5, true);
  combat::setZoom(0.3);
  combat::setSequenceZoom(0.3);
  combat::setSequenceZoomForced(0.3);
  combat::temblarCamara(10);
  combat::desfijarCamara();
  EXPECT_TRUE(engine.log().contains("Desfijar"));
  steps(1);
  EXPECT_DOUBLE_EQ(view().x, 12);
}

TEST_F(CameraLists, AnUndeterminedFixationIsEasedAtZoomOneByDefault) {
  combat::fijarCamaraIndeterminado(ids[2]);
  EXPECT_EQ(camera->to_track, std::vector<int>{ids[2]});
  EXPECT_DOUBLE_EQ(camera->DEFAULT_ZOOM, 1);
  EXPECT_DOUBLE_EQ(camera->CAMERA_BORDER, 100);
  EXPECT_DOUBLE_EQ(camera->SMOOTHING_FACTOR, 10);
  EXPECT_DOUBLE_EQ(camera->ZOOM_SMOOTHING, 0.2);
  camera->fijarCamera(ids[1], 25);
  EXPECT_DOUBLE_EQ(camera->DEFAULT_ZOOM, 1) << "the method's own default";
}

}  // namespace

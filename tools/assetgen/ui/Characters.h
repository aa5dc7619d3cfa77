#pragma once
// The game's recurring characters, drawn at any size: the Nimbets the player rescues and the two
// crew members who talk in the dialogs, the menus and the story pictures.
#include <cairo.h>

namespace assetgen::ui {

struct NimbetPose {
    bool girl = false;  // the refill Nimbet: a bow and heart antennae
    double blink = 0;   // 0 eyes open .. 1 shut
    double wave = 0;    // arm lift, -1 .. 1
    double squash = 0;  // -1 stretched tall .. 1 squashed flat
    int mouth = 0;      // 0 smile, 1 open cheer, 2 worried
    double lookX = 0;   // pupil offset, -1 .. 1
};

// A Nimbet standing with its feet on (cx, cy + size / 2) and its head near cy - size / 2;
// size is the body height without antennae.
void DrawNimbet(cairo_t* cr, double cx, double cy, double size, const NimbetPose& pose = {});

enum class Crew { Male, Female };
enum class Mood { Normal, Happy, Shock };

// A crew member's head centred on (cx, cy), face radius r.
void DrawCrewHead(cairo_t* cr, Crew who, Mood mood, double cx, double cy, double r,
                  bool backHair = true);
// Head and shoulders of a crew member, the head centred on (cx, cy), face radius r; the suit
// reaches down to about cy + 2.4 r.
void DrawCrewBust(cairo_t* cr, Crew who, Mood mood, double cx, double cy, double r);
// A crew member from the head down to `bottom`, one arm raised in a wave; the figure is cut
// off flat at `bottom`, with no outline or shade there, for standing behind a desk or running
// past the picture's edge. armOut is how far the lowered arm hangs out from the body, as a
// share of its usual swing: a figure with little room beside it hangs it closer.
void DrawCrewFigure(cairo_t* cr, Crew who, Mood mood, double cx, double cy, double r, double bottom,
                    double armOut = 1);
// The crew member's colours: suit, and the portrait background.
struct CrewColours {
    double suit[3];
    double backdrop[3];
};
CrewColours ColoursOf(Crew who);

}  // namespace assetgen::ui

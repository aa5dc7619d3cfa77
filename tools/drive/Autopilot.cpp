/*
 * Turns the mission's present state into one tilt reading per call and, now and then, a tap. One
 * pass over the obstacle slots picks a target height from the nearest Nimbet and notes the nearest
 * threat; a threat that is closer, or at nearly the same height, then replaces that target with a
 * dodge. The tilt follows from how far the ship is from the target. Only the tap cooldown carries
 * over between calls.
 */
#include "Autopilot.h"

#include <algorithm>
#include <cmath>

#include "Quillfen.h"
#include "engine/Accelerometer.h"
#include "engine/App.h"
#include "gObject/Obstacle.h"
#include "gObject/Spaceship.h"
#include "gScreen/GamePlay.h"

namespace {

double Clamp(double v, double lo, double hi) {
    return std::max(lo, std::min(hi, v));
}

double MidY(const engine::Rect& r) {
    return r.y + r.height / 2;
}

}  // namespace

void Autopilot::Drive(const GamePlay& mission) {
    const Spaceship* ship = mission.ship();
    if (!ship || !mission.gameStart()) return;
    const double W = Quillfen::screenWidth, H = Quillfen::screenHeight;
    const engine::Rect me = ship->myBounds();
    const double myY = MidY(me);

    // The nearest reachable Nimbet ahead pulls; debris and shots in the way push.
    double targetY = myY;
    double bestNimbet = 1e9;
    bool threat = false;
    double threatY = 0, threatDist = 1e9;
    bool nimbetInLine = false, debrisInLine = false;
    for (int c = 0; c < GamePlay::maxObsNum; ++c) {
        const Obstacle* o = mission.slot(c);
        if (!o || !o->added() || !o->visible() || o->alreadyHit) continue;
        const engine::Rect r = o->myBounds();
        const double ahead = r.x - me.Right();
        // ahead is negative once the obstacle overlaps the ship or has passed its nose. With W =
        // 960, obstacles more than 672 ahead are ignored.
        if (r.Right() < me.x - 10 || ahead > 0.7 * W) continue;
        const bool inLine = r.Bottom() > me.y - 8 && r.y < me.Bottom() + 8;
        if (o->isAlien() == 0 || o->isAlien() == 1) {
            if (ahead < bestNimbet) {
                bestNimbet = ahead;
                targetY = MidY(r);
            }
            if (inLine) nimbetInLine = true;
        } else {
            if (inLine) debrisInLine = true;
            const double margin = me.height * 0.8 + 20;
            if (ahead < 0.35 * W && r.Bottom() > me.y - margin && r.y < me.Bottom() + margin &&
                ahead < threatDist) {
                threat = true;
                threatDist = ahead;
                threatY = MidY(r);
            }
        }
        if (o->obstacleType() == 6 && o->notBHit()) {
            const engine::Rect b = o->wBounds();
            if (b.x - me.Right() < 0.3 * W && b.Right() > me.x - 10 && b.Bottom() > me.y - 30 &&
                b.y < me.Bottom() + 30) {
                threat = true;
                // Distance 0 ranks this above everything still ahead of the ship.
                threatDist = 0;
                threatY = MidY(b);
            }
        }
    }
    if (threat && (bestNimbet > threatDist || std::fabs(targetY - threatY) < me.height)) {
        // Dodge to the side with more room.
        targetY = threatY > H / 2 ? threatY - me.height * 2.2 : threatY + me.height * 2.2;
    }
    targetY = Clamp(targetY, me.height, H - me.height);
    const double targetX = 0.28 * W;
    // 0.4 holds the height. The correction reaches its limit at 24 units off target, as 24 / 80 =
    // 0.3.
    const double ay = 0.4 + Clamp((targetY - myY) / 80.0, -0.3, 0.3);
    const double ax = Clamp((me.x - targetX) / 150.0, -0.3, 0.3);
    engine::Accelerometer::SetReading(ax, ay, 0.9);

    if (cooldown > 0) --cooldown;
    // Taps are at least six calls apart.
    if (cooldown == 0 && debrisInLine && !nimbetInLine && mission.weaponTotal() > 0) {
        engine::App::InjectTap(0.5 * W, 0.5 * H);
        cooldown = 6;
    }
}

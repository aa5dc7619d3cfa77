#pragma once
// The entry object: fixes the screen size and scale factors, starts the display tree with Game
// as its root once the stage is full size, and reacts to the app going to the background.
#include <cstdint>

class Quillfen {
public:
    static int32_t screenWidth;
    static int32_t screenHeight;
    static double myScaleX;
    static double myScaleY;
    static bool BGMLoaded;

    // Sets screenWidth, screenHeight and the two scale factors from the 960 x 640 canvas.
    static void SetScreen(int32_t width, int32_t height);
};

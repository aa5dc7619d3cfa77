#pragma once
// Before the first screen: every file the game will ask for is there and whole enough to load,
// checked cheaply (a picture by its header and the chain of its chunks, an atlas also by its
// region descriptor, a sound and a font by their headers), and no picture is larger than the
// renderer takes.
#include <string>
#include <vector>

class AssetCheck {
  public:
    AssetCheck() = delete;

    // One line per damaged or missing file, its name and what is wrong; empty when all is well.
    static std::vector<std::string> Damaged();
    // Names every damaged file on stderr and how to make them again; false when there was one.
    static bool Report();
};

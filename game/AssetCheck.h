#pragma once
// Before the first screen: every file the game will ask for is there and whole, proven without
// decoding: a picture by each of its chunks and their checksums, to its end; an atlas also by
// its region descriptor, which must hold every region and frame run the game asks of it; a
// sound by its Ogg pages and their checksums, read to the last, and its Vorbis headers; a font
// by opening it and setting a sample of text. No picture is larger than the renderer takes.
#include <string>
#include <vector>

class AssetCheck {
  public:
    AssetCheck() = delete;

    // One line per damaged or missing file, its name and what is wrong; one line naming the
    // folder when it is missing, unreadable or holds none of the files; empty when all is well.
    static std::vector<std::string> Damaged();
    // Starts reading the files on a thread of their own, so that the check costs no time while
    // the window opens. The asset folder must not change until Report.
    static void Start();
    // Names every damaged file (or the unusable folder) on stderr and the command that makes
    // them again where the folder is a build tree's (waiting for the check Start began, or
    // checking now); false when there was one.
    static bool Report();

    // From now on a picture that cannot be read or decoded when the game asks for it (changed
    // since the check) ends the game: that frame is not drawn and the loop ends with status 1.
    static void WatchPictures();
    // After the loop: names each picture found unreadable since WatchPictures, as Report does;
    // false when there was one.
    static bool ReportLate();
};

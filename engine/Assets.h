#pragma once
// Where the game's files are: assets/ next to the executable unless set otherwise.
#include <optional>
#include <string>

namespace engine {

class Assets {
  public:
    static void SetRoot(const std::string& dir);
    static const std::string& Root();
    static std::string PathOf(const std::string& fileName);
    static bool Exists(const std::string& fileName);
    static std::optional<std::string> ReadText(const std::string& fileName);
};

}  // namespace engine

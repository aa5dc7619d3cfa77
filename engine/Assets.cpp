#include "Assets.h"

#include <SDL.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine {
namespace {

std::string& RootRef() {
    static std::string root;
    return root;
}

}  // namespace

void Assets::SetRoot(const std::string& dir) {
    RootRef() = dir;
    if (!RootRef().empty() && RootRef().back() != '/') RootRef() += '/';
}

const std::string& Assets::Root() {
    std::string& r = RootRef();
    if (r.empty()) {
        char* base = SDL_GetBasePath();
        r = std::string(base ? base : "./") + "assets/";
        SDL_free(base);
    }
    return r;
}

std::string Assets::PathOf(const std::string& fileName) {
    return Root() + fileName;
}

bool Assets::Exists(const std::string& fileName) {
    std::error_code ec;
    return std::filesystem::is_regular_file(PathOf(fileName), ec);
}

std::optional<std::string> Assets::ReadText(const std::string& fileName) {
    std::ifstream in(PathOf(fileName), std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

}  // namespace engine

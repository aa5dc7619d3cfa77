// Placeholder entry until the generator lands: writes nothing but the output folder.
#include <filesystem>
#include <string>

int main(int argc, char** argv) {
    std::string out = "assets";
    for (int i = 1; i + 1 < argc; ++i)
        if (std::string(argv[i]) == "--out") out = argv[i + 1];
    std::filesystem::create_directories(out);
    return 0;
}

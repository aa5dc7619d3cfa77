#include "RenderPath.h"

#include <dirent.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstring>

#if QF_HAVE_X11
#include <X11/Xlib.h>
#endif

namespace engine::backend {
namespace {

std::string Lower(const char* text) {
    std::string s = text ? text : "";
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

// Mesa's own reading of its yes-or-no variables: anything else is its default, no.
bool MesaSaysTrue(const char* value) {
    const std::string v = Lower(value);
    return v == "1" || v == "y" || v == "yes" || v == "t" || v == "true";
}

#if defined(__linux__)
// A device node that GL can render on: a DRM render node, or NVIDIA's own driver.
bool HasGpuDevice() {
    if (DIR* dri = opendir("/dev/dri")) {
        bool found = false;
        while (dirent* e = readdir(dri))
            if (std::strncmp(e->d_name, "renderD", 7) == 0) found = true;
        closedir(dri);
        if (found) return true;
    }
    return access("/dev/nvidiactl", F_OK) == 0 || access("/dev/nvidia0", F_OK) == 0;
}

#if QF_HAVE_X11
// Whether the X server lets its clients render directly (DRI3, DRI2, or NVIDIA's GLX); without,
// GL goes through the server's own software rasteriser.
bool XOffersDirectRendering() {
    Display* display = XOpenDisplay(nullptr);
    if (!display) return true;  // let GL itself find out
    int count = 0;
    bool direct = false;
    if (char** names = XListExtensions(display, &count)) {
        for (int i = 0; i < count; ++i)
            for (const char* want : {"DRI3", "DRI2", "NV-GLX"})
                if (std::strcmp(names[i], want) == 0) direct = true;
        XFreeExtensionList(names);
    }
    XCloseDisplay(display);
    return direct;
}
#endif

// The signs that need no GL context; the reason when they say software.
bool CheapSignsOfSoftwareGl(std::string& reason) {
    reason = SoftwareGlAskedFor(SDL_getenv("LIBGL_ALWAYS_SOFTWARE"), SDL_getenv("GALLIUM_DRIVER"));
    if (!reason.empty()) return true;
    const std::string driver = Lower(SDL_GetCurrentVideoDriver());
    if (driver != "x11" && driver != "wayland" && driver != "kmsdrm" && driver != "offscreen")
        return false;
    if (!HasGpuDevice()) {
        reason = "no GPU device (no /dev/dri/renderD*, no /dev/nvidia*)";
        return true;
    }
#if QF_HAVE_X11
    if (driver == "x11" && !XOffersDirectRendering()) {
        reason = "the X server offers no direct rendering (no DRI3, DRI2 or NV-GLX)";
        return true;
    }
#endif
    return false;
}
#else
bool CheapSignsOfSoftwareGl(std::string&) {
    return false;
}
#endif

}  // namespace

bool SaysYes(const char* value) {
    const std::string v = Lower(value);
    return v == "1" || v == "true" || v == "yes" || v == "on";
}

std::string SoftwareGlAskedFor(const char* libglAlwaysSoftware, const char* galliumDriver) {
    if (!MesaSaysTrue(libglAlwaysSoftware)) return "";
    // Mesa reads GALLIUM_DRIVER only on the path this asks for, to pick its driver by exact
    // name: alone it asks nothing. Two of those draw on a GPU elsewhere (WSL's Direct3D 12, a
    // virgl host), so there GL itself has to tell.
    const std::string gallium = galliumDriver ? galliumDriver : "";
    if (gallium == "d3d12" || gallium == "virpipe") return "";
    std::string reason = "LIBGL_ALWAYS_SOFTWARE=" + std::string(libglAlwaysSoftware);
    if (!gallium.empty()) reason += ", GALLIUM_DRIVER=" + gallium;
    return reason;
}

PathChoice ChooseRenderPath() {
    const auto t0 = std::chrono::steady_clock::now();
    PathChoice choice;
    const std::string named = Lower(SDL_getenv("QUILLFEN_RENDERER"));
    if (named == "software" || named == "gpu") {
        choice.path = named == "software" ? RenderPath::Software : RenderPath::Gpu;
        choice.forced = true;
        choice.reason = "QUILLFEN_RENDERER=" + named;
    } else {
        if (!named.empty())
            std::fprintf(stderr,
                         "app: QUILLFEN_RENDERER=%s is neither gpu nor software; choosing by "
                         "the machine\n",
                         named.c_str());
        if (Lower(SDL_GetCurrentVideoDriver()) == "dummy") {
            choice.path = RenderPath::Software;
            choice.reason = "the dummy video driver has no GL";
        } else if (CheapSignsOfSoftwareGl(choice.reason)) {
            choice.path = RenderPath::Software;
        } else {
            choice.reason = "a GPU device and direct rendering";
        }
    }
    choice.costMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    return choice;
}

bool GlRendersInSoftware(SDL_Renderer* renderer, std::string& reason) {
    SDL_RendererInfo info;
    if (!renderer || SDL_GetRendererInfo(renderer, &info) != 0 ||
        std::strncmp(info.name, "opengl", 6) != 0)
        return false;
    using GetString = const unsigned char* (*)(unsigned);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    constexpr unsigned kGlRenderer = 0x1F01;
    const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
    const std::string gl = Lower(reinterpret_cast<const char*>(name));
    bool soft = gl.rfind("swr", 0) == 0;  // Mesa's SWR
    for (const char* cpu : {"llvmpipe", "softpipe", "software rasterizer", "swrast"})
        soft = soft || gl.find(cpu) != std::string::npos;
    if (soft) {
        reason = "GL renders with " + std::string(reinterpret_cast<const char*>(name));
        return true;
    }
    return false;
}

void SayRenderPath(const PathChoice& choice) {
    if (!SaysYes(SDL_getenv("QUILLFEN_RENDERER_VERBOSE"))) return;
    std::fprintf(stderr, "app: renderer: %s (%s; decided in %.2f ms)\n",
                 choice.path == RenderPath::Software
                     ? "software, SDL's own into the window's framebuffer"
                     : "GPU, through GL",
                 choice.reason.c_str(), choice.costMs);
}

}  // namespace engine::backend

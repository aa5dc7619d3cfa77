// Preloaded into a program that draws through SDL or GLX (LD_PRELOAD), it watches the calls that
// present a frame (SDL_RenderPresent, SDL_GL_SwapWindow, glXSwapBuffers, and the window
// framebuffer's SDL_UpdateWindowSurface and SDL_UpdateWindowSurfaceRects), so that any two
// programs are measured the same way from outside:
//   QF_CLOCK_OUT=FILE         where the figures go (appended, one "key value" a line)
//   QF_CLOCK_LAUNCHED_NS=T    CLOCK_REALTIME at the launch: the first present is timed from it
//   QF_CLOCK_FROM=N QF_CLOCK_FRAMES=M   process CPU, wall time and the presents between the
//                             N-th present and M presents later; then the program exits
//   QF_CLOCK_SERIES=FILE      also every present's process CPU and wall time, so that any
//                             stretch can be cut from it afterwards: "present N CPU_MS WALL_MS
//                             REAL_MS" a line (CPU and wall since the first present, REAL_MS
//                             CLOCK_REALTIME), then "peak_rss_mb X"; written when the program
//                             exits or the stretch ends
// The figures: "first_present_ms", "frames", "cpu_ms_per_frame", "wall_ms_per_frame",
// "peak_rss_mb" (the process's high-water mark when the measuring ends).
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

static long presents = 0;
static double cpu0, wall0;

// The series: one entry a present, kept in memory and written once, so that writing costs the
// presents nothing.
typedef struct {
    double cpu, wall, real;
} Sample;
static Sample* series = NULL;
static long seriesCap = 0;
static double seriesCpu0, seriesWall0;

static double Ms(clockid_t id) {
    struct timespec t;
    clock_gettime(id, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

static long Env(const char* name, long fallback) {
    const char* v = getenv(name);
    return v ? atol(v) : fallback;
}

static double PeakRssMb(void) {
    FILE* f = fopen("/proc/self/status", "r");
    char line[256];
    double kb = 0;
    while (f && fgets(line, sizeof line, f))
        if (sscanf(line, "VmHWM: %lf", &kb) == 1) break;
    if (f) fclose(f);
    return kb / 1024;
}

static void Report(const char* fmt, double v) {
    const char* out = getenv("QF_CLOCK_OUT");
    FILE* f = out ? fopen(out, "a") : stderr;
    if (!f) return;
    fprintf(f, fmt, v);
    fputc('\n', f);
    if (out) fclose(f);
}

static void Record(void) {
    if (!getenv("QF_CLOCK_SERIES")) return;
    if (presents > seriesCap) {
        const long cap = seriesCap ? seriesCap * 2 : 4096;
        Sample* grown = realloc(series, (size_t)cap * sizeof *grown);
        if (!grown) return;
        series = grown;
        seriesCap = cap;
    }
    const double cpu = Ms(CLOCK_PROCESS_CPUTIME_ID), wall = Ms(CLOCK_MONOTONIC);
    if (presents == 1) {
        seriesCpu0 = cpu;
        seriesWall0 = wall;
    }
    series[presents - 1] = (Sample){cpu - seriesCpu0, wall - seriesWall0, Ms(CLOCK_REALTIME)};
}

static void WriteSeries(void) {
    const char* path = getenv("QF_CLOCK_SERIES");
    FILE* f = path && series ? fopen(path, "w") : NULL;
    if (!f) return;
    const long n = presents < seriesCap ? presents : seriesCap;
    for (long i = 0; i < n; ++i)
        fprintf(f, "present %ld %.3f %.3f %.3f\n", i + 1, series[i].cpu, series[i].wall,
                series[i].real);
    fprintf(f, "peak_rss_mb %.1f\n", PeakRssMb());
    fclose(f);
}

__attribute__((destructor)) static void AtExit(void) {
    WriteSeries();
}

static void Presented(void) {
    ++presents;
    Record();
    if (presents == 1) {
        const long long launched =
            atoll(getenv("QF_CLOCK_LAUNCHED_NS") ? getenv("QF_CLOCK_LAUNCHED_NS") : "0");
        if (launched > 0) Report("first_present_ms %.3f", Ms(CLOCK_REALTIME) - launched / 1e6);
    }
    const long from = Env("QF_CLOCK_FROM", 0), frames = Env("QF_CLOCK_FRAMES", 0);
    if (frames <= 0) return;
    if (presents == from) {
        cpu0 = Ms(CLOCK_PROCESS_CPUTIME_ID);
        wall0 = Ms(CLOCK_MONOTONIC);
    } else if (presents == from + frames) {
        Report("frames %.0f", (double)frames);
        Report("cpu_ms_per_frame %.3f", (Ms(CLOCK_PROCESS_CPUTIME_ID) - cpu0) / frames);
        Report("wall_ms_per_frame %.3f", (Ms(CLOCK_MONOTONIC) - wall0) / frames);
        Report("peak_rss_mb %.1f", PeakRssMb());
        WriteSeries();
        _exit(0);
    }
}

typedef struct SDL_Renderer SDL_Renderer;
typedef struct SDL_Window SDL_Window;
typedef struct _XDisplay Display;

#define VOID_FORWARD(name, params, args)                       \
    void name params {                                         \
        static void(*real) params = NULL;                      \
        if (!real) *(void**)(&real) = dlsym(RTLD_NEXT, #name); \
        Presented();                                           \
        real args;                                             \
    }

#define INT_FORWARD(name, params, args)                        \
    int name params {                                          \
        static int(*real) params = NULL;                       \
        if (!real) *(void**)(&real) = dlsym(RTLD_NEXT, #name); \
        Presented();                                           \
        return real args;                                      \
    }

VOID_FORWARD(SDL_RenderPresent, (SDL_Renderer * r), (r))
// SDL's own calls of these (its software renderer presenting) do not come through here.
INT_FORWARD(SDL_UpdateWindowSurface, (SDL_Window * w), (w))
INT_FORWARD(SDL_UpdateWindowSurfaceRects, (SDL_Window * w, const void* rects, int n), (w, rects, n))
VOID_FORWARD(SDL_GL_SwapWindow, (SDL_Window * w), (w))
VOID_FORWARD(glXSwapBuffers, (Display * d, unsigned long drawable), (d, drawable))

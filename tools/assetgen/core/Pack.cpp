#include "Pack.h"

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb_rect_pack.h>

#include <algorithm>
#include <cstdint>

namespace assetgen {
namespace {

// Packs at one sheet width with unlimited height; the used extent, or nullopt when some region
// is wider than the sheet or the column grows past maxSide.
std::optional<PackedSheet> PackAtWidth(const std::vector<PackSize>& sizes, int padding, int width,
                                       int maxSide) {
    std::vector<stbrp_rect> rects(sizes.size());
    for (size_t i = 0; i < sizes.size(); ++i) {
        rects[i].id = static_cast<int>(i);
        rects[i].w = sizes[i].width + padding;
        rects[i].h = sizes[i].height + padding;
    }
    // The right and bottom edges need no padding, so the target is that much larger.
    const int targetW = width + padding;
    const int targetH = maxSide + padding;
    std::vector<stbrp_node> nodes(static_cast<size_t>(targetW));
    stbrp_context ctx;
    stbrp_init_target(&ctx, targetW, targetH, nodes.data(), targetW);
    stbrp_setup_heuristic(&ctx, STBRP_HEURISTIC_Skyline_BL_sortHeight);
    if (!stbrp_pack_rects(&ctx, rects.data(), static_cast<int>(rects.size()))) return std::nullopt;

    PackedSheet sheet;
    sheet.positions.resize(sizes.size());
    for (const stbrp_rect& r : rects) {
        const PackSize& s = sizes[static_cast<size_t>(r.id)];
        sheet.positions[static_cast<size_t>(r.id)] = {r.x, r.y};
        sheet.width = std::max(sheet.width, r.x + s.width);
        sheet.height = std::max(sheet.height, r.y + s.height);
    }
    return sheet;
}

}  // namespace

std::optional<PackedSheet> PackRegions(const std::vector<PackSize>& sizes, int padding,
                                       int maxSide) {
    if (sizes.empty()) return PackedSheet{1, 1, {}};
    int widest = 0;
    int64_t area = 0;
    for (const PackSize& s : sizes) {
        if (s.width <= 0 || s.height <= 0 || s.width > maxSide || s.height > maxSide)
            return std::nullopt;
        widest = std::max(widest, s.width);
        area += int64_t(s.width + padding) * (s.height + padding);
    }
    // Try the widest region's width and every width of the form 2^k or 1.5 x 2^k that can hold
    // it, and keep the sheet with the shortest longest side (what a GPU limits), then the
    // smallest area.
    std::vector<int> widths{widest};
    for (int w = 64; w <= maxSide; w *= 2)
        for (int candidate : {w, w + w / 2})
            if (candidate > widest && candidate <= maxSide) widths.push_back(candidate);
    std::optional<PackedSheet> best;
    auto score = [](const PackedSheet& s) {
        return std::make_pair(std::max(s.width, s.height), int64_t(s.width) * s.height);
    };
    for (int w : widths) {
        if (int64_t(w) * maxSide < area) continue;
        std::optional<PackedSheet> sheet = PackAtWidth(sizes, padding, w, maxSide);
        if (sheet && (!best || score(*sheet) < score(*best))) best = std::move(sheet);
    }
    return best;
}

}  // namespace assetgen

/*
 * Keeps one list per kind of spec, which the Register functions append to and the getters hand out
 * as name-sorted copies, leaving the stored order untouched.
 */
#include "Registry.h"

#include <algorithm>

namespace assetgen {
namespace {

template <class T>
std::vector<T>& Store() {
    // Built on first use, so a registration running during another source file's static
    // initialisation still finds a constructed list.
    static std::vector<T> items;
    return items;
}

template <class T, class Key>
std::vector<T> Sorted(Key key) {
    std::vector<T> v = Store<T>();
    std::sort(v.begin(), v.end(), [&](const T& a, const T& b) { return key(a) < key(b); });
    return v;
}

}  // namespace

void RegisterAtlas(AtlasSpec spec) { Store<AtlasSpec>().push_back(std::move(spec)); }
void RegisterPicture(PictureSpec spec) { Store<PictureSpec>().push_back(std::move(spec)); }
void RegisterSound(SoundSpec spec) { Store<SoundSpec>().push_back(std::move(spec)); }

std::vector<AtlasSpec> Atlases() {
    return Sorted<AtlasSpec>([](const AtlasSpec& s) { return s.stem; });
}
std::vector<PictureSpec> Pictures() {
    return Sorted<PictureSpec>([](const PictureSpec& s) { return s.name; });
}
std::vector<SoundSpec> Sounds() {
    return Sorted<SoundSpec>([](const SoundSpec& s) { return s.name; });
}

}  // namespace assetgen

// Every mission's whole record, at two screen sizes and a fixed random seed, against the digest
// it had when the level scripts were last known right: any change to any field of any entry, the
// random segment included, or to a count, shows here.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/Random.h"
#include "gLevel/LevelDesign.h"
#include "gLevel/LevelRecord.h"
#include "gLevel/LevelScripts.h"
#include "level/LevelTestSupport.h"

namespace {

// Rebuilds 120 missions, six on each of planets 1 to 20, at two screen widths, and compares a
// 64-bit digest of each record with the one stored in kHeld. RecordDigest sets the screen, seeds
// the shared generator, runs the mission's script and feeds the record's lists and counts to a
// fresh Digest. The seed, the order of the fields and the form in which values are fed are all
// baked into the stored numbers, so a change to one of them calls for a new table. A second test
// shows that the seed reaches the digest.
constexpr uint64_t kSeed = 20261226;

// FNV-1a over the bytes of every value, each list preceded by its length.
class Digest {
  public:
    // Carries on from the h the last call left, so two calls give the same result as one over the
    // joined bytes. Boundaries between values are thus not hashed by themselves, and n = 0 leaves
    // h as it was.
    void Bytes(const void* p, size_t n) {
        // Unsigned matters: a signed char of 0x80 or more would be sign-extended in the xor and
        // disturb the upper bits of h as well.
        const auto* b = static_cast<const unsigned char*>(p);
        for (size_t i = 0; i < n; ++i) {
            // The xor comes before the multiplication; the other way round is plain FNV-1 and
            // gives other digests.
            h ^= b[i];
            // The 64-bit FNV prime. The product wraps modulo 2^64, which is well defined for an
            // unsigned type.
            h *= 0x100000001b3ULL;
        }
    }
    // Widens to 64 bits first, so a value feeds eight bytes whatever integer type it came from.
    // They go in the machine's own byte order.
    void Int(int64_t v) { Bytes(&v, sizeof v); }
    // Hashes the exact bit pattern, with no tolerance: a change in the last bit of a position
    // alters the digest, and so does 0.0 becoming -0.0.
    void Real(double v) {
        uint64_t bits;
        // Copying the bits is the well-defined way to read a double as an integer; a pointer cast
        // would break the aliasing rules.
        std::memcpy(&bits, &v, sizeof bits);
        Bytes(&bits, sizeof bits);
    }
    // Picks the feeding method from the element type at compile time, so one template serves the
    // coordinates, the codes and the names.
    template <typename T>
    void List(const std::vector<T>& list) {
        // Without the length, the lists {1, 2} and {3} would feed the same bytes as {1} and {2,
        // 3}, and an entry moved from one list to the next could go unseen.
        Int(static_cast<int64_t>(list.size()));
        for (const T& v : list) {
            // Has to be caught before the last branch, where a double would convert silently to an
            // integer and 0.5 would be hashed as 0.
            if constexpr (std::is_same_v<T, double>) {
                Real(v);
            } else if constexpr (std::is_same_v<T, std::string>) {
                // The length keeps neighbouring names apart: "ab", "c" and "a", "bc" have the same
                // characters in a row.
                Int(static_cast<int64_t>(v.size()));
                Bytes(v.data(), v.size());
            } else {
                Int(v);
            }
        }
    }
    // Starts at the 64-bit FNV offset basis. It is both running state and result, so one Digest
    // serves one record.
    uint64_t h = 0xcbf29ce484222325ULL;
};

// Builds one mission from a known state and boils it down to one number. Planet and mission count
// from 1.
uint64_t RecordDigest(int32_t width, int32_t height, int32_t planet, int32_t mission,
                      uint64_t seed = kSeed) {
    // Comes before the script is made, because the positions are worked out from the screen's
    // size.
    ScreenScope screen(width, height);
    // The generator is shared by the whole program. Seeding it on each call makes the digest
    // independent of the missions built earlier, so the order of the tests does not matter.
    engine::Random::Seed(seed);
    // The factory counts planets from 0: planet 1 is index 0.
    std::unique_ptr<LevelDesign> script = MakeLevelScript(planet - 1);
    // A fatal assertion cannot be used in a function that returns a value, so the failure is
    // recorded and 0 returned. No digest in kHeld is 0, so the comparison fails as well, and the
    // loop goes on.
    if (!script) {
        ADD_FAILURE() << "no script for planet " << planet;
        return 0;
    }
    RunMission(*script, mission);
    // Taken before CleanUp; from here on the digest reads only this local record.
    const LevelRecord r = script->TakeRecord();
    script->CleanUp();
    Digest d;
    // The order of these calls is part of the stored digests. A field newly added to LevelRecord
    // is not watched until it is fed here, and feeding it changes the whole table.
    d.List(r.obsX);
    d.List(r.obsY);
    d.List(r.obsSpeedX);
    d.List(r.obsRotateSpeed);
    d.List(r.obsType);
    d.List(r.obsMoveTypeY);
    d.List(r.obsFrameRate);
    d.List(r.obsName);
    // The counts are fed besides the lists, so a shifted segment border shows even when the
    // entries are the same.
    d.Int(r.numOfObs);
    d.Int(r.randomStartNum);
    d.Int(r.randomEndNum);
    d.Int(r.alienCount);
    return d.h;
}

// One mission with its two expected digests.
struct Held {
    int32_t planet, mission;
    uint64_t at960, at1136;  // 960 x 640 and 1136 x 640
};

// clang-format off
const Held kHeld[] = {
    { 1, 1, 0xb322d4bffe8d3c58ULL, 0x0178e400723c573eULL},
    { 1, 2, 0x9b11b6ba1700720bULL, 0x73b8b0bed7e9128cULL},
    { 1, 3, 0x50a69ca0c6bd795bULL, 0x93ca66b1fe453707ULL},
    { 1, 4, 0xeaf843dad163a004ULL, 0xc809c681a5e57ba0ULL},
    { 1, 5, 0x37499872dc1d01f1ULL, 0x2d1fb2b286a7dd2dULL},
    { 1, 6, 0xe9539c810d95731aULL, 0x7c2f5cd28bdc3850ULL},
    { 2, 1, 0x427832824025448bULL, 0x6e5be302e9f843ffULL},
    { 2, 2, 0xd8a245ea5b8ce0b3ULL, 0x1e4f4af2783afc5fULL},
    { 2, 3, 0x3080ea5e54bec13cULL, 0x098e9c31194a7d3bULL},
    { 2, 4, 0x9322ad0760e01578ULL, 0xcde98c929e6ea6afULL},
    { 2, 5, 0xbef3f74539b7fcc7ULL, 0x8d2c3f530585b17fULL},
    { 2, 6, 0xf91862edb99b90daULL, 0x4ef4c3a5a90bca45ULL},
    { 3, 1, 0x066b7eb57b8b0efcULL, 0x5dd1353c427090e1ULL},
    { 3, 2, 0x37bc57ed03a13a67ULL, 0xe0b177d7c640bc3eULL},
    { 3, 3, 0x612797f80d6a4c83ULL, 0xae1b81b7f60bd950ULL},
    { 3, 4, 0x0e5a458e58fa1112ULL, 0x9870d5107c535771ULL},
    { 3, 5, 0x54fd438756351ec7ULL, 0x68cbcfbdb33f886bULL},
    { 3, 6, 0xec92695eb873ea57ULL, 0xc16f5f4aad4305edULL},
    { 4, 1, 0x68cc9de7054a6990ULL, 0x83ad4391c7c98340ULL},
    { 4, 2, 0xcbd39ff5ef3b256bULL, 0xe69cc4094e602f14ULL},
    { 4, 3, 0x9dd60544e7dbda2cULL, 0x15c0aa096c99cae7ULL},
    { 4, 4, 0xccba8ca496f0cd92ULL, 0x5c68151e70f47c36ULL},
    { 4, 5, 0xffff3cb975790e0eULL, 0x69044e3f1f1533b3ULL},
    { 4, 6, 0x59eee812280fc6d6ULL, 0xdd014b2972e91866ULL},
    { 5, 1, 0x26b520222cc2bc8eULL, 0x999ac83d659a3c37ULL},
    { 5, 2, 0x7df29229e62f0b52ULL, 0xcb18cf5adccfae5eULL},
    { 5, 3, 0x71cd97dfbee8e24dULL, 0x9043c57185d904acULL},
    { 5, 4, 0x164e75cb1f01c779ULL, 0x80721fe5919c7c9bULL},
    { 5, 5, 0x1304996568b6b403ULL, 0xdcd4d61ddddccc7cULL},
    { 5, 6, 0x69f5064b241b87a2ULL, 0x0bdeadfc78fc717aULL},
    { 6, 1, 0x385ceac39094a1ddULL, 0x10fcf08c0064f2f3ULL},
    { 6, 2, 0xb0fcbc9ab4adaa06ULL, 0xb22ebc53a59f07b5ULL},
    { 6, 3, 0x45274434ed4ca88dULL, 0xa68d2fd41b53d812ULL},
    { 6, 4, 0xda1bb0e6307f13d7ULL, 0x2210960cfd14f34cULL},
    { 6, 5, 0xe92b6b700227a3f2ULL, 0x532b8ddea74633a2ULL},
    { 6, 6, 0xe9c94b3401c6d072ULL, 0xac3274a6e50e3c13ULL},
    { 7, 1, 0x6828fab54258acc0ULL, 0x6e37daa080f2324cULL},
    { 7, 2, 0x63653402f2b51767ULL, 0x85b82cff42b815fbULL},
    { 7, 3, 0x14263fad3bab4311ULL, 0xafba5ba942eb04e9ULL},
    { 7, 4, 0x6b6728437ae5b164ULL, 0xb5c94b32c1213a97ULL},
    { 7, 5, 0x91cd74141d73ef33ULL, 0xb4abebd9999abcbeULL},
    { 7, 6, 0x32dc912f2626acacULL, 0xe66e7338e8a5afdcULL},
    { 8, 1, 0xaa598f3ec586d16bULL, 0x3ef52757c2e109a6ULL},
    { 8, 2, 0xc309f0558d9d1058ULL, 0xbfeaa951ab286731ULL},
    { 8, 3, 0x39ce7d28f3116b1eULL, 0xc6a3815388d010c5ULL},
    { 8, 4, 0xc8090f4b5adca6a6ULL, 0x2ae81f136a5edac0ULL},
    { 8, 5, 0xecc685f5f2099dfbULL, 0x4f0556e9c2a2dea4ULL},
    { 8, 6, 0x1a3b790420413ac2ULL, 0x02668d39aa4a431bULL},
    { 9, 1, 0xb5f67e3972dfd761ULL, 0x2fdff01e28bf8464ULL},
    { 9, 2, 0x0cd8f6a0d4ef243cULL, 0x8532d2ae57e79363ULL},
    { 9, 3, 0xe1a9b649ff255620ULL, 0x2743f4201a3799a0ULL},
    { 9, 4, 0x81b0a80128e685d9ULL, 0xe2df8dc4b0b618e3ULL},
    { 9, 5, 0x3203daa53a1d92feULL, 0xd34852f7f779822bULL},
    { 9, 6, 0x11c1ad0420ae1967ULL, 0x9b037c4c260fd6bcULL},
    {10, 1, 0x28911387d5980552ULL, 0x957712f25d015422ULL},
    {10, 2, 0x6660ada235b8af93ULL, 0x5f0f8f58c324d0c1ULL},
    {10, 3, 0xcfa49543c4a603b4ULL, 0x6dfd96514e6d1832ULL},
    {10, 4, 0xf7ed5fcff1283fe3ULL, 0x9698e773485164eaULL},
    {10, 5, 0x70dbac4f794b9bc2ULL, 0x920e4c4519458599ULL},
    {10, 6, 0x85d61e680137b61cULL, 0x19317a49ec3f01eeULL},
    {11, 1, 0x6b7330d0c1df21a9ULL, 0x399f3ff7d0bc5234ULL},
    {11, 2, 0x5f3183f1fb399d04ULL, 0x3413a08d850442c3ULL},
    {11, 3, 0x86cc93d28269563bULL, 0xb6347040122b96bfULL},
    {11, 4, 0xcfb396deae5ad958ULL, 0x2d862d81b0be809aULL},
    {11, 5, 0x29d5f434cba96d41ULL, 0x0cd83a8b9f45e1edULL},
    {11, 6, 0xdb7bce1050363c36ULL, 0x7d47a101d7218233ULL},
    {12, 1, 0x5fa27a2c10102f4eULL, 0x0d2bd3fcd0b8038bULL},
    {12, 2, 0x142974d4d4a9ca09ULL, 0x8e50a0d37cb9e25bULL},
    {12, 3, 0x6230a7955dc524efULL, 0xa75eac926948004bULL},
    {12, 4, 0x1ab1e8ee5070edf1ULL, 0xa49d726123bf5ec0ULL},
    {12, 5, 0xa157639aec74a209ULL, 0x70447710266a2140ULL},
    {12, 6, 0x20775b2a905c048bULL, 0x9af2ba7cc13ca6a2ULL},
    {13, 1, 0xe4c6beed7ee90870ULL, 0x3ab93f6ac1193a91ULL},
    {13, 2, 0x3290b82e766142ccULL, 0x5deb7febd9838416ULL},
    {13, 3, 0x2e7c281cba66757aULL, 0xec6f380e6a7c12a9ULL},
    {13, 4, 0x894447561d87601dULL, 0x5d94d97870fb3f50ULL},
    {13, 5, 0x2889cc03860d649bULL, 0xd9dd6ff417b6c91fULL},
    {13, 6, 0x3ef5391c390ee4e2ULL, 0x99a841fd922b674cULL},
    {14, 1, 0xfb83f0070d0e10fdULL, 0x726fad365e3518bdULL},
    {14, 2, 0x010d0fc04bf7031aULL, 0x17d9fc4a9893352dULL},
    {14, 3, 0x46a6dce1e1eb3578ULL, 0xba4497df2ba819afULL},
    {14, 4, 0xe70868f42e6ddfe3ULL, 0xbd79d1f1deb47bdaULL},
    {14, 5, 0x2cbef49548e91763ULL, 0x5164f36581d958dcULL},
    {14, 6, 0xad8acd1c6805b984ULL, 0x07fc6d36dd2e4529ULL},
    {15, 1, 0x4a45440d6b84cfabULL, 0x1838c4bd9ce2ba24ULL},
    {15, 2, 0x196a76f4048d1489ULL, 0xf3ef2be30199bfefULL},
    {15, 3, 0x075910894bbdb878ULL, 0x227e7b0b35f03a91ULL},
    {15, 4, 0x918461b9892f69c4ULL, 0x70eca6aca042e809ULL},
    {15, 5, 0xbf9bfda3acd19e53ULL, 0xf1b3be54d29c7cbcULL},
    {15, 6, 0x6103820b80906443ULL, 0x2fc05be540bb1f49ULL},
    {16, 1, 0x80d9374e0f5c98f6ULL, 0xc4f2696703f5b95aULL},
    {16, 2, 0x150f28fa73069e7eULL, 0x390134716defde2bULL},
    {16, 3, 0x9f6f0df33d8990baULL, 0x72c0e5fa56dc7231ULL},
    {16, 4, 0x1e90745e201898d3ULL, 0x0b0d9b8a63698512ULL},
    {16, 5, 0x2df4549dfe714854ULL, 0xbc53ad092ebb81d7ULL},
    {16, 6, 0xf5c01f1aaedc0545ULL, 0xe43a4566033c1a06ULL},
    {17, 1, 0x4ddc1d441627b786ULL, 0x2bf16ea9ba25c48fULL},
    {17, 2, 0xb7a339d812c085c4ULL, 0xe3465936ddb749a5ULL},
    {17, 3, 0xed86f3238dfb8ea7ULL, 0x5a32eebffc4c73b9ULL},
    {17, 4, 0xc239f6dca8990e5eULL, 0xee1dc8cf8daf3a85ULL},
    {17, 5, 0x87d162eaf89e4c7eULL, 0x96e0dac6be2e1028ULL},
    {17, 6, 0x5056c4351ed4bb9fULL, 0x3aa94ece29f31915ULL},
    {18, 1, 0x2346e0e2cad38c70ULL, 0x74b3313cb9afcdaaULL},
    {18, 2, 0xf1050d5ce33840c2ULL, 0x3f3cfc63b05acb4aULL},
    {18, 3, 0xdacdd93009bf7be2ULL, 0x88dd049ac2e03490ULL},
    {18, 4, 0x80101cd68cb56405ULL, 0xc5b5dfb5bca350d2ULL},
    {18, 5, 0xbcffb67eb1e7696cULL, 0xfe9660ed3d647b65ULL},
    {18, 6, 0x2764df75a2d3ba99ULL, 0xa2f1d1d32590fb41ULL},
    {19, 1, 0x4a055c23d2162a78ULL, 0x93c5475afc6538b0ULL},
    {19, 2, 0x16a4a491640e6c3aULL, 0x89e1afcf98b17c75ULL},
    {19, 3, 0x429b584ea2393051ULL, 0xc3b10679fd4d21c8ULL},
    {19, 4, 0x91686f1ade53e831ULL, 0xa0a6a2f2cebfdc33ULL},
    {19, 5, 0x9dcd0a52c56a5f33ULL, 0x68ddcd94b5f7f19cULL},
    {19, 6, 0x07f6830c5ccf998aULL, 0x8fd8771a7c96a6b8ULL},
    {20, 1, 0x2bfb60acecf039d6ULL, 0x64583d281462d546ULL},
    {20, 2, 0x7665de219fc39c68ULL, 0x750e7ff38cda1089ULL},
    {20, 3, 0x7acc79442c4db588ULL, 0xa97ee6369cc04b52ULL},
    {20, 4, 0x64d7a2845effb459ULL, 0xbc5af3e45fd7c1dbULL},
    {20, 5, 0xb2b26a1e0b31df8dULL, 0x5e4197fde8af39e0ULL},
    {20, 6, 0x715071ada3e80849ULL, 0x9fe0eb0672917d5dULL},
};
// clang-format on

TEST(RecordDigest, EveryMissionKeepsItsRecord) {
    // Guards the table itself: 20 planets with six missions each. If rows were lost, the loop
    // would still pass with fewer missions checked.
    ASSERT_EQ(std::size(kHeld), 120u);
    for (const Held& m : kHeld) {
        // Expectations, not assertions, so one run lists all the missions that changed. A mission
        // that differs at one width only points to something that depends on the width.
        EXPECT_EQ(RecordDigest(960, 640, m.planet, m.mission), m.at960)
            << "mission " << m.planet << "-" << m.mission << " at 960 x 640";
        EXPECT_EQ(RecordDigest(1136, 640, m.planet, m.mission), m.at1136)
            << "mission " << m.planet << "-" << m.mission << " at 1136 x 640";
    }
}

// The seed fixes the random segment, and the digest holds it: the same seed gives the same digest,
// another seed another one.
TEST(RecordDigest, HoldsTheRandomSegment) {
    // Two calls in a row must agree, which shows that nothing carries over from one build to the
    // next. Without this, the inequality below could hold for that reason alone.
    EXPECT_EQ(RecordDigest(960, 640, 7, 4, kSeed), RecordDigest(960, 640, 7, 4, kSeed));
    EXPECT_NE(RecordDigest(960, 640, 7, 4, kSeed), RecordDigest(960, 640, 7, 4, kSeed + 1));
}

}  // namespace

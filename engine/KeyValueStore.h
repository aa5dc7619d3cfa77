#pragma once
// A named key-value object on disk: a flat JSON object of plain values in the store's folder.
// Reading is bounded and never blocks, and a flush never waits for another program. A flush that
// has the folder's lock reads the file again, lays this store's changes over it (where another
// program saved a key meanwhile, the owner's merge rule for it decides), writes a temporary file
// of its own, syncs it and renames it over the old one, never larger than its reader takes. One
// that finds the lock taken writes its changes whole to a file of its own beside the store's
// (<file>.pending.<id>) instead; every read lays such files over the store's file by the same
// rules, and the next flush with the lock folds them into it and removes them, each counted once.
// A file that cannot be read is kept aside as <file>.bad and reads as empty. A flush that fails
// is said once per cause on stderr, and the changes stay in memory for the next Open until a
// flush succeeds. One open store per name in a process.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

namespace engine {

class KeyValueStore {
  public:
    // Far above any real object; a larger file is not read but kept aside, and a flush never
    // writes one.
    static constexpr std::size_t kMaxFileBytes = 64 * 1024;
    // Values are plain; a nested value is dropped, and one nested deeper than this makes the
    // whole file unreadable.
    static constexpr int kMaxDepth = 16;
    // The text key of the store's file that names the pending files already folded into it,
    // until they are gone; never left out of a flush.
    static constexpr const char* kFoldedKey = "pendingFolded";

    // Read: a look at the values; the lock is tried only for the moment a flush writes.
    // Update: the lock is tried at Open and, when had, held to Close, so that no other program
    // saves between what this store reads and what it writes. Neither waits for it.
    enum class Access { Read, Update };

    // The moments of a flush, for a test that stops the process at each.
    enum class Step {
        Synced,          // the store's new file written and synced, not yet renamed
        Renamed,         // the new file in place and the folder synced
        Removed,         // one folded pending file removed
        PendingSynced,   // a pending file written and synced under its part name
        PendingRenamed,  // the pending file in place and the folder synced
    };

    // What a flush keeps of a key this store changed when another program saved another value
    // of it since this store read the file.
    enum class Merge {
        Mine,        // this store's value: the rule of every key without one
        Higher,      // the higher integer
        Added,       // the file's integer plus what this store added since it read it, and never
                     // below this store's own
        HigherEach,  // per character, the later one in `order` (one outside it comes below all)
    };
    struct MergeRule {
        Merge merge = Merge::Mine;
        std::string order;
    };

    // The folder that holds every store; empty keeps them in memory only. Also forgets the
    // values held back by failed flushes and which failures were said.
    static void SetFolder(const std::string& path);
    // The user's per-application preference folder, made when absent. When it cannot be made
    // it says so and keeps every store in memory only (never in the working directory); false.
    static bool UsePreferenceFolder(const std::string& org, const std::string& app);
    static const std::string& Folder();
    // The store's file, or empty when stores live in memory only.
    static std::string PathOf(const std::string& name);

    KeyValueStore();
    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    // The keys its owner reads. A flush whose file would pass kMaxFileBytes leaves out values
    // of other keys first, then of these, the largest first and only as many as it takes, and
    // says which; kept across Open.
    void SetOwnKeys(std::set<std::string> keys);
    // By key; kept across Open.
    void SetMergeRules(std::map<std::string, MergeRule> rules);
    // Reads the object, creating it empty when absent, with the changes of failed flushes laid
    // over it. True when the file was read or absent.
    bool Open(const std::string& name, Access access = Access::Read);
    // True when the values reached the disk; the values left out to keep the file within its
    // bound are then gone from memory too.
    bool Flush();
    void Close();
    bool IsOpen() const;

    // nullopt for an absent key or a null value. A value of another type is converted: as an
    // int, a number is cut toward zero and wrapped to 32 bits, a text holding a decimal number
    // gives that number so cut, anything else 0; as a text, a number or a truth value gives its
    // text form ("520340", "2.5", "true").
    std::optional<int32_t> GetInt(const std::string& key) const;
    std::optional<std::string> GetText(const std::string& key) const;
    void SetInt(const std::string& key, int32_t value);
    void SetText(const std::string& key, const std::string& value);

    // True when the text is a document the store reads (a flat JSON object within the bounds).
    static bool ParseDocument(const std::string& text);
    // Runs at each step of a flush (a test kills the process there).
    static void SetFlushHook(std::function<void(Step)> hook);
    // The file a bad document was moved to at the last Open, or empty.
    const std::string& keptAside() const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

}  // namespace engine

#pragma once
// A named key-value object on disk (a small JSON document in the store's folder). Flush writes
// atomically; a file that cannot be read is kept aside as <file>.bad and reads as empty.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {

class KeyValueStore {
  public:
    // The folder that holds every store; tests point it at a folder of their own.
    static void SetFolder(const std::string& path);
    // The user's per-application preference folder, made when absent.
    static void UsePreferenceFolder(const std::string& org, const std::string& app);
    static std::string Folder();
    static std::string PathOf(const std::string& name);

    KeyValueStore();
    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    // Reads the object, creating it empty when absent. True when the file was read or absent.
    bool Open(const std::string& name);
    // Writes to a temporary file, syncs it and renames it over the old one.
    bool Flush();
    void Close();
    bool IsOpen() const;

    // nullopt for an absent key, a null value or a value of another type.
    std::optional<int32_t> GetInt(const std::string& key) const;
    std::optional<std::string> GetText(const std::string& key) const;
    void SetInt(const std::string& key, int32_t value);
    void SetText(const std::string& key, const std::string& value);

    // True when the text is a document the store can read (a JSON object). For fuzzing.
    static bool ParseDocument(const std::string& text);
    // Runs between the temporary file's sync and its rename (a test kills the process there).
    static void SetFlushHook(std::function<void()> hook);
    // The file a bad document was moved to at the last Open, or empty.
    const std::string& keptAside() const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

}  // namespace engine

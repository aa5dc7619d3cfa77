#pragma once
// What any input must leave true of the two parsers that read files. Each check returns the
// promise it saw broken, or "" when the parser kept them all; the fuzzers trap on a non-empty
// answer and the replay test reports it.
#include <string>
#include <string_view>

namespace fuzz {

// The text as an atlas region descriptor: a success is sorted by name, unique, with every
// origin at or past 0 and every size above 0.
std::string CheckAtlasDescriptor(std::string_view text);

// The text as the saved-progress file in folder: opened through the store, every getter stays
// in its range, an unreadable file is kept aside byte for byte, and what a flush writes back
// is compact and reads again as the same values.
std::string CheckSavedFile(std::string_view text, const std::string& folder);

}  // namespace fuzz

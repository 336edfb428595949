/*
 * Keeps one map for the whole process from packed values to item texts; both functions lock its
 * mutex, and a found text goes out as a copy that outlives the lock.
 */
#include "host/database/item_texts.h"

#include <map>
#include <mutex>

namespace velonte {
namespace {

// The texts are copies, since a module may be unloaded.
struct ItemTexts {
    std::mutex mutex;
    std::map<std::int64_t, std::string> byStoredValue;
};

ItemTexts& KnownTexts() {
    static ItemTexts texts;
    return texts;
}

}  // namespace

void RememberItemTexts(const Enumeration& enumeration) {
    auto& [mutex, texts] = KnownTexts();
    const std::scoped_lock lock(mutex);
    // The text remembered first stays, so giving the same enumeration again changes nothing.
    for (const auto& item : enumeration.items) texts.try_emplace(enumeration.Pack(item.number), item.text);
}

std::optional<std::string> FindItemText(std::int64_t stored) {
    auto& [mutex, texts] = KnownTexts();
    const std::scoped_lock lock(mutex);
    const auto found = texts.find(stored);
    return found == texts.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace velonte

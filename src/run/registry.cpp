#include "run/registry.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "run/run_state.h"

namespace dravomant {

namespace {

namespace fs = std::filesystem;

// Longest text a value query returns whole (a 1024-byte buffer with its terminating zero).
constexpr std::size_t kMaxValueLength = 1023;

fs::path StorePath(RegistryRoot root) {
    const bool machine = root == RegistryRoot::LocalMachine;
    if (const char* dir = std::getenv("DRAVOMANT_REGISTRY_DIR"); dir && *dir) {
        return fs::path(dir) / (machine ? "machine.ini" : "user.ini");
    }
    if (machine) return "/etc/dravomant/registry.ini";
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && *config) {
        return fs::path(config) / "dravomant" / "registry.ini";
    }
    const char* home = std::getenv("HOME");
    return fs::path(home && *home ? home : ".") / ".config" / "dravomant" / "registry.ini";
}

std::string Upper(std::string text) {
    for (char& c : text) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return text;
}

std::string Trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

struct Entry {
    std::string name;
    std::string value;
};

struct Key {
    std::string path;
    std::vector<Entry> entries;
};

struct Store {
    std::vector<Key> keys;

    Key* Find(const std::string& path) {
        for (auto& key : keys) {
            if (Upper(key.path) == Upper(path)) return &key;
        }
        return nullptr;
    }
};

Store Load(RegistryRoot root) {
    Store store;
    std::ifstream in(StorePath(root), std::ios::binary);
    std::string line;
    Key* current = nullptr;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::string trimmed = Trim(line);
        if (trimmed.empty() || trimmed[0] == ';' || trimmed[0] == '#') continue;
        if (trimmed.front() == '[' && trimmed.back() == ']') {
            const std::string path = trimmed.substr(1, trimmed.size() - 2);
            current = store.Find(path);
            if (!current) {
                store.keys.push_back({path, {}});
                current = &store.keys.back();
            }
            continue;
        }
        const auto eq = line.find('=');
        if (!current || eq == std::string::npos) continue;
        current->entries.push_back({Trim(line.substr(0, eq)), line.substr(eq + 1)});
    }
    return store;
}

bool Save(RegistryRoot root, const Store& store) {
    std::ostringstream text;
    for (const auto& key : store.keys) {
        text << '[' << key.path << "]\n";
        for (const auto& entry : key.entries) text << entry.name << '=' << entry.value << '\n';
    }
    std::error_code ec;
    const fs::path path = StorePath(root);
    fs::create_directories(path.parent_path(), ec);
    const fs::path temporary = path.string() + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out << text.str();
        if (!out) return false;
    }
    fs::rename(temporary, path, ec);
    if (ec) fs::remove(temporary, ec);
    return !ec;
}

Entry* FindEntry(Key& key, const std::string& name) {
    for (auto& entry : key.entries) {
        if (Upper(entry.name) == Upper(name)) return &entry;
    }
    return nullptr;
}

}  // namespace

std::string GetRegistryValue(RegistryRoot root, const std::string& keyPath, const std::string& name) {
    Store store = Load(root);
    Key* key = store.Find(keyPath);
    if (!key) return {};
    const Entry* entry = FindEntry(*key, name);
    if (!entry || entry->value.size() > kMaxValueLength) return {};
    return entry->value;
}

bool SetRegistryValue(RegistryRoot root, const std::string& keyPath, const std::string& name,
                      const std::string& value) {
    Store store = Load(root);
    Key* key = store.Find(keyPath);
    if (!key) return false;
    if (Entry* entry = FindEntry(*key, name)) {
        entry->value = value;
    } else {
        key->entries.push_back({name, value});
    }
    return Save(root, store);
}

void CreateRegistryKey(RegistryRoot root, const std::string& keyPath) {
    Store store = Load(root);
    if (store.Find(keyPath)) return;
    store.keys.push_back({keyPath, {}});
    Save(root, store);
}

int DeleteRegistryKey(RegistryRoot root, const std::string& keyPath) {
    Store store = Load(root);
    const auto before = store.keys.size();
    std::erase_if(store.keys, [&](const Key& key) { return Upper(key.path) == Upper(keyPath); });
    if (store.keys.size() == before) return 2;
    return Save(root, store) ? 0 : 5;
}

void DeleteRegistryValue(RegistryRoot root, const std::string& keyPath, const std::string& name) {
    Store store = Load(root);
    Key* key = store.Find(keyPath);
    if (!key) return;
    std::erase_if(key->entries, [&](const Entry& entry) { return Upper(entry.name) == Upper(name); });
    Save(root, store);
}

bool ManagementServiceAnswers() {
    if (const char* gate = std::getenv("DRAVOMANT_MANAGEMENT_SERVICE"); gate && std::string(gate) == "off") {
        return false;
    }
    std::ifstream in("/proc/sys/kernel/hostname");
    std::string name;
    if (!std::getline(in, name)) {
        std::ifstream etc("/etc/hostname");
        std::getline(etc, name);
    }
    return !Trim(name).empty();
}

void PreserveDecimalSeparator(int mode) {
    try {
        RunState& run = Run();
        if (mode == 1) {
            run.SavedDecimalSeparator = GetRegistryValue(RegistryRoot::CurrentUser, kInternationalKey, "sDecimal");
        } else if (run.SavedDecimalSeparator == "," || run.SavedDecimalSeparator == ";") {
            SetRegistryValue(RegistryRoot::CurrentUser, kInternationalKey, "sDecimal", run.SavedDecimalSeparator);
        }
    } catch (const std::exception&) {
    }
}

char DecimalSeparatorFromSetting(const std::string& setting) {
    if (setting.size() != 1) return '.';
    const char c = setting[0];
    const bool partOfNumber = (c >= '0' && c <= '9') || c == '+' || c == '-' || c == 'E' || c == 'e' ||
                              c == 'D' || c == 'd' || c == ' ' || c == '\t';
    return partOfNumber ? '.' : c;
}

ValueCell ReadTransferFolderSetting() {
    try {
        if (!ManagementServiceAnswers()) return {};
        const std::string folder = GetRegistryValue(RegistryRoot::LocalMachine, kHostKey, "Transfer");
        return folder.empty() ? ValueCell() : ValueCell(folder);
    } catch (const std::exception&) {
        return {};
    }
}

void WriteDefaultTransferFolder() {
    try {
        if (!ManagementServiceAnswers()) return;
        CreateRegistryKey(RegistryRoot::LocalMachine, kHostKey);
        SetRegistryValue(RegistryRoot::LocalMachine, kHostKey, "transfer", "C:\\TAVRIK\\TRANSFER\\");
    } catch (const std::exception&) {
    }
}

}  // namespace dravomant

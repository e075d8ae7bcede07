#include "run/registry.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <utility>
#include <vector>

#include "base/files.h"
#include "base/run_error.h"
#include "state/run_state.h"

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

// One line of a settings file as it stands in the text, with what it declares.
struct StoreLine {
    enum class Kind { Other, Header, Entry };
    std::size_t begin = 0;       // first character
    std::size_t end = 0;         // one past the last character before the line end
    std::size_t next = 0;        // first character of the next line
    Kind kind = Kind::Other;
    std::string key;             // Header: the key path between the brackets
    std::string name;            // Entry: the value name, blanks around it removed
    std::size_t valueBegin = 0;  // Entry: first character after "="
};

// A settings file: its bytes as read and its lines. Every write changes only the lines it must
// and keeps every other byte (comments, blank lines, line ends, blanks around "=").
struct Store {
    std::string text;
    std::vector<StoreLine> lines;

    std::string Value(const StoreLine& line) const { return text.substr(line.valueBegin, line.end - line.valueBegin); }
    std::string LineEnd(const StoreLine& line) const { return text.substr(line.end, line.next - line.end); }
    // The line end the file uses (that of its first line), "\n" for a file without one.
    std::string FileLineEnd() const {
        for (const auto& line : lines) {
            if (line.next > line.end) return LineEnd(line);
        }
        return "\n";
    }

    // Header lines of the key, in file order (a key may stand in several sections).
    std::vector<std::size_t> Headers(const std::string& path) const {
        std::vector<std::size_t> found;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (lines[i].kind == StoreLine::Kind::Header && Upper(lines[i].key) == Upper(path)) found.push_back(i);
        }
        return found;
    }
    // The lines of the section that starts at a header, the header included.
    std::size_t SectionEnd(std::size_t header) const {
        std::size_t i = header + 1;
        while (i < lines.size() && lines[i].kind != StoreLine::Kind::Header) ++i;
        return i;
    }
    // Entry lines of the key, in file order; the first of a name is the one that is read.
    std::vector<std::size_t> Entries(const std::string& path, const std::string& name) const {
        std::vector<std::size_t> found;
        for (const std::size_t header : Headers(path)) {
            for (std::size_t i = header + 1; i < SectionEnd(header); ++i) {
                if (lines[i].kind == StoreLine::Kind::Entry && Upper(lines[i].name) == Upper(name)) found.push_back(i);
            }
        }
        return found;
    }
};

// A line ends at "\n"; a "\r" in front of it belongs to the line end.
Store Parse(std::string text) {
    Store store;
    store.text = std::move(text);
    const std::string& t = store.text;
    bool underHeader = false;
    std::size_t begin = 0;
    while (begin < t.size()) {
        StoreLine line;
        line.begin = begin;
        const std::size_t newline = t.find('\n', begin);
        line.next = newline == std::string::npos ? t.size() : newline + 1;
        line.end = newline == std::string::npos ? t.size() : newline;
        if (line.end > begin && t[line.end - 1] == '\r') --line.end;
        const std::string content = t.substr(begin, line.end - begin);
        const std::string trimmed = Trim(content);
        const auto eq = content.find('=');
        if (trimmed.empty() || trimmed[0] == ';' || trimmed[0] == '#') {
            line.kind = StoreLine::Kind::Other;
        } else if (trimmed.front() == '[' && trimmed.back() == ']') {
            line.kind = StoreLine::Kind::Header;
            line.key = trimmed.substr(1, trimmed.size() - 2);
            underHeader = true;
        } else if (underHeader && eq != std::string::npos) {
            line.kind = StoreLine::Kind::Entry;
            line.name = Trim(content.substr(0, eq));
            line.valueBegin = begin + eq + 1;
        }
        store.lines.push_back(std::move(line));
        begin = store.lines.back().next;
    }
    return store;
}

Store Load(RegistryRoot root) {
    try {
        return Parse(ReadRegularFile(StorePath(root).string()));
    } catch (const RunTimeError&) {
        // No store, or none that can be read: no keys.
        return {};
    }
}

bool Save(RegistryRoot root, const std::string& text) {
    std::error_code ec;
    const fs::path path = StorePath(root);
    fs::create_directories(path.parent_path(), ec);
    return ReplaceFileContent(path.string(), text, true);
}

// The text without the line ranges [first, last) given in file order.
std::string WithoutLines(const Store& store, const std::vector<std::pair<std::size_t, std::size_t>>& ranges) {
    std::string text;
    std::size_t kept = 0;
    for (const auto& [first, last] : ranges) {
        text.append(store.text, kept, store.lines[first].begin - kept);
        kept = last < store.lines.size() ? store.lines[last].begin : store.text.size();
    }
    return text.append(store.text, kept, std::string::npos);
}

}  // namespace

std::string GetRegistryValue(RegistryRoot root, const std::string& keyPath, const std::string& name) {
    const Store store = Load(root);
    const auto entries = store.Entries(keyPath, name);
    if (entries.empty()) return {};
    std::string value = store.Value(store.lines[entries.front()]);
    if (value.size() > kMaxValueLength) return {};
    return value;
}

bool SetRegistryValue(RegistryRoot root, const std::string& keyPath, const std::string& name,
                      const std::string& value) {
    const Store store = Load(root);
    const auto headers = store.Headers(keyPath);
    if (headers.empty()) return false;
    const auto entries = store.Entries(keyPath, name);
    if (!entries.empty()) {
        const StoreLine& line = store.lines[entries.front()];
        // The value already there: nothing to write, the file stays as it is.
        if (store.Value(line) == value) return true;
        return Save(root, store.text.substr(0, line.valueBegin) + value + store.text.substr(line.end));
    }
    // A new value goes below the key's last line that is not blank or a comment.
    std::size_t after = headers.front();
    for (std::size_t i = headers.front() + 1; i < store.SectionEnd(headers.front()); ++i) {
        if (store.lines[i].kind != StoreLine::Kind::Other) after = i;
    }
    const StoreLine& line = store.lines[after];
    const std::string lineEnd = line.next > line.end ? store.LineEnd(line) : store.FileLineEnd();
    std::string inserted = name + "=" + value + lineEnd;
    if (line.next == line.end) inserted.insert(0, lineEnd);  // the last line had no line end
    return Save(root, store.text.substr(0, line.next) + inserted + store.text.substr(line.next));
}

void CreateRegistryKey(RegistryRoot root, const std::string& keyPath) {
    const Store store = Load(root);
    if (!store.Headers(keyPath).empty()) return;
    std::string text = store.text;
    const std::string lineEnd = store.FileLineEnd();
    if (!text.empty() && text.back() != '\n') text += lineEnd;
    Save(root, text + "[" + keyPath + "]" + lineEnd);
}

int DeleteRegistryKey(RegistryRoot root, const std::string& keyPath) {
    const Store store = Load(root);
    std::vector<std::pair<std::size_t, std::size_t>> sections;
    for (const std::size_t header : store.Headers(keyPath)) sections.emplace_back(header, store.SectionEnd(header));
    if (sections.empty()) return 2;
    return Save(root, WithoutLines(store, sections)) ? 0 : 5;
}

void DeleteRegistryValue(RegistryRoot root, const std::string& keyPath, const std::string& name) {
    const Store store = Load(root);
    std::vector<std::pair<std::size_t, std::size_t>> lines;
    for (const std::size_t entry : store.Entries(keyPath, name)) lines.emplace_back(entry, entry + 1);
    if (!lines.empty()) Save(root, WithoutLines(store, lines));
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

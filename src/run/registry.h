// Settings store standing in for the Windows registry, and the two settings a run uses: the
// user's decimal separator ("sDecimal", kept at the start and written back at the end) and the
// host's transfer folder ("Transfer", read when the command line is empty).
//
// The store is a plain text file per root, INI style: "[key path]" sections and "name=value"
// lines, key paths and names matched without regard to letter case. The machine-wide root lives
// in /etc/dravomant/registry.ini, the user root in $XDG_CONFIG_HOME/dravomant/registry.ini
// (~/.config/...). DRAVOMANT_REGISTRY_DIR names one folder holding machine.ini and user.ini
// in their place. Reads never write. A write changes only the line it must and keeps every
// other byte (comments, blank lines, line ends, blanks around "="); writing the value that is
// already there leaves the file untouched; the changed file replaces the old one as a whole
// through a temporary file of a unique name, so that concurrent runs never share one.
#pragma once

#include <cstdint>
#include <string>

#include "base/value_cell.h"

namespace dravomant {

enum class RegistryRoot : std::uint32_t { CurrentUser = 0x80000001u, LocalMachine = 0x80000002u };

inline constexpr const char* kInternationalKey = "Control Panel\\International";
inline constexpr const char* kHostKey = "SOFTWARE\\Halvik Refrigeration\\Selvarion";

// The text of a value; "" when the store, the key or the value is missing, or the value holds
// more than 1023 characters.
std::string GetRegistryValue(RegistryRoot root, const std::string& keyPath, const std::string& name);
// Writes a text value into an existing key (a missing value is created below the key's last
// value); true without writing when the value is already that text; false when the key does
// not exist or the store cannot be written.
bool SetRegistryValue(RegistryRoot root, const std::string& keyPath, const std::string& name,
                      const std::string& value);
// Creates the key when it does not exist.
void CreateRegistryKey(RegistryRoot root, const std::string& keyPath);
// 0 when the key was deleted, 2 when there was no such key, 5 when the store could not be written.
int DeleteRegistryKey(RegistryRoot root, const std::string& keyPath);
void DeleteRegistryValue(RegistryRoot root, const std::string& keyPath, const std::string& name);

// The gate in front of the host's registry value: succeeds when the local computer's name can be
// read. DRAVOMANT_MANAGEMENT_SERVICE=off makes it fail (tests).
bool ManagementServiceAnswers();

// mode 1: keep the user's "sDecimal" in Run().SavedDecimalSeparator; any other mode: write it
// back when it is exactly "," or ";". Never raises.
void PreserveDecimalSeparator(int mode);

// The decimal separator of the regional number rules for a kept "sDecimal" setting: its single
// character when it is one that cannot be part of a number otherwise, else the point.
char DecimalSeparatorFromSetting(const std::string& setting);

// The host's transfer folder, or an empty cell (gate closed, value missing, any failure).
ValueCell ReadTransferFolderSetting();

// Registers the host's default transfer folder "C:\TAVRIK\TRANSFER\". Nothing in a run calls it.
void WriteDefaultTransferFolder();

}  // namespace dravomant

/*
 * Holds the program's settings in OPTIONS_STRUCT and the whole of options.ini as an in-memory
 * profile. Load first reads the stored version to set the start flags, and only then stamps the
 * running version. It then lets the location hooks read, fills every readable key-table field and
 * converts an 8-bit file once. SaveAll and SaveWindowPlacement write into that same profile and
 * refuse to save while the last read failed.
 */
#include "app/settings/OptionsStore.h"

#include "app/settings/OptionKeys.h"
#include "platform/AtomicFile.h"
#include "platform/Folders.h"
#include "text/BuiltinStrings.h"
#include "text/ResourceIds.h"

#include <cstdlib>
#include <sys/utsname.h>

namespace vessant {
namespace {

constexpr wchar_t kPlacementSection[] = L"display";
constexpr wchar_t kPlacementKey[] = L"Window Placement";

VERSION_NUMBER RunningVersion(const OPTIONS_STRUCT& options) {
    return {options.versionMajor, options.versionMinor, options.versionBuild, options.versionRevision};
}

} // namespace

COptionsStore::COptionsStore() : options_(DefaultOptions()) {
    ReadProgramVersion();
}

void COptionsStore::SetDataFolder(const std::filesystem::path& folder) {
    options_.dataFolder = folder;
    options_.iniPath = folder / "options.ini";
}

void COptionsStore::ReadProgramVersion() {
    const VERSION_NUMBER version = ProgramVersion();
    options_.fileVersionHigh = (static_cast<std::uint32_t>(version.major) << 16) |
                               (static_cast<std::uint32_t>(version.minor) & 0xFFFF);
    options_.fileVersionLow = (static_cast<std::uint32_t>(version.build) << 16) |
                              (static_cast<std::uint32_t>(version.revision) & 0xFFFF);
    options_.versionRevision = static_cast<std::int32_t>(options_.fileVersionLow & 0xFFFF);
    options_.versionBuild = static_cast<std::int32_t>(options_.fileVersionLow >> 16);
    options_.versionMinor = static_cast<std::int32_t>(options_.fileVersionHigh & 0xFFFF);
    options_.versionMajor = static_cast<std::int32_t>(options_.fileVersionHigh >> 16);
}

void COptionsStore::SetLocationSection(LocationSectionHooks hooks) {
    locations_ = std::move(hooks);
}

std::error_code COptionsStore::Load(bool convertLegacyFile) {
    profile_ = platform::ProfileFile::Open(options_.iniPath);
    readError_ = profile_.readError();
    // Only a file that existed and had no UTF-16 byte-order mark is converted. A missing file
    // waits for the first save.
    const bool convert = convertLegacyFile && profile_.existed() && !profile_.hadByteOrderMark();

    // This must come before the stamp below overwrites Program, or every start would look like the
    // current version.
    const VERSION_NUMBER stored = StoredProgramVersion(profile_);
    options_.freshFile = IsFreshVersion(stored) ? 1 : 0;
    options_.oldLocationRows = HasOldLocationRows(stored) ? 1 : 0;
    options_.showNewFeatures = ShowsNewFeatures(stored, RunningVersion(options_)) ? 1 : 0;

    // Stamped at once; INI goes first so that a new file begins with it.
    profile_.WriteString(kVersionSection, L"INI", L"0.0.0.0");
    profile_.WriteString(kVersionSection, kProgramVersionKey, FormatVersion(RunningVersion(options_)));

    if (locations_.read)
        locations_.read(profile_, options_);
    // Cleared once the read hook has seen it, so the flag speaks only for the rows just read.
    options_.oldLocationRows = 0;

    // Rows marked WriteOnly are skipped, so their fields keep the defaults. A missing key gives
    // the row's own default.
    for (const OPTION_KEY& row : OptionKeyTable())
        if (row.use != KeyUse::WriteOnly)
            options_.*row.field = profile_.GetInt(row.section, row.key, row.defaultValue);
    // Forced to 1 whatever the file holds, although SaveAll still writes the field as it stands.
    options_.zmanimLines = 1;

    // When the read failed, the stamp above went into memory only. Neither the conversion nor the
    // fresh-file location write runs.
    if (readError_) {
        // The user's settings and locations are still in the file: the defaults run this
        // session, and no save may put them in its place.
        options_.showNewFeatures = 0;
        return readError_;
    }
    if (convert) {
        // The old file stays beside the new one as options.ini.txt. Its whole text is in
        // memory, so the new UTF-16 file keeps the window placement, the locations and
        // whatever else it held.
        if (auto error = platform::KeepPreviousGeneration(options_.iniPath))
            return error;
        // The copy is made first, so a failed copy returns before anything rewrites options.ini.
        if (auto error = SaveAll())
            return error;
    }
    // A fresh file gets its location section in memory only. It reaches disk with the next save.
    if (options_.freshFile && locations_.write)
        locations_.write(profile_, options_);
    return {};
}

platform::ProfileFile& COptionsStore::ProfileForWriting() {
    // A store that never loaded, or whose data folder changed since, reopens the file so a save
    // keeps what it holds. readError_ then follows that read.
    if (profile_.path() != options_.iniPath) {
        profile_ = platform::ProfileFile::Open(options_.iniPath);
        readError_ = profile_.readError();
    }
    return profile_;
}

std::error_code COptionsStore::SaveAll() {
    platform::ProfileFile& profile = ProfileForWriting();
    if (readError_)
        return readError_;
    profile.WriteString(kVersionSection, L"INI", L"0.0.0.0");
    profile.WriteString(kVersionSection, kProgramVersionKey, FormatVersion(RunningVersion(options_)));
    // Rows marked ReadOnly are not written, so the file keeps whatever value it had for them.
    for (const OPTION_KEY& row : OptionKeyTable())
        if (row.use != KeyUse::ReadOnly)
            profile.WriteInt(row.section, row.key, options_.*row.field);
    if (locations_.write)
        locations_.write(profile, options_);
    return profile.Save();
}

std::error_code COptionsStore::SaveWindowPlacement(const WINDOW_PLACEMENT& current) {
    platform::ProfileFile& profile = ProfileForWriting();
    if (readError_)
        return readError_;
    // Only this key changes. The rest of the profile is written back as it stands.
    profile.WriteString(kPlacementSection, kPlacementKey, FormatWindowPlacement(PlacementForSaving(current)));
    return profile.Save();
}

std::optional<WINDOW_PLACEMENT> COptionsStore::StoredWindowPlacement() const {
    return ParseWindowPlacement(profile_.GetString(kPlacementSection, kPlacementKey));
}

WINDOW_PLACEMENT COptionsStore::ReadWindowPlacement(std::uint32_t callerShowCommand, int screenWidth,
                                                    int screenHeight) const {
    return PlacementAtStart(StoredWindowPlacement(), options_.minimizeStartup != 0, callerShowCommand,
                            screenWidth, screenHeight);
}

COptionsStore& OptionsStore() {
    // Built on the first call and shared by every caller after it.
    static COptionsStore store;
    return store;
}

std::filesystem::path SettingsDataFolderPath() {
    // Always the program's own title: a language module must not move the user's files.
    const wchar_t* title = BuiltinString(kIdApplicationTitle);
    return platform::DataFolderPath(title ? title : L"Vessant 3");
}

std::filesystem::path SettingsDataFolder() {
    auto folder = SettingsDataFolderPath();
    // A failure to create the folder is dropped, and the path is returned either way.
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    return folder;
}

void ReadOperatingSystemVersion(OPTIONS_STRUCT& options) {
    utsname system{};
    if (uname(&system) != 0)
        return;
    // For "6.1.0-18-amd64", atoi reads 6 from the start and 1 from just past the first dot. A
    // release with no dot gives minor 0, and when uname fails both fields keep their values.
    const std::string release(system.release); // "6.1.0-18-amd64"
    const std::size_t dot = release.find('.');
    options.osMajorVersion = std::atoi(release.c_str());
    options.osMinorVersion = dot == std::string::npos ? 0 : std::atoi(release.c_str() + dot + 1);
}

} // namespace vessant

// The directory options file "directory.fo-opts": a catalogue's own report options, written
// by the directory options dialog and read by the dialog and by catalogue loading.
#pragma once

#include <QString>
#include <optional>

struct TDirectoryOptions {
    QString Format;
    QString BeforeItem;
    QString AfterItem;
    QString BeforeReport;
    QString AfterReport;
    bool Microdata = false;
    bool UseLangForTitle = false;
    QString DefaultLang;

    friend bool operator==(const TDirectoryOptions&, const TDirectoryOptions&) = default;
};

// The catalogue directory (a final delimiter is added when missing) and "directory.fo-opts".
QString DirectoryOptionsPath(const QString& catalogueDir);

// Reads the file, each key in writing order with its fallback: the texts fall back to the
// given current values, the two switches to `switchFallback` values. Nothing (nullopt) when
// no file of that name exists (a folder of that name does not count). A file that is not
// valid UTF-8 reads as empty, so every key takes its fallback. Raises EInOutError when the
// file exists but cannot be read.
std::optional<TDirectoryOptions> ReadDirectoryOptions(const QString& catalogueDir,
                                                      const TDirectoryOptions& fallback);

// Catalogue loading's reader: texts fall back to the current ones, both switches to false.
std::optional<TDirectoryOptions> ReadDirectoryOptionsForCatalogue(const QString& catalogueDir,
                                                                  const TDirectoryOptions& current);
// The dialog's reader: every key falls back to the dialog's current value.
std::optional<TDirectoryOptions> ReadDirectoryOptionsForDialog(const QString& catalogueDir,
                                                               const TDirectoryOptions& current);

// Writes all eight keys in order into the file (its other sections and keys stay in place;
// a new file gets exactly the twelve lines of the format) and saves it atomically. Raises
// EInOutError when the existing file cannot be read or the file cannot be written.
void WriteDirectoryOptions(const QString& catalogueDir, const TDirectoryOptions& options);

// Deletes the file. Returns 0 when it existed and is gone, else the error code of the step
// that failed: the existence test (the file or the folder is not there; a folder of that
// name gives EISDIR, and nothing is deleted) or the deletion itself.
int DeleteDirectoryOptions(const QString& catalogueDir);

// The per-user registry: a tree of keys holding typed values, kept in one file under the
// user's configuration folder and rewritten atomically after every change, or once after a
// gathered update. A file that cannot be read is set aside under its own name rather than
// overwritten.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <map>
#include <memory>
#include <optional>
#include <vector>

// Value types with the registry's own numbers, so stored data keeps its exact meaning.
enum class TRegDataType : int {
    None = 0,
    String = 1,       // REG_SZ: UTF-16 text with its terminating zero
    ExpandString = 2, // REG_EXPAND_SZ
    Binary = 3,       // REG_BINARY
    DWord = 4,        // REG_DWORD: four bytes, little-endian
    MultiString = 7,  // REG_MULTI_SZ
    QWord = 11        // REG_QWORD
};

struct TRegValue {
    TRegDataType type = TRegDataType::None;
    QByteArray data;

    static TRegValue FromString(const QString& text, TRegDataType type = TRegDataType::String);
    static TRegValue FromDWord(quint32 value);
};

// Key paths are relative to the user's root and separated by "\"; a leading "\" is allowed.
// Key and value names compare without regard to case and keep the spelling they were made with.
class TRegistryStore {
public:
    // The store in folder/registry.json; the folder is created when the store is first written.
    explicit TRegistryStore(QString folder);
    ~TRegistryStore();
    TRegistryStore(const TRegistryStore&) = delete;
    TRegistryStore& operator=(const TRegistryStore&) = delete;

    // The per-user folder: the configuration location followed by Tarvisco/Folianto.
    static QString DefaultFolder();
    QString FileName() const;
    // The name a damaged file was moved to, the first time it is asked for; empty otherwise.
    // Asking clears it, so the user hears of each damaged file once.
    QString TakeSetAsideFile();

    bool KeyExists(const QString& path) const;
    // Creates the missing keys of the path; false when the store cannot be written.
    bool CreateKey(const QString& path);
    // Deletes the key with its subkeys and values; a missing key is no failure.
    bool DeleteKey(const QString& path);

    std::optional<TRegValue> ReadValue(const QString& key, const QString& name) const;
    // Creates or replaces the value in an existing key; false when the key is missing or the
    // store cannot be written. A new value comes after the key's others; a replaced one keeps
    // its place.
    bool WriteValue(const QString& key, const QString& name, const TRegValue& value);
    // In the order the values were first written.
    QStringList ValueNames(const QString& key) const;
    QStringList SubKeyNames(const QString& key) const;

    // Gathers the changes until EndUpdate into one write of the file. The update starts from
    // the file as it stands, as a single change does, so that two running copies still each
    // write their own values.
    void BeginUpdate();
    // Writes the gathered changes at once; false when they could not be written (they stay in
    // memory, as a failed single change does).
    bool EndUpdate();
    // Drops the gathered changes: the store holds the file as it stands again.
    void CancelUpdate();
    // How often this store has written its file (or tried to).
    int WriteCount() const { return m_writes; }

private:
    struct Key;
    struct NoCase {
        bool operator()(const QString& a, const QString& b) const {
            return a.compare(b, Qt::CaseInsensitive) < 0;
        }
    };
    struct Key {
        QString name;
        std::vector<std::pair<QString, TRegValue>> values; // spelling and value, in writing order
        std::map<QString, std::size_t, NoCase> valueIndex; // name -> position in values
        std::map<QString, std::unique_ptr<Key>, NoCase> subkeys;

        const TRegValue* value(const QString& name) const;
        // Replaces the value of that name in its place, or appends it; a replacement keeps
        // the first spelling unless respell is set.
        void setValue(const QString& name, const TRegValue& value, bool respell);
    };

    static QStringList splitPath(const QString& path);
    const Key* find(const QString& path) const;
    Key* find(const QString& path);
    void reload();
    void setAside();
    void startChange();
    bool changed();
    bool save();

    QString m_folder;
    std::unique_ptr<Key> m_root;
    QString m_setAside;    // where the last damaged file went, until the user is told
    bool m_unsafe = false; // a damaged file could not be moved: it must not be overwritten
    bool m_updating = false;
    bool m_pending = false; // changes made during the update
    int m_writes = 0;
};

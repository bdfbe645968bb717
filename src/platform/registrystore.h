// The per-user registry: a tree of keys holding typed values, kept in one file under the
// user's configuration folder and rewritten atomically after every change.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <map>
#include <memory>
#include <optional>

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

    bool KeyExists(const QString& path) const;
    // Creates the missing keys of the path; false when the store cannot be written.
    bool CreateKey(const QString& path);
    // Deletes the key with its subkeys and values; a missing key is no failure.
    bool DeleteKey(const QString& path);

    std::optional<TRegValue> ReadValue(const QString& key, const QString& name) const;
    // Creates or replaces the value in an existing key; false when the key is missing or the
    // store cannot be written.
    bool WriteValue(const QString& key, const QString& name, const TRegValue& value);
    QStringList ValueNames(const QString& key) const;
    QStringList SubKeyNames(const QString& key) const;

private:
    struct Key;
    struct NoCase {
        bool operator()(const QString& a, const QString& b) const {
            return a.compare(b, Qt::CaseInsensitive) < 0;
        }
    };
    struct Key {
        QString name;
        std::map<QString, std::pair<QString, TRegValue>, NoCase> values; // lower -> spelling, value
        std::map<QString, std::unique_ptr<Key>, NoCase> subkeys;
    };

    static QStringList splitPath(const QString& path);
    const Key* find(const QString& path) const;
    Key* find(const QString& path);
    void reload();
    bool save() const;

    QString m_folder;
    std::unique_ptr<Key> m_root;
};

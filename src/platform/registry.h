// Reading and writing registry values through one current key, with the platform's rules:
// strings as REG_SZ (REG_EXPAND_SZ read unchanged), Booleans as REG_DWORD 0 or 1, and the
// platform's error texts for values of a wrong type and for failed writes.
#pragma once

#include "exceptions.h"
#include "registrystore.h"

#include <QString>
#include <functional>

class ERegistryException : public Exception {
public:
    using Exception::Exception;
};

class TRegistry {
public:
    explicit TRegistry(TRegistryStore& store) : m_store(store) {}

    // Makes the key current. Without create it succeeds only when the key exists; with
    // create the missing keys of the path are made.
    bool OpenKey(const QString& path, bool create);
    void CloseKey() {
        m_current.clear();
        m_open = false;
    }
    const QString& CurrentPath() const { return m_current; }

    bool ValueExists(const QString& name) const;
    // An absent value gives the empty string; a value of another type raises
    // "Invalid data type for '%s'". The text ends at its first zero character.
    QString ReadString(const QString& name) const;
    // Non-zero is true. Data longer than four bytes, and an absent value, raise
    // "Failed to get data for '%s'"; a value that is not a DWORD "Invalid data type for '%s'".
    bool ReadBool(const QString& name) const;
    // Raise "Failed to set data for '%s'" when the value cannot be set.
    void WriteString(const QString& name, const QString& text);
    void WriteBool(const QString& name, bool flag);
    // Deletes the key with everything below it; a missing key is no error.
    bool DeleteKey(const QString& path);

    // Runs the changes as one write of the store. An error inside drops them all; when the
    // write fails, "Failed to set data for '%s'" names the first value set (with no value
    // set, a failure passes silently, as a key that cannot be created does).
    void Update(const std::function<void()>& changes);

private:
    void noteSet(const QString& name);

    TRegistryStore& m_store;
    QString m_current;
    bool m_open = false;
    bool m_updating = false;
    QString m_firstSet; // the first value set during the update
};

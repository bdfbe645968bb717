// Typed access to the registry through a current key.
#include "registry.h"

#include "format.h"

#include <QtEndian>

namespace {

// Throws with the name filled into the format; noreturn lets callers skip any value after it.
[[noreturn]] void raise(const char* fmt, const QString& name) {
    throw ERegistryException(Format(QString::fromLatin1(fmt), {name}));
}

} // namespace

// On failure the earlier current key and open flag stay as they were.
bool TRegistry::OpenKey(const QString& path, bool create) {
    const bool ok = create ? m_store.CreateKey(path) : m_store.KeyExists(path);
    if (ok) {
        m_current = path;
        m_open = true;
    }
    return ok;
}

bool TRegistry::ValueExists(const QString& name) const {
    return m_open && m_store.ReadValue(m_current, name).has_value();
}

QString TRegistry::ReadString(const QString& name) const {
    const auto v = m_open ? m_store.ReadValue(m_current, name) : std::nullopt;
    if (!v)
        return QString();
    if (v->type != TRegDataType::String && v->type != TRegDataType::ExpandString)
        raise("Invalid data type for '%s'", name);
    // Half the byte count gives the UTF-16 length; text written by FromString ends in a zero, so
    // "ab" is six bytes, three units, cut back to "ab".
    QString text(reinterpret_cast<const QChar*>(v->data.constData()), v->data.size() / 2);
    const qsizetype zero = text.indexOf(QChar(0));
    if (zero >= 0)
        text.truncate(zero);
    return text;
}

bool TRegistry::ReadBool(const QString& name) const {
    const auto v = m_open ? m_store.ReadValue(m_current, name) : std::nullopt;
    // Checked before the type, so an absent or oversized value raises the get-data error whatever
    // its type.
    if (!v || v->data.size() > 4)
        raise("Failed to get data for '%s'", name);
    if (v->type != TRegDataType::DWord)
        raise("Invalid data type for '%s'", name);
    QByteArray data = v->data;
    // Pads to four bytes for the little-endian read; empty data reads as 0, false.
    data.append(4 - data.size(), '\0');
    return qFromLittleEndian<quint32>(data.constData()) != 0;
}

void TRegistry::noteSet(const QString& name) {
    // Only the first name set during an update is kept.
    if (m_updating && m_firstSet.isEmpty())
        m_firstSet = name;
}

void TRegistry::WriteString(const QString& name, const QString& text) {
    noteSet(name);
    if (!m_open || !m_store.WriteValue(m_current, name, TRegValue::FromString(text)))
        raise("Failed to set data for '%s'", name);
}

void TRegistry::WriteBool(const QString& name, bool flag) {
    noteSet(name);
    if (!m_open || !m_store.WriteValue(m_current, name, TRegValue::FromDWord(flag ? 1 : 0)))
        raise("Failed to set data for '%s'", name);
}

bool TRegistry::DeleteKey(const QString& path) {
    return m_store.DeleteKey(path);
}

void TRegistry::Update(const std::function<void()>& changes) {
    m_store.BeginUpdate();
    m_updating = true;
    m_firstSet.clear();
    try {
        changes();
    } catch (...) {
        m_updating = false;
        // The store rereads the file, dropping every change made so far, before the error passes
        // on.
        m_store.CancelUpdate();
        throw;
    }
    m_updating = false;
    // With nothing set, e.g. only keys created, a failed write raises nothing.
    if (!m_store.EndUpdate() && !m_firstSet.isEmpty())
        raise("Failed to set data for '%s'", m_firstSet);
}

// The per-user registry kept as one JSON file.
#include "registrystore.h"

#include "exceptions.h"
#include "filebytes.h"
#include "inifile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QtEndian>
#include <algorithm>
#include <cctype>
#include <utility>

TRegValue TRegValue::FromString(const QString& text, TRegDataType type) {
    TRegValue v;
    v.type = type;
    QByteArray bytes(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    bytes.append(2, '\0'); // the terminating zero is part of the stored data
    v.data = bytes;
    return v;
}

TRegValue TRegValue::FromDWord(quint32 value) {
    TRegValue v;
    v.type = TRegDataType::DWord;
    v.data.resize(4);
    qToLittleEndian(value, v.data.data());
    return v;
}

TRegistryStore::TRegistryStore(QString folder) : m_folder(std::move(folder)) {
    reload();
}

TRegistryStore::~TRegistryStore() = default;

QString TRegistryStore::DefaultFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Tarvisco/Folianto");
}

QString TRegistryStore::FileName() const {
    return QDir(m_folder).filePath(QStringLiteral("registry.json"));
}

QString TRegistryStore::TakeSetAsideFile() {
    return std::exchange(m_setAside, QString());
}

const TRegValue* TRegistryStore::Key::value(const QString& name) const {
    const auto it = valueIndex.find(name);
    return it == valueIndex.end() ? nullptr : &values[it->second].second;
}

void TRegistryStore::Key::setValue(const QString& name, const TRegValue& v, bool respell) {
    const auto [it, added] = valueIndex.try_emplace(name, values.size());
    if (added) {
        values.emplace_back(name, v);
        return;
    }
    auto& slot = values[it->second];
    if (respell)
        slot.first = name;
    slot.second = v;
}

QStringList TRegistryStore::splitPath(const QString& path) {
    return path.split(u'\\', Qt::SkipEmptyParts);
}

const TRegistryStore::Key* TRegistryStore::find(const QString& path) const {
    const Key* k = m_root.get();
    for (const QString& part : splitPath(path)) {
        auto it = k->subkeys.find(part);
        if (it == k->subkeys.end())
            return nullptr;
        k = it->second.get();
    }
    return k;
}

TRegistryStore::Key* TRegistryStore::find(const QString& path) {
    return const_cast<Key*>(std::as_const(*this).find(path));
}

bool TRegistryStore::KeyExists(const QString& path) const {
    return find(path) != nullptr;
}

// A single change starts from the file as it stands; inside an update the update's start did.
void TRegistryStore::startChange() {
    if (!m_updating)
        reload();
}

// A single change is written at once; inside an update it waits for the update's end.
bool TRegistryStore::changed() {
    if (!m_updating)
        return save();
    m_pending = true;
    return true;
}

bool TRegistryStore::CreateKey(const QString& path) {
    startChange();
    Key* k = m_root.get();
    bool created = false;
    for (const QString& part : splitPath(path)) {
        auto& slot = k->subkeys[part];
        if (!slot) {
            slot = std::make_unique<Key>();
            slot->name = part;
            created = true;
        }
        k = slot.get();
    }
    return !created || changed();
}

bool TRegistryStore::DeleteKey(const QString& path) {
    startChange();
    const QStringList parts = splitPath(path);
    if (parts.isEmpty())
        return false;
    Key* parent = find(QStringList(parts.begin(), parts.end() - 1).join(u'\\'));
    if (!parent || parent->subkeys.erase(parts.last()) == 0)
        return true;
    return changed();
}

std::optional<TRegValue> TRegistryStore::ReadValue(const QString& key, const QString& name) const {
    const Key* k = find(key);
    const TRegValue* v = k ? k->value(name) : nullptr;
    if (!v)
        return std::nullopt;
    return *v;
}

bool TRegistryStore::WriteValue(const QString& key, const QString& name, const TRegValue& value) {
    startChange();
    Key* k = find(key);
    if (!k)
        return false;
    k->setValue(name, value, false);
    return changed();
}

QStringList TRegistryStore::ValueNames(const QString& key) const {
    QStringList out;
    if (const Key* k = find(key))
        for (const auto& [spelling, v] : k->values)
            out.append(spelling);
    return out;
}

QStringList TRegistryStore::SubKeyNames(const QString& key) const {
    QStringList out;
    if (const Key* k = find(key))
        for (const auto& [n, sub] : k->subkeys)
            out.append(sub->name);
    return out;
}

// The file: {"values": [{"name", "type", and "text", "dword" or "hex"}], "keys": {name: {...}}}.
// Strings and numbers are written readably; other types keep their raw bytes in hex.
namespace {

QJsonObject valueToJson(const QString& name, const TRegValue& v) {
    QJsonObject o;
    o[QStringLiteral("name")] = name;
    o[QStringLiteral("type")] = int(v.type);
    const bool text = v.type == TRegDataType::String || v.type == TRegDataType::ExpandString;
    if (text && v.data.size() >= 2 && v.data.size() % 2 == 0 &&
        v.data.endsWith(QByteArray(2, '\0'))) {
        o[QStringLiteral("text")] =
            QString(reinterpret_cast<const QChar*>(v.data.constData()), v.data.size() / 2 - 1);
    } else if (v.type == TRegDataType::DWord && v.data.size() == 4) {
        o[QStringLiteral("dword")] = qint64(qFromLittleEndian<quint32>(v.data.constData()));
    } else {
        o[QStringLiteral("hex")] = QString::fromLatin1(v.data.toHex());
    }
    return o;
}

bool isDWord(const QJsonValue& number) {
    const qint64 n = number.toInteger(-1); // -1 also for what is no whole number
    return n >= 0 && n <= qint64(0xFFFFFFFF);
}

bool isHex(const QJsonValue& bytes) {
    const QString hex = bytes.toString();
    return bytes.isString() && hex.size() % 2 == 0 &&
           std::all_of(hex.begin(), hex.end(),
                       [](QChar c) { return c.unicode() < 128 && std::isxdigit(c.unicode()); });
}

// Data is read only in the form valueToJson gives its type: text for the string types, a
// 32-bit number for a DWORD, bytes in hex for any type. Anything else (a hand edit: a DWORD
// of "abc" or 2^32, a text that is a number) would read silently as 0 or "", so such a value
// is kept without a type, and reading it fails as reading a value of a wrong type does.
TRegValue valueFromJson(const QJsonObject& o) {
    const auto type = TRegDataType(o.value(QStringLiteral("type")).toInt());
    const bool textType = type == TRegDataType::String || type == TRegDataType::ExpandString;
    const TRegValue unreadable{TRegDataType::None, QByteArray()};
    if (o.contains(QStringLiteral("text"))) {
        const QJsonValue text = o.value(QStringLiteral("text"));
        return textType && text.isString() ? TRegValue::FromString(text.toString(), type)
                                           : unreadable;
    }
    if (o.contains(QStringLiteral("dword"))) {
        const QJsonValue dword = o.value(QStringLiteral("dword"));
        return type == TRegDataType::DWord && isDWord(dword)
                   ? TRegValue::FromDWord(quint32(dword.toInteger()))
                   : unreadable;
    }
    const QJsonValue hex = o.value(QStringLiteral("hex"));
    return isHex(hex) ? TRegValue{type, QByteArray::fromHex(hex.toString().toLatin1())}
                      : unreadable;
}

} // namespace

static QJsonObject keyToJson(const auto& key) {
    QJsonArray values;
    for (const auto& [spelling, v] : key.values)
        values.append(valueToJson(spelling, v));
    QJsonObject keys;
    for (const auto& [n, sub] : key.subkeys)
        keys[sub->name] = keyToJson(*sub);
    QJsonObject o;
    o[QStringLiteral("values")] = values;
    o[QStringLiteral("keys")] = keys;
    return o;
}

static void keyFromJson(auto& key, const QJsonObject& o) {
    for (const QJsonValue& jv : o.value(QStringLiteral("values")).toArray()) {
        const QJsonObject vo = jv.toObject();
        // Of two names that differ only in case the last wins, at the place of the first.
        key.setValue(vo.value(QStringLiteral("name")).toString(), valueFromJson(vo), true);
    }
    const QJsonObject keys = o.value(QStringLiteral("keys")).toObject();
    for (auto it = keys.begin(); it != keys.end(); ++it) {
        auto sub = std::make_unique<std::remove_reference_t<decltype(key)>>();
        sub->name = it.key();
        keyFromJson(*sub, it.value().toObject());
        key.subkeys.insert_or_assign(it.key(), std::move(sub));
    }
}

// Every change starts from the file as it stands, so that two running copies each write
// their own values over the other's rather than over a stale picture.
void TRegistryStore::reload() {
    m_root = std::make_unique<Key>();
    m_unsafe = false;
    bool exists = false;
    QByteArray bytes;
    try {
        bytes = ReadFileBytes(FileName(), exists);
    } catch (const Exception&) {
        exists = true; // there, but it cannot be read: kept as it is, like a damaged file
    }
    if (!exists)
        return;
    if (const QJsonDocument doc = QJsonDocument::fromJson(bytes); doc.isObject()) {
        keyFromJson(*m_root, doc.object());
        return;
    }
    // A hand edit or a cut write: the settings in it may still be saved by hand, so the file
    // moves aside and the store starts empty instead of overwriting it at the next change.
    setAside();
}

void TRegistryStore::setAside() {
    const QDir dir(m_folder);
    QString target = dir.filePath(QStringLiteral("registry.damaged.json"));
    for (int n = 2; QFileInfo::exists(target); ++n) // an earlier damaged file stays as it is
        target = dir.filePath(QStringLiteral("registry.damaged-%1.json").arg(n));
    if (QFile::rename(FileName(), target))
        m_setAside = QDir::toNativeSeparators(target);
    else
        m_unsafe = true;
}

bool TRegistryStore::save() {
    if (m_unsafe || !QDir().mkpath(m_folder))
        return false;
    try {
        ++m_writes;
        SaveBytesAtomically(FileName(), QJsonDocument(keyToJson(*m_root)).toJson());
    } catch (const Exception&) {
        return false;
    }
    return true;
}

void TRegistryStore::BeginUpdate() {
    reload();
    m_updating = true;
    m_pending = false;
}

bool TRegistryStore::EndUpdate() {
    m_updating = false;
    return !std::exchange(m_pending, false) || save();
}

void TRegistryStore::CancelUpdate() {
    m_updating = false;
    m_pending = false;
    reload();
}

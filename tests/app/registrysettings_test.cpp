// The registry store and the settings and lists Folianto keeps in it.
#include "app/registrysettings.h"
#include "platform/filenames.h"
#include "platform/fileops.h"
#include "platform/registry.h"
#include "testutil.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// The settings key path, held once so that every test names it the same way.
const QString kSettings = RegistryKeys::Settings;

// Short lists that differ from anything a test stores, so a read that fell back to the defaults
// can be told from one that took stored data. DocumentsDir is the catalogue folder used when none
// is stored.
TSettingsDefaults testDefaults(const QString& docs) {
    TSettingsDefaults d;
    d.DocumentsDir = docs;
    d.Formats = {QStringLiteral("F1"), QStringLiteral("F2")};
    d.RefLinks = {QStringLiteral("https://a/%T"), QStringLiteral("https://b/%A")};
    d.Synonyms.EBook = {QStringLiteral("EBook"), QStringLiteral("electronic")};
    d.Synonyms.Hardcover = {QStringLiteral("Hardcover"), QStringLiteral("inbunden")};
    d.Synonyms.Paperback = {QStringLiteral("Paperback"), QStringLiteral("pocket")};
    return d;
}

// Each test gets a fresh temporary folder. The helpers open a new store on that folder at each
// call, so every read and write passes through the file rather than the memory of one store.
class RegistryTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString folder() const { return dir.filePath(QStringLiteral("reg")); }
    TSettingsDefaults defaults = testDefaults(QStringLiteral("/docs/"));

    // Creates the key first, because WriteValue fails under a key that does not exist.
    void put(const QString& key, const QString& name, const TRegValue& v) {
        TRegistryStore store(folder());
        ASSERT_TRUE(store.CreateKey(key));
        ASSERT_TRUE(store.WriteValue(key, name, v));
    }
    // Returns the messages the read reports; an empty list means every stored value had its
    // expected type.
    QStringList read(TStoredSettings& s) {
        TRegistryStore store(folder());
        TRegistry reg(store);
        return ReadRegistrySettings(reg, defaults, s);
    }
    void write(const TStoredSettings& s) {
        TRegistryStore store(folder());
        TRegistry reg(store);
        WriteRegistrySettings(reg, s);
    }
};

TEST_F(RegistryTest, StoreKeepsTypesKeysAndEmptyKeysAcrossInstances) {
    {
        TRegistryStore store(folder());
        ASSERT_TRUE(store.CreateKey(QStringLiteral("\\A\\B\\C")));
        ASSERT_TRUE(store.CreateKey(QStringLiteral("\\A\\Empty")));
        // "A\\B", written without a leading backslash, names the same key as "\\A\\B".
        ASSERT_TRUE(store.WriteValue(QStringLiteral("A\\B"), QStringLiteral("Text"),
                                     TRegValue::FromString(QStringLiteral("x\u00e9\U0001F600"))));
        ASSERT_TRUE(store.WriteValue(QStringLiteral("A\\B"), QStringLiteral("Num"),
                                     TRegValue::FromDWord(7)));
        TRegValue bin{TRegDataType::Binary, QByteArray("\x01\x02\x03", 3)};
        ASSERT_TRUE(store.WriteValue(QStringLiteral("A\\B"), QStringLiteral("Bin"), bin));
        // Writing under a key that was never created fails rather than creating the key.
        EXPECT_FALSE(store.WriteValue(QStringLiteral("\\Missing"), QStringLiteral("X"), bin));
    }
    TRegistryStore store(folder());
    // Lookups ignore case: "\\a\\empty" finds the key created as "\\A\\Empty", and the empty key
    // survived into a new store.
    EXPECT_TRUE(store.KeyExists(QStringLiteral("\\a\\empty")));
    EXPECT_TRUE(store.KeyExists(QStringLiteral("\\A\\B\\C")));
    // Subkey names come back in the spelling they were created with.
    EXPECT_EQ(store.SubKeyNames(QStringLiteral("\\A")),
              (QStringList{QStringLiteral("B"), QStringLiteral("Empty")}));
    const auto text = store.ReadValue(QStringLiteral("\\a\\b"), QStringLiteral("TEXT"));
    ASSERT_TRUE(text);
    EXPECT_EQ(text->type, TRegDataType::String);
    // Comparing the raw data checks that the text, including a character outside the Basic
    // Multilingual Plane, comes back byte for byte.
    EXPECT_EQ(text->data, TRegValue::FromString(QStringLiteral("x\u00e9\U0001F600")).data);
    EXPECT_EQ(store.ReadValue(QStringLiteral("\\A\\B"), QStringLiteral("Num"))->data,
              TRegValue::FromDWord(7).data);
    EXPECT_EQ(store.ReadValue(QStringLiteral("\\A\\B"), QStringLiteral("Bin"))->data,
              QByteArray("\x01\x02\x03", 3));

    // Deleting B takes its subkey C with it. Deleting a key that does not exist still reports
    // success.
    EXPECT_TRUE(store.DeleteKey(QStringLiteral("\\A\\B")));
    EXPECT_TRUE(store.DeleteKey(QStringLiteral("\\A\\NotThere")));
    TRegistryStore again(folder());
    EXPECT_FALSE(again.KeyExists(QStringLiteral("\\A\\B\\C")));
    EXPECT_TRUE(again.KeyExists(QStringLiteral("\\A\\Empty")));
}

// A file that does not parse is kept byte for byte under a name of its own, the store starts
// empty, and the user is told once; an earlier damaged file is never overwritten.
TEST_F(RegistryTest, DamagedFileIsSetAsideNotOverwritten) {
    const QString file = QDir(folder()).filePath(QStringLiteral("registry.json"));
    auto writeRaw = [&](const QByteArray& bytes) {
        ASSERT_TRUE(QDir().mkpath(folder()));
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    };
    auto readRaw = [](const QString& name) {
        QFile f(name);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<absent>");
    };
    // Three kinds of damage: a write cut short, valid JSON that is not an object, and an empty
    // file.
    const std::vector<QByteArray> damaged = {
        "{\"values\": [], \"keys\": {\"Software\": {\"values\": [{\"name\"", // cut write
        "[]",                                                                // not an object
        "",
    };
    for (std::size_t i = 0; i < damaged.size(); ++i) {
        SCOPED_TRACE(i);
        // Every case starts from an empty folder, so the set-aside name is always the first one,
        // without a number.
        QDir(folder()).removeRecursively();
        writeRaw(damaged[i]);
        const QString aside = QDir(folder()).filePath(QStringLiteral("registry.damaged.json"));
        TRegistryStore store(folder());
        EXPECT_FALSE(store.KeyExists(QStringLiteral("\\Software")));
        // The store reports the set-aside path with native separators.
        EXPECT_EQ(store.TakeSetAsideFile(), QDir::toNativeSeparators(aside));
        EXPECT_EQ(store.TakeSetAsideFile(), QString()); // told once
        EXPECT_EQ(readRaw(aside), damaged[i]);
        // The damaged file is moved rather than copied, so its original name is gone.
        EXPECT_FALSE(QFileInfo::exists(file));
    }

    // Damage while running (another program's cut write) is set aside at the next change too,
    // beside the first damaged file, which stays as it was.
    TRegistryStore store(folder());
    ASSERT_TRUE(store.CreateKey(kSettings));
    // Damage made behind the running store's back, after it last read the file.
    writeRaw("{\"keys\": ");
    ASSERT_TRUE(store.CreateKey(kSettings)); // what closing does first
    ASSERT_TRUE(store.WriteValue(kSettings, QStringLiteral("Format"), TRegValue::FromString("f")));
    // The first set-aside name is already taken, so the second file gets "-2" and the first one is
    // not overwritten.
    const QString second = QDir(folder()).filePath(QStringLiteral("registry.damaged-2.json"));
    EXPECT_EQ(store.TakeSetAsideFile(), QDir::toNativeSeparators(second));
    EXPECT_EQ(readRaw(second), QByteArray("{\"keys\": "));
    // The first set-aside file still holds the bytes of the last loop case, the empty file.
    EXPECT_EQ(readRaw(QDir(folder()).filePath(QStringLiteral("registry.damaged.json"))),
              QByteArray());
    TRegistryStore again(folder());
    EXPECT_EQ(again.TakeSetAsideFile(), QString()); // the new file reads
    EXPECT_TRUE(again.ReadValue(kSettings, QStringLiteral("Format")));
    // The rewritten file holds only what this store created; no Formats key appears.
    EXPECT_FALSE(again.KeyExists(QStringLiteral("\\Software\\Tarvisco\\Folianto\\Formats")));
}

// A settings file that is no regular file (a FIFO no one writes to, a link to /dev/zero)
// cannot be read: it is set aside at once, and the user is told, as of a damaged file.
TEST_F(RegistryTest, SettingsFileThatIsNoRegularFileIsSetAside) {
    const QString file = QDir(folder()).filePath(QStringLiteral("registry.json"));
    const QString aside = QDir(folder()).filePath(QStringLiteral("registry.damaged.json"));
    // Once for a FIFO and once for a link to /dev/zero. Reading either as a file would block or
    // never end.
    for (const bool fifo : {true, false}) {
        SCOPED_TRACE(fifo ? "fifo" : "link to /dev/zero");
        QDir(folder()).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(folder()));
        if (fifo)
            testutil::makeFifo(file);
        else
            ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), file));
        // The store is opened inside a death test, so it runs in a separate process, and the test
        // expects that process to exit with code 0.
        EXPECT_EXIT(testutil::ExitWithinSeconds([&] {
                        TRegistryStore store(folder());
                        // The set-aside path exists but is not a regular file: the FIFO or the
                        // link itself was renamed, and its content was not copied.
                        return store.TakeSetAsideFile() == QDir::toNativeSeparators(aside) &&
                               !store.KeyExists(QStringLiteral("\\Software")) &&
                               !QFileInfo::exists(file) && QFileInfo::exists(aside) &&
                               !QFileInfo(aside).isFile();
                    }),
                    ::testing::ExitedWithCode(0), "");
    }
}

// Values keep the order they were first written in, in memory and in the file; a file of an
// earlier version lists them in its own order, and reads in that order.
TEST_F(RegistryTest, ValuesKeepTheirWritingOrder) {
    const QString key = RegistryKeys::SynonymsEBook;
    QStringList names;
    {
        TRegistryStore store(folder());
        ASSERT_TRUE(store.CreateKey(key));
        // Fifteen names, so that sorting by name ("Synonym10" before "Synonym2") differs from the
        // order they were written in.
        for (int i = 0; i < 15; ++i) {
            names.append(QStringLiteral("Synonym%1").arg(i));
            ASSERT_TRUE(store.WriteValue(key, names.last(), TRegValue::FromString("s")));
        }
        // Replacing a value keeps its place, and its first spelling.
        ASSERT_TRUE(store.WriteValue(key, QStringLiteral("SYNONYM3"), TRegValue::FromString("t")));
        // The write through "SYNONYM3" replaced Synonym3 in place and kept its first spelling, so
        // the names still match in order.
        EXPECT_EQ(store.ValueNames(key), names);
    }
    TRegistryStore store(folder());
    EXPECT_EQ(store.ValueNames(key), names);
    EXPECT_EQ(store.ReadValue(key, QStringLiteral("Synonym3"))->data,
              TRegValue::FromString("t").data);

    // A closing writes the settings in their given order and each list in index order.
    QDir(folder()).removeRecursively();
    TStoredSettings s;
    // Fifteen entries, so the closing writes Synonym0 to Synonym14: the same names, in the same
    // order as above.
    s.Synonyms.EBook = QStringList(15, QStringLiteral("e"));
    write(s);
    TRegistryStore closed(folder());
    // The fixed order in which WriteRegistrySettings writes the Settings values.
    EXPECT_EQ(closed.ValueNames(kSettings),
              (QStringList{"DashChar", "DashSpaced", "SubtitleSeparator", "Statusbar", "Tooltips",
                           "Directory", "Format", "EscapeHTML"}));
    EXPECT_EQ(closed.ValueNames(key), names);

    // A file written before kept its values sorted by name: they read in that order, the list
    // still reads by index, and the next closing writes it in index order.
    QStringList sorted = names;
    std::sort(sorted.begin(), sorted.end());
    QByteArray json;
    // Builds a file in the earlier layout: values sorted by name, each of type 1 with its own name
    // as its text.
    for (const QString& n : sorted)
        json += QByteArray(json.isEmpty() ? "" : ",") + "{\"name\": \"" + n.toLatin1() +
                "\", \"type\": 1, \"text\": \"" + n.toLatin1() + "\"}";
    json = "{\"keys\": {\"Software\": {\"keys\": {\"Tarvisco\": {\"keys\": {\"Folianto\": "
           "{\"keys\": {\"Synonyms\": {\"keys\": {\"EBook\": {\"values\": [" +
           json + "]}}}}}}}}}}}";
    QDir(folder()).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(folder()));
    {
        QFile f(QDir(folder()).filePath(QStringLiteral("registry.json")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(json);
    }
    // The store keeps the order the file lists the values in.
    EXPECT_EQ(TRegistryStore(folder()).ValueNames(key), sorted);
    TStoredSettings old;
    EXPECT_TRUE(read(old).isEmpty());
    // The list is read by index rather than in stored order, and each value's text is its own
    // name, so the result is names in index order.
    EXPECT_EQ(old.Synonyms.EBook, names);
    write(old);
    // Writing the list back puts the values in index order again.
    EXPECT_EQ(TRegistryStore(folder()).ValueNames(key), names);
}

namespace {

// The store file's raw bytes, or empty when it cannot be opened, so that two files can be compared
// whole.
QByteArray fileBytes(const QString& folder) {
    QFile f(QDir(folder).filePath(QStringLiteral("registry.json")));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// What a closing does to the store, in small: replace settings, rewrite a list, empty another.
void closingLike(TRegistry& reg) {
    ASSERT_TRUE(reg.OpenKey(kSettings, true));
    reg.WriteString(QStringLiteral("Format"), QStringLiteral("%T"));
    reg.WriteBool(QStringLiteral("DashSpaced"), true);
    reg.CloseKey();
    // Deleting the key and creating it again drops any entry beyond the new list, such as
    // Format20, which the test stores beforehand.
    reg.DeleteKey(RegistryKeys::Formats);
    ASSERT_TRUE(reg.OpenKey(RegistryKeys::Formats, true));
    for (int i = 0; i < 12; ++i)
        reg.WriteString(QStringLiteral("Format%1").arg(i), QStringLiteral("f%1").arg(i));
    // RefLinks is deleted and created again with no values, leaving an empty key that stands for
    // an empty list.
    reg.DeleteKey(RegistryKeys::RefLinks);
    ASSERT_TRUE(reg.OpenKey(RegistryKeys::RefLinks, true));
}

} // namespace

// An update writes the file once, with the content its changes one by one would leave; an
// update that fails part-way writes nothing.
TEST_F(RegistryTest, AnUpdateIsOneWriteOfTheSameContent) {
    // Two folders start with the same content. One takes the changes one at a time and the other
    // takes them inside a single Update, and their files must end byte for byte alike.
    const QString single = dir.filePath(QStringLiteral("single"));
    for (const QString& f : {single, folder()}) {
        TRegistryStore store(f);
        ASSERT_TRUE(store.CreateKey(RegistryKeys::Formats));
        ASSERT_TRUE(
            store.WriteValue(RegistryKeys::Formats, "Format20", TRegValue::FromString("x")));
        ASSERT_TRUE(store.CreateKey(RegistryKeys::RefLinks));
        ASSERT_TRUE(
            store.WriteValue(RegistryKeys::RefLinks, "RefLink0", TRegValue::FromString("y")));
        ASSERT_TRUE(store.CreateKey(kSettings));
        ASSERT_TRUE(store.WriteValue(kSettings, "Foreign", TRegValue::FromDWord(5)));
    }
    {
        TRegistryStore store(single);
        TRegistry reg(store);
        closingLike(reg);
        // Without Update each change writes the file; the twelve formats alone make more than ten
        // writes.
        EXPECT_GT(store.WriteCount(), 10);
    }
    TRegistryStore store(folder());
    TRegistry reg(store);
    // Inside Update the changes are gathered and the file is written once, at the end.
    reg.Update([&] { closingLike(reg); });
    EXPECT_EQ(store.WriteCount(), 1);
    EXPECT_EQ(fileBytes(folder()), fileBytes(single));

    // A whole closing of the settings and lists is one write too.
    WriteRegistrySettings(reg, TStoredSettings());
    // WriteRegistrySettings gathers its changes into one write as well, so the count goes only
    // from 1 to 2.
    EXPECT_EQ(store.WriteCount(), 2);

    // An error inside drops every change of the update; the store holds the file again.
    const QByteArray before = fileBytes(folder());
    // The exception passes out of Update: the write count and the file bytes stay as they were,
    // and the store in memory no longer has the new key.
    EXPECT_THROW(reg.Update([&] {
        ASSERT_TRUE(reg.OpenKey(QStringLiteral("\\New"), true));
        reg.WriteString(QStringLiteral("A"), QStringLiteral("a"));
        throw ERegistryException(QStringLiteral("stop"));
    }),
                 ERegistryException);
    EXPECT_EQ(store.WriteCount(), 2);
    EXPECT_EQ(fileBytes(folder()), before);
    EXPECT_FALSE(store.KeyExists(QStringLiteral("\\New")));

    // A file that cannot be written names the first value of the closing.
    QDir(folder()).removeRecursively();
    // A folder standing where the file should be makes every write fail.
    ASSERT_TRUE(QDir().mkpath(folder() + QStringLiteral("/registry.json")));
    try {
        WriteRegistrySettings(reg, TStoredSettings());
        FAIL() << "no error";
    } catch (const ERegistryException& e) {
        // The error names DashChar, the first value a closing writes, as the order checked in
        // ValuesKeepTheirWritingOrder shows.
        EXPECT_EQ(e.Message(), QStringLiteral("Failed to set data for 'DashChar'"));
    }
}

// Two running copies: each update starts from the file as it stands, so a copy's closing
// keeps what the other wrote in between (beyond the values both write).
TEST_F(RegistryTest, TwoStoresOnOneFileEachKeepTheirOwnValues) {
    // Both stores are opened before any write, so each starts from the same empty state.
    TRegistryStore first(folder());
    TRegistryStore second(folder()); // started together: neither has seen the other's writes
    TRegistry a(first);
    TRegistry b(second);
    const QString own = QStringLiteral("\\Copies\\First");
    a.Update([&] {
        ASSERT_TRUE(a.OpenKey(own, true));
        a.WriteString(QStringLiteral("Mine"), QStringLiteral("first"));
        ASSERT_TRUE(a.OpenKey(kSettings, true));
        a.WriteString(QStringLiteral("Foreign"), QStringLiteral("kept"));
    });
    TStoredSettings s;
    s.StoredFormat = QStringLiteral("second's");
    // The closing by b starts from the file as a left it, so a's Foreign value and a's own key
    // survive it.
    WriteRegistrySettings(b, s);
    // The next update by a also reads the file first, so b's Format stays and "Later" is added
    // after "Mine".
    a.Update([&] {
        ASSERT_TRUE(a.OpenKey(own, true));
        a.WriteString(QStringLiteral("Later"), QStringLiteral("again"));
    });

    TRegistryStore after(folder());
    EXPECT_EQ(after.ValueNames(own), (QStringList{"Mine", "Later"}));
    EXPECT_TRUE(after.ReadValue(kSettings, QStringLiteral("Foreign")));
    EXPECT_EQ(after.ReadValue(kSettings, QStringLiteral("Format"))->data,
              TRegValue::FromString(QStringLiteral("second's")).data);
    // b wrote an empty EBook list, so that key holds no values.
    EXPECT_EQ(after.ValueNames(RegistryKeys::SynonymsEBook).size(), 0);
}

// Each case stores one value and then reads it as a string or as a Boolean. error holds the
// expected exception text and is empty when the read must succeed.
TEST_F(RegistryTest, ReadsOfWrongTypesRaiseThePlatformTexts) {
    struct Case {
        const char* name;
        TRegValue value;
        bool asBool;
        const char* error; // empty: no error
        QString text;
        bool flag;
    };
    // A string with a NUL inside reads up to the NUL. A DWord read as text is a wrong type, and
    // any non-zero DWord reads as true. Read as a Boolean, a one-character string is a wrong type,
    // while a two-character string and a QWord are failed reads.
    const std::vector<Case> cases = {
        {"s", TRegValue::FromString(QStringLiteral("ab")), false, "", QStringLiteral("ab"), false},
        {"x", TRegValue::FromString(QStringLiteral("%P%"), TRegDataType::ExpandString), false, "",
         QStringLiteral("%P%"), false},
        {"z", TRegValue::FromString(QString::fromUtf16(u"a\0b", 3)), false, "", QStringLiteral("a"),
         false},
        {"d", TRegValue::FromDWord(1), false, "Invalid data type for 'd'", {}, false},
        {"b1", TRegValue::FromDWord(2), true, "", {}, true},
        {"b0", TRegValue::FromDWord(0), true, "", {}, false},
        {"sb",
         TRegValue::FromString(QStringLiteral("1")),
         true,
         "Invalid data type for 'sb'",
         {},
         false},
        {"lb",
         TRegValue::FromString(QStringLiteral("12")),
         true,
         "Failed to get data for 'lb'",
         {},
         false},
        {"q",
         TRegValue{TRegDataType::QWord, QByteArray(8, '\0')},
         true,
         "Failed to get data for 'q'",
         {},
         false},
        {"bin",
         TRegValue{TRegDataType::Binary, QByteArray(2, '\1')},
         true,
         "Invalid data type for 'bin'",
         {},
         false},
    };
    // Each put opens its own store, so all the values reach the file before the reads start.
    for (const Case& c : cases)
        put(QStringLiteral("\\K"), QString::fromLatin1(c.name), c.value);
    TRegistryStore store(folder());
    TRegistry reg(store);
    ASSERT_TRUE(reg.OpenKey(QStringLiteral("\\K"), false));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = QString::fromLatin1(c.name);
        try {
            if (c.asBool)
                EXPECT_EQ(reg.ReadBool(name), c.flag);
            else
                EXPECT_EQ(reg.ReadString(name), c.text);
            // Reached only when no exception was raised, so a case that expects an error fails
            // here.
            EXPECT_STREQ(c.error, "");
        } catch (const ERegistryException& e) {
            EXPECT_EQ(e.Message(), QString::fromLatin1(c.error));
        }
    }
    // A value that is missing reads as an empty string, without an error.
    EXPECT_EQ(reg.ReadString(QStringLiteral("absent")), QString());
}

// Everything a read gives, as one text, so that two reads compare whole.
std::string described(const TStoredSettings& s) {
    const TFormattingSettings& f = s.Formatting;
    // Every setting in a fixed order, with lists joined by "|", so that two reads compare as one
    // string and a difference shows which line it is in.
    const QStringList parts = {f.DashChar,
                               QString::number(f.DashSpaced),
                               f.SubtitleSeparator,
                               QString::number(f.EscapeHTML),
                               QString::number(s.Statusbar),
                               QString::number(s.Tooltips),
                               s.CatalogueDir,
                               s.StoredFormat,
                               s.Formats.join(u'|'),
                               s.RefLinks.join(u'|'),
                               s.Synonyms.EBook.join(u'|'),
                               s.Synonyms.Hardcover.join(u'|'),
                               s.Synonyms.Paperback.join(u'|')};
    return parts.join(u'\n').toStdString();
}

// Stored data that does not fit its value's type (a hand edit of the file) is no value of
// that type: it is reported as a wrong type, and the setting or list keeps its default.
TEST_F(RegistryTest, UnreadableDataIsReportedAsAWrongType) {
    // Stored data that is not of its declared kind: a number or an array as text, text or an
    // out-of-range number as a DWord (2^32, 1e30, -1, 0.5), bad hex, no data at all, and null.
    const struct {
        const char* key; // under Software\Tarvisco\Folianto
        const char* name;
        const char* fields;
    } cases[] = {
        {"Settings", "DashChar", R"("type": 1, "text": 123)"},
        {"Settings", "DashSpaced", R"("type": 4, "dword": "abc")"},
        {"Settings", "SubtitleSeparator", R"("type": 1, "text": ["x"])"},
        {"Settings", "Statusbar", R"("type": 4, "dword": 4294967296)"},
        {"Settings", "Tooltips", R"("type": 4, "dword": 1e30)"},
        {"Settings", "EscapeHTML", R"("type": 4, "dword": -1)"},
        {"Settings", "DashSpaced", R"("type": 4, "dword": 0.5)"},
        {"Settings", "Directory", R"("type": 2, "hex": "zz")"},
        {"Settings", "Format", R"("type": 1)"},
        {"Formats", "Format0", R"("type": 1, "text": null)"},
    };
    // The values a read gives with no file, which every damaged case must match.
    TStoredSettings firstRun;
    ASSERT_TRUE(read(firstRun).isEmpty());
    // The file is written straight into the store's folder, so the folder must exist first.
    ASSERT_TRUE(QDir().mkpath(folder()));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name + std::string(" ") + c.fields);
        // Each case replaces the whole file with one value under one key.
        testutil::writeBytes(
            QDir(folder()).filePath(QStringLiteral("registry.json")),
            QByteArray(R"({"keys": {"Software": {"keys": {"Tarvisco": {"keys": {"Folianto": )"
                       R"({"keys": {")") +
                c.key + R"(": {"values": [{"name": ")" + c.name + R"(", )" + c.fields +
                "}]}}}}}}}}}");
        TStoredSettings s;
        // Exactly one error per case, and it names the bad value.
        EXPECT_EQ(read(s).join(u'|').toStdString(),
                  "Invalid data type for '" + std::string(c.name) + "'");
        // Every setting, the bad one included, equals the first-run result.
        EXPECT_EQ(described(s), described(firstRun));
    }
}

TEST_F(RegistryTest, FailedWriteRaisesFailedToSetData) {
    TRegistryStore store(folder());
    TRegistry reg(store);
    ASSERT_TRUE(reg.OpenKey(kSettings, true));
    // The store's file turns into a folder: nothing can be written any more.
    QDir(folder()).removeRecursively();
    // The file's path becomes a folder only after the key is open, so the write fails but the open
    // does not.
    ASSERT_TRUE(QDir().mkpath(folder() + QStringLiteral("/registry.json")));
    try {
        reg.WriteBool(QStringLiteral("DashSpaced"), true);
        FAIL() << "no error";
    } catch (const ERegistryException& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Failed to set data for 'DashSpaced'"));
    }
}

// With no file, the lists come from the supplied defaults, the catalogue comes from DocumentsDir,
// and the other settings take their built-in values.
TEST_F(RegistryTest, FirstRunGivesTheBuiltInDefaults) {
    TStoredSettings s;
    EXPECT_TRUE(read(s).isEmpty());
    EXPECT_EQ(s.Formatting.DashChar, QChar(0x2014));
    EXPECT_FALSE(s.Formatting.DashSpaced);
    EXPECT_EQ(s.Formatting.SubtitleSeparator, QStringLiteral(": "));
    EXPECT_TRUE(s.Statusbar);
    EXPECT_TRUE(s.Tooltips);
    EXPECT_TRUE(s.Formatting.EscapeHTML);
    EXPECT_EQ(s.CatalogueDir, QStringLiteral("/docs/"));
    EXPECT_EQ(s.StoredFormat, QString());
    EXPECT_EQ(s.Formats, defaults.Formats);
    EXPECT_EQ(s.RefLinks, defaults.RefLinks);
    EXPECT_EQ(s.Synonyms.EBook, defaults.Synonyms.EBook);
    EXPECT_EQ(s.Synonyms.Hardcover, defaults.Synonyms.Hardcover);
    EXPECT_EQ(s.Synonyms.Paperback, defaults.Synonyms.Paperback);
}

TEST_F(RegistryTest, WrittenSettingsReadBackAndListsAreRewrittenWhole) {
    // A folder that exists, given with its final delimiter, so Directory reads back unchanged.
    const QString catalogue = IncludeTrailingPathDelimiter(dir.path());
    TStoredSettings s;
    s.Formatting.DashChar = u'-';
    s.Formatting.DashSpaced = true;
    s.Formatting.SubtitleSeparator = QString();
    s.Formatting.EscapeHTML = false;
    s.Statusbar = false;
    s.Tooltips = false;
    s.CatalogueDir = catalogue;
    s.StoredFormat = QStringLiteral("%A: %T");
    // The empty middle entry is written as a value too, so all three entries come back; only a
    // missing value ends a list.
    s.Formats = {QStringLiteral("a"), QString(), QStringLiteral("c")};
    s.RefLinks = {};
    s.Synonyms.EBook = {QStringLiteral("e")};
    s.Synonyms.Hardcover = {};
    s.Synonyms.Paperback = {QStringLiteral("p"), QStringLiteral("P")};
    // A stale longer list and a foreign value in Settings: the list shrinks, the value stays.
    put(RegistryKeys::Formats, QStringLiteral("Format7"), TRegValue::FromString("old"));
    put(kSettings, QStringLiteral("Foreign"), TRegValue::FromDWord(5));
    write(s);

    TRegistryStore store(folder());
    // Format7 is gone because the list is rewritten whole, while Foreign in Settings is left
    // alone.
    EXPECT_EQ(store.ValueNames(RegistryKeys::Formats),
              (QStringList{"Format0", "Format1", "Format2"}));
    // An empty list still leaves its key behind, so the next read gives an empty list instead of
    // the defaults.
    EXPECT_TRUE(store.KeyExists(RegistryKeys::RefLinks));
    EXPECT_TRUE(store.ValueNames(RegistryKeys::RefLinks).isEmpty());
    EXPECT_TRUE(store.ReadValue(kSettings, QStringLiteral("Foreign")));
    // Booleans are stored as DWords.
    EXPECT_EQ(store.ReadValue(kSettings, QStringLiteral("Statusbar"))->type, TRegDataType::DWord);
    EXPECT_EQ(store.ReadValue(kSettings, QStringLiteral("Format"))->data,
              TRegValue::FromString(QStringLiteral("%A: %T")).data);

    TStoredSettings r;
    EXPECT_TRUE(read(r).isEmpty());
    EXPECT_EQ(r.Formatting.DashChar, u'-');
    EXPECT_TRUE(r.Formatting.DashSpaced);
    EXPECT_EQ(r.Formatting.SubtitleSeparator, QString());
    EXPECT_FALSE(r.Formatting.EscapeHTML);
    EXPECT_FALSE(r.Statusbar);
    EXPECT_FALSE(r.Tooltips);
    EXPECT_EQ(r.CatalogueDir, catalogue);
    EXPECT_EQ(r.StoredFormat, s.StoredFormat);
    EXPECT_EQ(r.Formats, s.Formats);
    EXPECT_TRUE(r.RefLinks.isEmpty()); // an empty key is an empty list, not the defaults
    EXPECT_EQ(r.Synonyms.EBook, s.Synonyms.EBook);
    EXPECT_TRUE(r.Synonyms.Hardcover.isEmpty());
    EXPECT_EQ(r.Synonyms.Paperback, s.Synonyms.Paperback);
}

TEST_F(RegistryTest, StoredValuesAreTakenByTheirRules) {
    struct Case {
        const char* what;
        std::vector<std::pair<QString, TRegValue>> settings; // Settings values stored
        std::function<void(const TStoredSettings&)> check;
    };
    const QString existing = dir.path(); // no final delimiter
    // A DashChar is taken only when it is a single character inside the Basic Multilingual Plane;
    // otherwise U+2014 stays. A Directory that does not exist falls back to DocumentsDir, and one
    // that exists gains a final "/". Any non-zero DWord means true.
    const std::vector<Case> cases = {
        {"key without SubtitleSeparator",
         {{"Format", TRegValue::FromString("f")}},
         [](const TStoredSettings& s) {
             EXPECT_EQ(s.Formatting.SubtitleSeparator, QStringLiteral(": "));
         }},
        {"empty SubtitleSeparator",
         {{"SubtitleSeparator", TRegValue::FromString("")}},
         [](const TStoredSettings& s) { EXPECT_EQ(s.Formatting.SubtitleSeparator, QString()); }},
        {"DashChar of two",
         {{"DashChar", TRegValue::FromString("--")}},
         [](const TStoredSettings& s) { EXPECT_EQ(s.Formatting.DashChar, QChar(0x2014)); }},
        {"empty DashChar",
         {{"DashChar", TRegValue::FromString("")}},
         [](const TStoredSettings& s) { EXPECT_EQ(s.Formatting.DashChar, QChar(0x2014)); }},
        {"DashChar outside the BMP",
         {{"DashChar", TRegValue::FromString("\U0001F600")}},
         [](const TStoredSettings& s) { EXPECT_EQ(s.Formatting.DashChar, QChar(0x2014)); }},
        {"missing Directory",
         {{"Directory", TRegValue::FromString("/no/such/folder")}},
         [](const TStoredSettings& s) { EXPECT_EQ(s.CatalogueDir, QStringLiteral("/docs/")); }},
        {"Directory without delimiter",
         {{"Directory", TRegValue::FromString(existing)}},
         [&](const TStoredSettings& s) { EXPECT_EQ(s.CatalogueDir, existing + u'/'); }},
        {"Booleans non-zero",
         {{"Statusbar", TRegValue::FromDWord(0)},
          {"Tooltips", TRegValue::FromDWord(0)},
          {"DashSpaced", TRegValue::FromDWord(42)}},
         [](const TStoredSettings& s) {
             EXPECT_FALSE(s.Statusbar);
             EXPECT_FALSE(s.Tooltips);
             EXPECT_TRUE(s.Formatting.DashSpaced);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from an empty folder holding only its own Settings values.
        QDir(folder()).removeRecursively();
        for (const auto& [name, value] : c.settings)
            put(kSettings, name, value);
        TStoredSettings s;
        EXPECT_TRUE(read(s).isEmpty());
        c.check(s);
    }
}

TEST_F(RegistryTest, ListsStopAtTheFirstGapAndEachKeyStandsAlone) {
    put(RegistryKeys::Formats, QStringLiteral("Format0"), TRegValue::FromString("a"));
    put(RegistryKeys::Formats, QStringLiteral("Format1"), TRegValue::FromString("b"));
    // Format2 is missing, so Format3 is never read and the list is a, b.
    put(RegistryKeys::Formats, QStringLiteral("Format3"), TRegValue::FromString("d"));
    put(RegistryKeys::SynonymsEBook, QStringLiteral("Synonym0"), TRegValue::FromString("e"));
    {
        TRegistryStore store(folder());
        // An empty Hardcover key gives an empty list, while the missing Paperback and RefLinks
        // keys give the defaults.
        ASSERT_TRUE(store.CreateKey(RegistryKeys::SynonymsHardcover));
    }
    TStoredSettings s;
    EXPECT_TRUE(read(s).isEmpty());
    EXPECT_EQ(s.Formats, (QStringList{"a", "b"}));
    EXPECT_EQ(s.RefLinks, defaults.RefLinks);
    EXPECT_EQ(s.Synonyms.EBook, QStringList{"e"});
    EXPECT_TRUE(s.Synonyms.Hardcover.isEmpty());
    EXPECT_EQ(s.Synonyms.Paperback, defaults.Synonyms.Paperback);

    // Writing the settings back drops Format3 from the file.
    write(s);
    TRegistryStore store(folder());
    EXPECT_EQ(store.ValueNames(RegistryKeys::Formats), (QStringList{"Format0", "Format1"}));
}

TEST_F(RegistryTest, WrongTypesAreReportedAndFallBackToTheDefaults) {
    put(kSettings, QStringLiteral("DashChar"), TRegValue::FromDWord(1));
    put(kSettings, QStringLiteral("Statusbar"), TRegValue::FromString("0"));
    put(kSettings, QStringLiteral("Tooltips"), TRegValue::FromDWord(0));
    put(kSettings, QStringLiteral("Format"), TRegValue::FromDWord(3));
    put(RegistryKeys::Formats, QStringLiteral("Format0"), TRegValue::FromString("mine"));
    put(RegistryKeys::Formats, QStringLiteral("Format1"), TRegValue::FromDWord(9));
    put(RegistryKeys::SynonymsPaperback, QStringLiteral("Synonym0"), TRegValue::FromString("p"));
    TStoredSettings s;
    // The errors come in reading order. Tooltips has the right type and raises none. A single bad
    // Format1 sends the whole Formats list back to the defaults, so "mine" is not kept.
    EXPECT_EQ(read(s),
              (QStringList{"Invalid data type for 'DashChar'", "Invalid data type for 'Statusbar'",
                           "Invalid data type for 'Format'", "Invalid data type for 'Format1'"}));
    EXPECT_EQ(s.Formatting.DashChar, QChar(0x2014));
    EXPECT_TRUE(s.Statusbar);
    EXPECT_FALSE(s.Tooltips); // read after the failure
    EXPECT_EQ(s.StoredFormat, QString());
    EXPECT_EQ(s.Formats, defaults.Formats);
    // Paperback had no error, so its stored value is taken.
    EXPECT_EQ(s.Synonyms.Paperback, QStringList{"p"});
}

// A folder whose name is not UTF-8 is stored by its escaped bytes and read back exactly, and
// it is found to exist by them.
TEST_F(RegistryTest, DirectoryNotUtf8SurvivesTheStore) {
    // A folder name ending in the lone byte 0xE9, which is not well-formed UTF-8.
    const QByteArray native = dir.path().toUtf8() + "/caf\xE9";
    ASSERT_EQ(::mkdir(native.constData(), 0755), 0);
    TStoredSettings s;
    // The read keeps Directory only when the folder is found to exist, so it comes back only if
    // the store gave back its exact native bytes.
    s.CatalogueDir = FileNameFromNative(native + '/');
    write(s);
    TStoredSettings r;
    EXPECT_TRUE(read(r).isEmpty());
    EXPECT_EQ(NativeFileName(r.CatalogueDir), native + '/');
}

} // namespace
